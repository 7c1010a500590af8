// Filling the news panel, and stepping through the maker's other games.
#include "shell/panels/news_panel.h"

namespace shell {

using platform::Clip;

// Redraws the whole panel from the record and the settings each time it opens or a game is
// pressed. NewsFun() picks the frame, wires the buttons and fills both game bars; openGame() opens
// the current entry, steps the saved position and calls NewsFun() again. Opening, closing and the
// settings' toggle all go through takePlace(), so the panel's place and the logo follow the state
// of both panels.
NewsPanel::NewsPanel(Core& core, const RemoteConfig& remoteConfig, NewsBars& bars, SettingsPanel& settings,
                     Analytics& analytics)
    : core_(core), remoteConfig_(remoteConfig), bars_(bars), settings_(settings),
      analytics_(analytics), gamebar1_{"gamebar1", "newsGames1", core.record.fpromonews1,
                                       StateRecord::firstBarFrames},
      gamebar2_{"gamebar2", "newsGames2", core.record.fpromonews2, StateRecord::secondBarFrames} {
    for (Frame screen : {Frame::Title, Frame::SelectionLevel}) {
        core.timeline.onEnter(screen, [this] {
            core_.timeline.visit().onPress(core_.clip("newsbtn"), [this] {
                core_.sounds.ClickSound();
                NewsFun();
            });
        });
        core.timeline.onLeave(screen, [this] { closeFunn(); });
    }
    settings.toggled.listen([this] { takePlace(); });
}

void NewsPanel::takePlace() {
    const Clip panel = core_.clip("Newspanel");
    panel.setX(settings_.open() ? 0 : sidePanelX);
    // Its flourishes would stick out from behind the panel.
    core_.timeline.root().find("logotype").setVisible(!settings_.open() || !panel.visible());
}

void NewsPanel::closeFunn() {
    const Clip panel = core_.clip("Newspanel");
    panel.hide();
    panel.gotoAndStop(1);
    // Called after the hide, so that takePlace() sees a hidden panel and brings the logo back.
    takePlace();
}

void NewsPanel::NewsFun() {
    const auto atEnd = [](const GamesBar& bar) { return bar.position() == bar.lastPosition; };
    const Clip panel = core_.clip("Newspanel");
    panel.show();
    takePlace();
    panel.gotoAndStop(atEnd(gamebar2_) ? 2 : 1);
    core_.timeline.visit().onPress(panel["close_btn"], [this] { closeFunn(); });
    core_.timeline.visit().onPress(panel["S3"], [this] {
        core_.sounds.ClickSound();
        settings_.settingFFun3();
    });
    bars_.showNewGame(panel, remoteConfig_.newGameAnnounced());
    showGame(gamebar1_);
    showGame(gamebar2_);
    // The bar can show without an update once the first list is at its end; its button is then
    // dimmed.
    panel["newupdate"].setVisible(remoteConfig_.updateAvailable() || atEnd(gamebar1_));
    bars_.showUpdate(panel["newupdate"]);
}

std::string NewsPanel::gameOn(const GamesBar& bar) const {
    const std::vector<std::string> games = core_.host.settings.list(bar.setting);
    // Positions count from 1: with three games, position 3 reads games[2] and position 4 gives an
    // empty string.
    return bar.position() <= std::ssize(games) ? games[bar.position() - 1] : "";
}

void NewsPanel::showGame(const GamesBar& bar) {
    const Clip clip = core_.clip("Newspanel")[bar.clip], pictures = clip["m1"];
    const bool usedUp = gameOn(bar).empty();
    pictures.gotoAndStop(usedUp ? pictures.totalFrames() : bar.position());
    clip["N1"].setAlpha(usedUp ? dimmed : 1);
    // Held by reference, so `bar` must be one of the members and not a temporary.
    core_.timeline.visit().onPress(clip["N1"], [this, &bar] { openGame(bar); });
}

void NewsPanel::openGame(const GamesBar& bar) {
    core_.sounds.ClickSound();
    const std::string game = gameOn(bar);
    // The entry splits at its first space, so a name cannot contain one. Without a space nothing
    // opens, yet the position still steps on.
    if (const auto gap = game.find(' '); gap != game.npos) {
        core_.host.system.openLink(game.substr(gap + 1));
        analytics_.logMoreGameNewsEvent(game.substr(0, gap));
    }
    if (bar.position() < bar.lastPosition)
        bar.position.add(1);
    NewsFun();
}

} // namespace shell
