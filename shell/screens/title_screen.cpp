// Entering and leaving the title screen.
#include "shell/screens/title_screen.h"

#include "shell/version.h"

namespace shell {

// Refreshes the record's per-visit values each time the title is entered, then draws the labels
// and badges from them and wires the buttons. A press either calls a link or leaves through a
// change of frame. When the record is restored while the title is on show, only the drawing is
// repeated, so the session count does not rise again.
TitleScreen::TitleScreen(Core& core, Purse& purse, Links& links, const RemoteConfig& remoteConfig)
    : core_(core), purse_(purse), links_(links), remoteConfig_(remoteConfig) {
    core.timeline.onEnter(Frame::Title, [this] { enter(); });
    core.events.recordRestored.listen([this] {
        if (core_.timeline.frame() == Frame::Title)
            showRecord();
    });
}

void TitleScreen::enter() {
    StateRecord& record = core_.record;
    record.SessionNumber.add(1);
    record.StarArray1.put();
    record.CloudCheck1.setForThisRun(false);
    // Capped so that the title never names a level past the last one: with 30 levels, a stored 31
    // becomes 30.
    record.lastEntryNo.setForThisRun(std::min(record.lastEntryNo(), totalLevels));
    purse_.updateCoins();

    showRecord();
    core_.clip("vTxt").setText(ver_bit());
    remoteConfig_.showBadge(core_.clip("exm"));
    wireButtons();
}

void TitleScreen::showRecord() {
    core_.clip("ltxt.vTxt2").setText(std::to_string(std::min(core_.record.lastEntryNo(), totalLevels)));
    for (const char* name : {"bonus", "GiftTimer"})
        core_.clip(name).setVisible(!core_.record.isGiftBoxAvaiable());
}

void TitleScreen::wireButtons() {
    platform::Scope& visit = core_.timeline.visit();
    visit.onPress(core_.clip("start_mc"), [this] { onclickstartFun(); });
    visit.onPress(core_.clip("levelbtn"), [this] { leaveFor(Frame::SelectionLevel); });
    visit.onPress(core_.clip("promotion"), [this] { links_.promotionFun(); });
    visit.onPress(core_.clip("sharebtn"), [this] { links_.shareGameFun(); });
}

void TitleScreen::onclickstartFun() {
    // The capped level is put and saved before the frame changes, so the record already names it
    // when GamePage is entered.
    core_.record.ssst.put(std::min(core_.record.lastEntryNo(), totalLevels));
    core_.record.MainStorage();
    leaveFor(Frame::GamePage);
}

void TitleScreen::leaveFor(Frame screen) {
    core_.sounds.soundStop();
    core_.sounds.ClickSound();
    core_.timeline.go(screen);
}

} // namespace shell
