// Asking before the player leaves a level or the game.
#include "shell/panels/exit_panel.h"

namespace shell {

using platform::Clip;

namespace {

enum Message { QuitGame = 1, QuitLevel, NearlyThere };

/// With more of the level left than this, the number would not encourage anyone.
constexpr int mostPercentTold = 70;

/// The panels of paid help and the rate-us panel close by themselves when a level is left.
constexpr const char* popUps[] = {
    "popupMc", "popupMc1", "cantUse_Panel", "loginpopup", "mailpop", "mailpop1", "SYNC_POP", "RT_POP",
};

} // namespace

ExitPanel::ExitPanel(Core& core, HandOver& handOver, const Adverts& adverts, Promotion& promotion)
    : core_(core), handOver_(handOver), adverts_(adverts), promotion_(promotion), scope_(core.host.stage) {
    core.timeline.onEnter(Frame::Preloader, [this] { arm(); });
}

void ExitPanel::arm() {
    const Clip panel = core_.clip("exit_panel");
    scope_.on(core_.host.stage.root(), platform::Trigger::Back, [this] { buttonPressed(); });
    scope_.onPress(panel["mv2.exit_btn"], [this] { quitFun(); });
    core_.closeOnPress(scope_, panel["mv2.enter_inside"], panel);
}

void ExitPanel::buttonPressed() {
    if (adverts_.showing())
        return;
    const Clip panel = core_.clip("exit_panel");
    core_.clip("askpanel").hide();
    core_.sounds.ClickSound();
    panel.setVisible(!panel.visible());
    if (panel.visible())
        chooseMessage(panel["mv2.mc"]);
}

void ExitPanel::chooseMessage(const Clip& message) const {
    const auto* level = handOver_.level();
    if (!level)
        return message.gotoAndStop(QuitGame);
    const std::string progress = level->inPlay() ? level->mcGamePlayUI().find("progressbar.Txt").text() : "";
    const int remaining = 100 - platform::SaveValue(progress).toInt();
    if (remaining < 1 || remaining > mostPercentTold)
        return message.gotoAndStop(QuitLevel);
    message.gotoAndStop(NearlyThere);
    message["mc.progress_text"].setText(std::to_string(remaining));
}

void ExitPanel::quitFun() {
    if (!handOver_.level()) {
        core_.record.MainStorage();
        return core_.host.system.quit(0);
    }
    core_.clip("exit_panel").hide();
    handOver_.MainMenu(ui_library::ReturnRoute::Title);
    panelfalse();
    promotion_.newGamePromotion();
}

void ExitPanel::panelfalse() {
    for (const char* name : popUps)
        core_.clip(name).hide();
}

} // namespace shell
