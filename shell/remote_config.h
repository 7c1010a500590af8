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
    /// A new game is announced that the player has not looked at yet.
    bool newGameAvailable() const;
    /// Shows the mark when there is news of either kind, and hides it otherwise.
    void showBadge(const platform::Clip& exm) const;

    /// The announced game's key in the completion map.
    const std::string& newvar() const { return newvar_; }
    /// A new game is only announced once there is an icon to show for it.
    void newGameIconLoaded() { newgameswf_ = true; }

private:
    void request();
    void processXML(const platform::XmlElement& document);
    void offerUpdate();
    void offerUpdateReward();

    Core& core_;
    platform::Scope scope_;
    platform::HttpRequest request_;
    /// The newest version.
    std::string version1_;
    std::string newvar_;
    bool newgameavailable_ = false, newgameswf_ = false;
};

} // namespace shell
