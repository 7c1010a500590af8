// Sliding the status signs.
#include "shell/panels/status_signs.h"

#include <algorithm>

namespace shell {

using platform::Clip;

namespace {

// Slides small signs in and out by tweening one coordinate, while timers decide when they leave.
// RS_POP and notice share slideDown but have a timer each, so neither cuts the other short. The
// save indicator has a start call and an end call, which work together through saving_,
// inSightUntil_ and one timer. Slides are measured in seconds, the other times in milliseconds.
constexpr double slideSeconds = .5, holdMs = 1800, shortestSaveMs = 1200, longestSaveMs = 9000;
constexpr double signAway = -120, signShown = 80, indicatorAway = -100, indicatorShown = 40;

} // namespace

StatusSigns::StatusSigns(Core& core) : core_(core), scope_(core.host.stage) {
    core.events.gameShared.listen([this] { showNotice("linkCopied"); });
}

void StatusSigns::slideDown(const Clip& sign, platform::Timer& hold) {
    // The timer of an earlier announcement would take the sign away too soon.
    hold.cancel();
    scope_.tween(sign, slideSeconds, {.y = signShown}, [this, sign, &hold] {
        hold = scope_.after(holdMs, [this, sign] { scope_.tween(sign, slideSeconds, {.y = signAway}); });
    });
}

void StatusSigns::ShowNotiPop() {
    slideDown(core_.clip("RS_POP"), statusHold_);
}

void StatusSigns::showNotice(std::string_view label) {
    const Clip notice = core_.clip("notice");
    notice.gotoAndStop(label);
    slideDown(notice, noticeHold_);
}

void StatusSigns::cover(bool covered) {
    // Only the visibility changes. Slides and timers run on underneath.
    for (const char* sign : {"RS_POP", "notice", "saveMc"})
        core_.clip(sign).setVisible(!covered);
}

void StatusSigns::CheckTimeToSave() {
    saving_ = true;
    inSightUntil_ = core_.host.stage.now() + shortestSaveMs;
    scope_.tween(core_.clip("saveMc"), slideSeconds, {.x = indicatorShown}, [this] {
        // The save may have ended during the slide, and then the animation must stay at rest.
        if (saving_)
            core_.clip("saveMc.mc").gotoAndPlay(2);
    });
    // This timer is the deadline here and the delay before leaving in CheckTimeToSaveEnd, so a
    // departure pending from the last save is called off too.
    SaveDrive_.cancel();
    SaveDrive_ = scope_.after(longestSaveMs, [this] { CheckTimeToSaveEnd(); });
}

void StatusSigns::CheckTimeToSaveEnd() {
    saving_ = false;
    core_.clip("saveMc.mc").gotoAndStop(1);
    SaveDrive_.cancel();
    // A save that ends after 300 ms leaves the indicator for 900 ms more; one that takes 1200 ms
    // or longer adds no wait.
    SaveDrive_ = scope_.after(std::max(0., inSightUntil_ - core_.host.stage.now()), [this] {
        scope_.tween(core_.clip("saveMc"), slideSeconds, {.x = indicatorAway});
    });
}

} // namespace shell
