// The shell's own timeline: one frame for each start-up step and each screen.
#pragma once

#include "platform/display/scope.h"

#include <map>

namespace shell {

/// By frame number. On those from Services to Coremob, the services set themselves up.
enum class Frame {
    Logo = 1,
    Declaration,
    Library,
    Services,
    Adverts,
    Promote,
    Coremob,
    Preloader,
    Maintitle,
    Title,
    GamePage = 13,
    SelectionLevel = 17,
    LangBg,
};

class Timeline {
public:
    /// Puts the clip on the stage for as long as the timeline lives.
    Timeline(platform::Stage& stage, platform::Clip root);
    ~Timeline() { root_.removeFromParent(); }

    const platform::Clip& root() const { return root_; }
    Frame frame() const { return Frame(root_.currentFrame()); }

    /// A frame may have many entry steps. They run inside the move, in the order in which they were added.
    void onEnter(Frame frame, platform::Action step) { entrySteps_[frame].push_back(std::move(step)); }
    void onLeave(Frame frame, platform::Action step) { exitSteps_[frame].push_back(std::move(step)); }

    /// Runs the first frame's entry steps.
    void start() { enter(Frame::Logo); }
    /// Moving to the frame on show runs nothing.
    void go(Frame target);
    /// For listeners and timers that end when the frame on show is left.
    platform::Scope& visit() { return visit_; }

private:
    void enter(Frame target);

    platform::Clip root_;
    platform::Scope visit_;
    std::map<Frame, std::vector<platform::Action>> entrySteps_, exitSteps_;
};

} // namespace shell
