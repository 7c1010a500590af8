// What the asset server says about updates, new games and the number of levels.
#pragma once

#include "platform/net/xml.h"
#include "shell/core.h"

namespace shell {

/// Asks once a run. While no answer has come, or a bad one, nothing changes.
class RemoteConfig {
public:
    explicit RemoteConfig(Core& core);

    bool updateAvailable() const;
    bool newGameAnnounced() const { return newgameavailable_ && newgameswf_; }
    /// Shows the mark when there is news of either kind, and hides it otherwise.
    void showBadge(const platform::Clip& exm) const;

    /// Ends the mark for the announced game.
    void markNewGameSeen();
    /// A new game is only announced once there is an icon to show for it.
    void newGameIconLoaded() { newgameswf_ = true; }

private:
    bool newGameUnseen() const;
    void request();
    void processXML(const platform::XmlElement& document);
    void offerUpdate();
    void offerUpdateReward();

    Core& core_;
    platform::Scope scope_;
    platform::HttpRequest request_;
    /// The newest version.
    std::string version1_;
    /// The announced game's key in the completion map; empty when it has none that is safe to set.
    std::string newvar_;
    bool newgameavailable_ = false, newgameswf_ = false, seenThisRun_ = false;
};

} // namespace shell
