// The news panel of the title and the level map. It closes when its screen is left.
#pragma once

#include "shell/panels/settings_panel.h"

namespace shell {

class NewsPanel {
public:
    NewsPanel(Core& core, const RemoteConfig& remoteConfig, NewsBars& bars, SettingsPanel& settings,
              Analytics& analytics);

private:
    /// Steps through a list of the maker's other games, one at each press.
    struct GamesBar {
        const char *clip, *setting;
        NumberKey& position;
        int lastPosition;
    };

    void NewsFun();
    void closeFunn();
    /// Under its button, where it leaves the way into the game free, or else beside the open settings.
    void takePlace();
    void showGame(const GamesBar& bar);
    void openGame(const GamesBar& bar);
    /// "NAME LINK"; empty when the list is used up.
    std::string gameOn(const GamesBar& bar) const;

    Core& core_;
    const RemoteConfig& remoteConfig_;
    NewsBars& bars_;
    SettingsPanel& settings_;
    Analytics& analytics_;
    GamesBar gamebar1_, gamebar2_;
};

} // namespace shell
