// The kinetic horizontal scroller of the level map.
#pragma once

#include "platform/display/scope.h"

namespace platform {

class Scroller {
public:
    struct Settings {
        /// The content's x stays between these.
        double leftmost = 0, rightmost = 0;
        /// A finger that stays this near its press is tapping, not scrolling.
        double holdArea = 10;
        double flingSeconds = .8;
    };

    Scroller(Stage& stage, Clip content, Settings settings);

    void start(Point pointer);
    void move(Point pointer);
    /// Lets go. Returns the x at which the content will come to rest.
    double fling();
    /// Whether the finger has left the hold area since start().
    bool scrolled() const { return scrolled_; }

private:
    Scope scope_;
    Clip content_;
    Settings settings_;
    Point pressedAt_;
    double startX_ = 0, lastX_ = 0, lastTime_ = 0, speed_ = 0;
    bool scrolled_ = false;
};

} // namespace platform
