// Dragging and flinging.
#include "platform/display/scroller.h"

#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A fling goes as far as the finger would have in this many milliseconds.
constexpr double coasting = 160;
/// A finger that has rested this long flings nothing.
constexpr double resting = 100;

} // namespace

Scroller::Scroller(Stage& stage, Clip content, Settings settings)
    : scope_(stage), content_(std::move(content)), settings_(settings) {}

void Scroller::start(Point pointer) {
    scope_.stopTweens(content_);
    pressedAt_ = pointer;
    startX_ = content_.x();
    lastX_ = pointer.x;
    lastTime_ = scope_.stage().now();
    speed_ = 0;
    scrolled_ = false;
}

void Scroller::move(Point pointer) {
    const Point way = pointer - pressedAt_;
    scrolled_ |= std::hypot(way.x, way.y) > settings_.holdArea;
    if (!scrolled_)
        return;
    content_.setX(std::clamp(startX_ + way.x, settings_.leftmost, settings_.rightmost));
    if (const double now = scope_.stage().now(); now > lastTime_) {
        speed_ = std::lerp(speed_, (pointer.x - lastX_) / (now - lastTime_), .6);
        lastX_ = pointer.x;
        lastTime_ = now;
    }
}

double Scroller::fling() {
    const double way = scope_.stage().now() - lastTime_ < resting ? speed_ * coasting : 0;
    const double rest = std::clamp(std::round(content_.x() + way), settings_.leftmost, settings_.rightmost);
    scope_.tween(content_, settings_.flingSeconds, {.x = rest, .ease = Ease::ExpoOut});
    return rest;
}

} // namespace platform
