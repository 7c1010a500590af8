// Filling the settings panel, and what its buttons do.
#include "shell/panels/settings_panel.h"

namespace shell {

using platform::Clip;

// Keeps the title's settings panel in step with the record, the account and the remote
// configuration. Opening goes through settingFFun1, which turns to the first page, wires its
// buttons and fills in their state. Events that may come at any moment end in refresh, which does
// nothing unless the settings page is current on the title. The panel's press handlers are
// registered with the timeline's current visit.
SettingsPanel::SettingsPanel(Parts parts) : to_(parts), privacy_(parts.core, parts.links) {
    to_.core.timeline.onEnter(Frame::Title, [this] { enterTitle(); });
    to_.core.timeline.onLeave(Frame::Title, [this] { panel().hide(); });
    to_.core.events.recordRestored.listen([this] { refresh(); });
    to_.account.changed.listen([this] { refresh(); });
    to_.bars.newGameOpened.listen([this] {
        refresh();
        if (showing(News))
            to_.bars.showNewGame(panel(), false);
    });
}

bool SettingsPanel::showing(Page page) const {
    // Visibility plays no part: a hidden panel that stands at this page counts too, and is kept up
    // to date.
    return to_.core.timeline.frame() == Frame::Title && panel().currentFrame() == page;
}

void SettingsPanel::enterTitle() {
    platform::Scope& visit = to_.core.timeline.visit();
    visit.onPress(to_.core.clip("setting_mc1"), [this] { onclicksetting(); });
    visit.onPress(panel()["close_btn"], [this] { closeFun22(); });
    panel().setX(sidePanelX);
    turnTo(Settings);
    // The exchange clears the flag as it reads it, so a return from the language chooser opens the
    // panel once and not on later visits.
    if (std::exchange(setlangvar_, false))
        settingFFun1();
}

void SettingsPanel::onclicksetting() {
    to_.core.sounds.ClickSound();
    // A press while the panel is open only clicks. It neither turns the page back nor signals
    // toggled.
    if (panel().visible())
        return;
    to_.core.sounds.panelSoundFun();
    settingFFun1();
}

void SettingsPanel::closeFun22() {
    to_.core.sounds.ClickSound();
    panel().hide();
    // Comes after the hiding, so that a listener who asks open() gets false. Leaving the title
    // hides the panel without this signal.
    toggled();
}

void SettingsPanel::turnTo(Page page) {
    panel().gotoAndStop(page);
    // The tabs are S1 to S3, though only pages 1 and 3 have names here. For News, S3 goes to frame
    // 2, and S1 and S2 go to frame 1.
    for (int tab = Settings; tab <= News; ++tab)
        panel().child("S", tab).gotoAndStop(tab == page ? 2 : 1);
}

void SettingsPanel::settingFFun1() {
    // The page must be turned first, because refresh gives up unless the panel stands at Settings.
    turnTo(Settings);
    panel().show();
    wireButtons();
    refresh();
    toggled();
}

void SettingsPanel::settingFFun3() {
    turnTo(News);
    to_.bars.showNewGame(panel(), to_.remoteConfig.newGameAnnounced() && !to_.core.record.get_now());
    to_.bars.showUpdate(panel());
}

void SettingsPanel::wireButtons() {
    platform::Scope& visit = to_.core.timeline.visit();
    const Clip page = panel();
    visit.onClick(page["LoadcloudSave"], [this] { to_.cloudSync.CheckSnapShots(); });
    visit.onClick(page["switchAcc"], [this] { to_.account.SwitchBetweenAccounts(); });
    visit.onClick(page["gplayLogin"], [this] { to_.account.login(); });
    visit.onClick(page["privacy"], [this] { privacy_.ShowPrivacyPop(); });
    visit.onPress(page["btnMute"], [this] { bgsoundcheck(); });
    visit.onPress(page["btnMute1"], [this] { effectsoundcheck(); });
    visit.onPress(page["Contact_Us"], [this] { to_.contact.onShare(); });
    visit.onPress(page["LangBtn"], [this] { gotoLanguage(); });
    visit.onPress(page["rate_mc"], [this] {
        to_.core.sounds.ClickSound();
        to_.links.rateusFun();
    });
    to_.bars.wireSocialRow(page);
}

void SettingsPanel::refresh() {
    if (!showing(Settings))
        return;
    const Clip page = panel();
    page["btnMute"].gotoAndStop(to_.core.record.bgsoundon() ? 1 : 2);
    page["btnMute1"].gotoAndStop(to_.core.record.effctsound() ? 1 : 2);
    page["switchAcc"].setVisible(to_.account.signedIn());
    page["gplayLogin"].setVisible(!to_.account.signedIn());
    // Without a supported service these buttons are dimmed, but their handlers stay in place.
    for (const char* name : {"gplayLogin", "LoadcloudSave"})
        page[name].setAlpha(to_.account.service().supported() ? 1 : dimmed);
    to_.remoteConfig.showBadge(page["exm"]);
}

void SettingsPanel::bgsoundcheck() {
    to_.core.sounds.ClickSound();
    to_.core.sounds.bgsoundvarcheck();
    to_.core.sounds.gamesound1();
    refresh();
}

// The click is heard both ways: before the effects go off, and after they have come on.
void SettingsPanel::effectsoundcheck() {
    to_.core.sounds.ClickSound();
    to_.core.sounds.effectsoundvarcheck();
    to_.core.sounds.ClickSound();
    refresh();
}

void SettingsPanel::gotoLanguage() {
    to_.core.timeline.go(Frame::LangBg);
    setlangvar_ = true;
    to_.core.sounds.ClickSound();
}

} // namespace shell
