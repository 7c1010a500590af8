// The coin reset, the level-server switch and the test text.
#include "shell/developer_controls.h"

#include <algorithm>

namespace shell {

namespace {

constexpr const auto& servers = StateRecord::servers;

} // namespace

DeveloperControls::DeveloperControls(Core& core, Purse& purse)
    : core_(core), purse_(purse), enabled_(core.host.settings.flag("developerControls")),
      alertmsg1_(core.clip("alertmsg1")) {
    alertmsg1_.setVisible(enabled_);
    // These steps are registered while the shell is being built, before its timeline starts, and
    // run again at each entry to the frame.
    core.timeline.onEnter(Frame::Logo, [this] { offerCoinReset("btn"); });
    core.timeline.onEnter(Frame::Title, [this] {
        offerCoinReset("cr");
        offerServerSwitch();
        if (enabled_) // Shows at a glance whether right-to-left text is shaped.
            alertmsg1_.setText(alertmsg1_.text() + "كيف حالك؟\n");
    });
}

// Serves both frames, whose buttons have different names. The handler goes to the current visit's
// scope, so it is registered anew each time.
void DeveloperControls::offerCoinReset(std::string_view button) {
    core_.clip(button).setVisible(enabled_);
    if (enabled_)
        core_.timeline.visit().onPress(core_.clip(button), [this] { crfun(); });
}

void DeveloperControls::crfun() {
    core_.record.TotalHintCount.put(0);
    purse_.updateCoins();
}

void DeveloperControls::offerServerSwitch() {
    const platform::Clip serverSwitch = core_.clip("settingPanels.server_Select");
    serverSwitch.setVisible(enabled_);
    // Frames count from 1 and the index from 0: the first server shows frame 1, the second frame
    // 2. A name that is not in the list gives the frame after the last server's.
    serverSwitch.gotoAndStop(int(std::ranges::find(servers, core_.record.server()) - servers) + 1);
    core_.timeline.visit().onClick(serverSwitch, [this, serverSwitch] { serverSELECT(serverSwitch); });
}

void DeveloperControls::serverSELECT(const platform::Clip& serverSwitch) {
    const int frame = serverSwitch.currentFrame();
    // Beyond the second frame a click changes neither the clip, the record nor the download
    // address.
    if (frame > 2)
        return;
    serverSwitch.gotoAndStop(frame == 1 ? 2 : 1);
    core_.record.server.put(std::string(servers[frame]));
    core_.srcUrl = core_.host.settings.text(frame == 1 ? "testServerA" : "testServerB");
}

} // namespace shell
