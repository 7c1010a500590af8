// The coin reset and the test text.
#include "shell/developer_controls.h"

namespace shell {

DeveloperControls::DeveloperControls(Core& core, Purse& purse)
    : core_(core), purse_(purse), enabled_(core.host.settings.flag("developerControls")),
      alertmsg1_(core.clip("alertmsg1")) {
    alertmsg1_.setVisible(enabled_);
    core.timeline.onEnter(Frame::Logo, [this] { offerCoinReset("btn"); });
    core.timeline.onEnter(Frame::Title, [this] {
        offerCoinReset("cr");
        if (enabled_) // Shows at a glance whether right-to-left text is shaped.
            alertmsg1_.setText(alertmsg1_.text() + "كيف حالك؟\n");
    });
}

void DeveloperControls::offerCoinReset(std::string_view button) {
    core_.clip(button).setVisible(enabled_);
    if (enabled_)
        core_.timeline.visit().onPress(core_.clip(button), [this] { crfun(); });
}

void DeveloperControls::crfun() {
    core_.record.TotalHintCount.put(0);
    purse_.updateCoins();
}

} // namespace shell
