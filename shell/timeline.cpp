// Moving between the shell's frames.
#include "shell/timeline.h"

#include "platform/display/stage.h"

namespace shell {

Timeline::Timeline(platform::Stage& stage, platform::Clip root) : root_(std::move(root)), visit_(stage) {
    stage.root().addChild(root_);
}

void Timeline::go(Frame target) {
    if (target == frame())
        return;
    for (const platform::Action& step : exitSteps_[frame()])
        step();
    visit_.clear();
    enter(target);
}

void Timeline::enter(Frame target) {
    root_.gotoAndStop(int(target));
    for (const platform::Action& step : entrySteps_[target])
        if (frame() == target) // An earlier step may have moved on.
            step();
}

} // namespace shell
