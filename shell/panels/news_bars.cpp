// The promoted game's bar, the update bar and the social row.
#include "shell/panels/news_bars.h"

namespace shell {

using platform::Clip;

// Fills bars on pages handed in by the caller and acts on their buttons. showNewGame() shows
// either the promoted game or the social row, and wires only the one it shows. An opened promotion
// is marked as seen before newGameOpened is sent, so listeners find the new state.
NewsBars::NewsBars(Core& core, Links& links, RemoteConfig& remoteConfig, Promotion& promotion,
                   Analytics& analytics)
    : core_(core), links_(links), remoteConfig_(remoteConfig), promotion_(promotion), analytics_(analytics),
      scope_(core.host.stage) {}

void NewsBars::showNewGame(const Clip& page, bool promoted) {
    page["gamebar"].setVisible(promoted);
    page["reach"].setVisible(!promoted);
    if (!promoted)
        return wireSocialRow(page["reach"]);
    // The page can be filled more than once, so the last icon goes before a new one is added.
    page["gamebar.ic"].removeAddedChildren();
    page["gamebar.ic"].addChild(promotion_.iconmc());
    scope_.onPress(page["gamebar.N1"], [this] { gotonewgame(); });
}

void NewsBars::showUpdate(const Clip& bar) {
    const bool available = remoteConfig_.updateAvailable();
    bar["updtxt"].gotoAndStop(available ? 2 : 1);
    bar["updatemc"].setAlpha(available ? 1 : dimmed);
    // Wired even when dimmed; updatenewversion() then returns without doing anything.
    scope_.onPress(bar["updatemc"], [this] { updatenewversion(); });
}

void NewsBars::wireSocialRow(const Clip& row) {
    for (const auto& [name, link] : socialButtons)
        scope_.onClick(row[name], [this, link = link] { links_.openSocialLink(link); });
}

void NewsBars::gotonewgame() {
    promotion_.openStorePage();
    remoteConfig_.markNewGameSeen();
    analytics_.logMoreGamesEvent("more_newspage");
    analytics_.logMoreGameTitlePage(promotion_.NewgameNameId() + " news");
    core_.clip("exm").hide();
    newGameOpened();
}

void NewsBars::updatenewversion() {
    if (!remoteConfig_.updateAvailable())
        return;
    links_.rateusFun();
    core_.sounds.ClickSound();
}

} // namespace shell
