// Opening and closing the coins panel.
#include "shell/paid_help/coins_panel.h"

#include "shell/paid_help/spinner.h"

namespace shell {

namespace {

constexpr double pressedMs = 200, silenceAfterMs = 500;

} // namespace

CoinsPanel::CoinsPanel(Core& core, HandOver& handOver, Purse& purse, Adverts& adverts)
    : core_(core), handOver_(handOver), purse_(purse), adverts_(adverts), scope_(core.host.stage) {
    // The panel is built on one frame, while the coin buttons are wired again on each entry to the
    // frames that show them.
    core.timeline.onEnter(Frame::Maintitle, [this] { calEarnPage(); });
    core.timeline.onEnter(Frame::Title, [this] {
        for (const char* name : {"mcearn", "earnbtn2"})
            wireCoinButton(name, &Sounds::panelSoundFun);
    });
    core.timeline.onEnter(Frame::SelectionLevel, [this] { wireCoinButton("stmc", &Sounds::ClickSound); });
    core.events.coinsShown.listen(
        [this] { panel_.find("TtxtCoins1").setText(std::to_string(core_.record.TotalHintCount())); });
    core.events.levelLeft.listen([this] { showCoinsPanel(false); });
    // The spinner appears only if this panel is open when the waiting starts; the confirm panels
    // follow the same signal for themselves.
    adverts.videoAwaited.listen([this](bool awaited) { showSpinner(panel_, awaited && visible()); });
}

void CoinsPanel::calEarnPage() {
    holder_ = core_.host.stage.createClip("mcEarnCoins");
    panel_ = core_.library.create("earncoin_mc", "mcEarnCoins");
    holder_.addChild(panel_);
    core_.clip("Emc1").addChild(holder_);
    showCoinsPanel(false);
    scope_.onPress(panel_["mcWatchVideo"], [this] { watchVideo(); });
    scope_.onPress(panel_["btnClose"], [this] {
        close();
        core_.sounds.ClickSound();
        // Raised last, when the panel is already hidden: PaidHelp reacts by offering the waiting
        // help again or by withdrawing the request.
        dismissed();
    });
}

void CoinsPanel::wireCoinButton(std::string_view name, void (Sounds::*sound)()) {
    core_.timeline.visit().onPress(core_.clip(name), [this, sound] {
        (core_.sounds.*sound)();
        earnCoins();
    });
}

// The extra "hidepanel" clip shows only inside a level other than level 1. Sounds are stopped only
// when a level is attached, so the menus keep theirs.
void CoinsPanel::earnCoins() {
    const bool inLevel = handOver_.level();
    panel_["hidepanel"].setVisible(inLevel && core_.record.ssst() != 1);
    showCoinsPanel(true);
    if (inLevel)
        core_.sounds.stopAll();
    purse_.updateCoins();
}

void CoinsPanel::EarnPanelFun() {
    earnCoins();
    core_.sounds.ClickSound();
    // For whatever the level was about to play.
    silence_ = scope_.after(silenceAfterMs, [this] { core_.sounds.stopAll(); });
}

// PaidHelp calls this whenever the coins suffice, whether the panel is open or not. Without the
// early return, the level's sound would be stopped and started again for no reason. A level that
// shows its congratulation panel does not get its music back.
void CoinsPanel::close() {
    if (!visible())
        return;
    showCoinsPanel(false);
    if (handOver_.level() && !handOver_.levelFinished()) {
        core_.sounds.stopAll();
        handOver_.level()->gamesound();
    }
}

// Every change of visibility also clears the spinner and any pending silence, so neither carries
// over to the next opening.
void CoinsPanel::showCoinsPanel(bool visible) {
    holder_.setVisible(visible);
    panel_.setVisible(visible);
    showSpinner(panel_, false);
    silence_.cancel();
}

void CoinsPanel::watchVideo() {
    core_.sounds.ClickSound();
    const platform::Clip face = panel_["q11"];
    face.gotoAndStop(2);
    // Shows the pressed face for 200 ms. The clip is captured by value, as this call has returned
    // by then.
    scope_.after(pressedMs, [face] { face.gotoAndStop(1); });
    adverts_.displayIncentivizedAd();
}

} // namespace shell
