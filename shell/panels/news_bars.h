// The bars that the news panel and the third page of the settings both carry.
#pragma once

#include "shell/links.h"
#include "shell/services/promotion.h"

namespace shell {

/// The alpha of a button that has nothing to offer.
inline constexpr double dimmed = .3;

class NewsBars {
public:
    NewsBars(Core& core, Links& links, RemoteConfig& remoteConfig, Promotion& promotion,
             Analytics& analytics);

    /// Shows the page's `gamebar`, or else its social row `reach`.
    void showNewGame(const platform::Clip& page, bool promoted);
    /// Fills `updtxt` and `updatemc`.
    void showUpdate(const platform::Clip& bar);
    void wireSocialRow(const platform::Clip& row);

    /// The player has opened the promoted game's store page from a bar.
    Signal<> newGameOpened;

private:
    void gotonewgame();
    void updatenewversion();

    Core& core_;
    Links& links_;
    RemoteConfig& remoteConfig_;
    Promotion& promotion_;
    Analytics& analytics_;
    platform::Scope scope_;
};

} // namespace shell
