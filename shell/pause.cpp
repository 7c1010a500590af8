// Pausing, saving and resuming.
#include "shell/pause.h"

namespace shell {

using platform::Trigger;

// Halts the level behind one of two pop-ups until the player presses to go on. Both ways of
// pausing meet in pauseBehind, which also stores the level and the sound switches, and continueFun
// takes the pause back. Returning to the foreground resumes nothing; it only calls the level's
// soundComplete.
Pause::Pause(Core& core, HandOver& handOver)
    : core_(core), handOver_(handOver), scope_(core.host.stage), popupMc_(core.clip("popupMc")),
      popupMc1_(core.clip("popupMc1")) {
    hidePopUps();
    scope_.onPress(popupMc_, [this] { continueFun(); });
    scope_.onPress(popupMc1_["continu"], [this] { continueFun(); });

    const platform::Clip stage = core.host.stage.root();
    scope_.on(stage, Trigger::Deactivate, [this] { deActivate(); });
    scope_.on(stage, Trigger::Activate, [this] {
        if (auto* level = handOver_.level())
            level->soundComplete();
    });
    // A level that finishes loading in the background, or beneath an advert, must wait for the player too.
    core.events.levelStarted.listen([this](int) {
        scope_.post([this] {
            // A visible pop-up means that the player is still away, so the level that has just
            // started is paused and stored as well.
            if (popupMc_.visible())
                deActivate();
        });
    });
}

void Pause::hidePopUps() {
    popupMc_.hide();
    popupMc1_.hide();
}

void Pause::pauseBehind(const platform::Clip& popUp) {
    // Leaves one pop-up at a time: going to the background after the pause button swaps popupMc1_
    // for popupMc_.
    hidePopUps();
    popUp.show();
    if (auto* level = handOver_.level()) {
        level->pause();
        handOver_.storeLevel();
    }
    core_.sounds.storeSwitches();
    core_.sounds.stopAll();
}

void Pause::deActivate() {
    const Frame frame = core_.timeline.frame();
    // Later frames than Library only pause, and earlier ones only quit. Library does both, so the
    // switches are stored before it quits.
    if (frame >= Frame::Library)
        pauseBehind(popupMc_);
    // So early there is nothing to come back to.
    if (frame <= Frame::Library)
        core_.host.system.quit(0);
}

void Pause::pauseGame() {
    pauseBehind(popupMc1_);
}

void Pause::continueFun() {
    hidePopUps();
    if (auto* level = handOver_.level()) {
        core_.sounds.stopAll();
        level->resume();
        core_.record.MainStorage();
    } else {
        core_.sounds.gamesound1();
    }
    // Must follow stopAll, which would cut the click off.
    core_.sounds.ClickSound();
}

} // namespace shell
