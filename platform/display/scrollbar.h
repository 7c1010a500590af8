// An upright scrollbar, bound to a clip with the track `mcTrack`, its thumb `mcTrack.mcDrag` and the arrows
// `mcUpLeft` and `mcDownRight`.
#pragma once

#include "platform/display/scope.h"

namespace platform {

class Scrollbar {
public:
    /// `moved` receives the position, from 0 to 1. An arrow moves it by `step`.
    Scrollbar(Stage& stage, Clip art, double step, std::function<void(double)> moved);

    double position() const { return position_; }
    /// Moves the thumb and reports the new position.
    void setPosition(double position);

private:
    /// The way that the thumb's middle may go, on the stage.
    Rect travel() const;
    void placeThumb();
    void follow(double pointerY);

    Scope scope_;
    Clip track_, thumb_;
    std::function<void(double)> moved_;
    double position_ = 0;
    std::optional<double> grab_;
};

} // namespace platform
