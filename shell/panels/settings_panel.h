// The title's settings panel. It closes when the title is left.
#pragma once

#include "shell/panels/contact_pop_ups.h"
#include "shell/panels/news_bars.h"
#include "shell/panels/privacy_pages.h"
#include "shell/services/cloud_sync.h"

namespace shell {

/// Where a side panel stands when it has the screen to itself.
inline constexpr double sidePanelX = 994;

class SettingsPanel {
public:
    struct Parts {
        Core& core;
        Links& links;
        const RemoteConfig& remoteConfig;
        Account& account;
        CloudSync& cloudSync;
        ContactPopUps& contact;
        NewsBars& bars;
    };

    explicit SettingsPanel(Parts parts);

    /// Turns to the page that repeats the news, and leaves the panel shown or hidden.
    void settingFFun3();
    bool open() const { return panel().visible(); }

    /// The player has opened or closed it.
    Signal<> toggled;

private:
    enum Page { Settings = 1, News = 3 };

    platform::Clip panel() const { return to_.core.clip("settingPanels"); }
    bool showing(Page page) const;
    void enterTitle();
    void onclicksetting();
    void closeFun22();
    void turnTo(Page page);
    /// Shows the panel at its first page.
    void settingFFun1();
    void wireButtons();
    /// Shows the sound switches, the account and the news mark as they are now.
    void refresh();
    /// These two are the music switch and the effects switch.
    void bgsoundcheck();
    void effectsoundcheck();
    void gotoLanguage();

    Parts to_;
    PrivacyPages privacy_;
    /// The language chooser was opened from here, so the panel opens again on the title.
    bool setlangvar_ = false;
};

} // namespace shell
