// The promotion of the maker's newest game, whose document and art come from the asset server.
#pragma once

#include "platform/net/xml.h"
#include "shell/links.h"
#include "shell/remote_config.h"
#include "shell/services/analytics.h"

namespace shell {

/// Its panel comes at start-up until it has been postponed three times, and then on quitting a level.
class Promotion {
public:
    Promotion(Core& core, const HandOver& handOver, Links& links, RemoteConfig& remoteConfig,
              Analytics& analytics);

    /// The player has left a level through the exit panel.
    void newGamePromotion() { request(Moment::LevelQuit); }

    /// The promoted game's icon; empty while there is none.
    platform::Clip iconmc() const;
    void openStorePage() const { links_.openFromServer(offer_.link); }
    /// Its label in analytics events.
    const std::string& NewgameNameId() const { return offer_.name; }

private:
    enum class Moment { StartUp, LevelQuit };

    struct Offer {
        std::string link, changeId, name;
    };

    std::string folder() const;
    void request(Moment moment);
    void processDocument(const platform::XmlElement& document, Moment moment);
    bool panelDue(Moment moment);
    void loadPackage(bool withPanel);
    /// Shows the panel, unless a level is loading or in play.
    void NewgameComplete();
    void showPanel();
    void newgamenavigate();
    void remindFun();
    void dontmcFun();
    void glitterFun();

    Core& core_;
    const HandOver& handOver_;
    Links& links_;
    RemoteConfig& remoteConfig_;
    Analytics& analytics_;
    platform::Scope scope_;
    platform::HttpRequest documentRequest_, packageRequest_;
    Offer offer_;
    /// The package has a domain of its own, behind the library's names. Code in it is never run.
    std::optional<platform::Domain> art_;
    platform::Clip NewGameMC_;
};

} // namespace shell
