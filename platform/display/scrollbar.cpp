// Following the finger with the thumb.
#include "platform/display/scrollbar.h"

#include "platform/display/stage.h"

#include <algorithm>

namespace platform {

// Turns presses on the arrows and the track, and pointer moves, into a position from 0 to 1.
// setPosition() clamps it, places the thumb and reports to `moved_`; follow() calls it only during
// a drag and when the position changes. A drag lasts while `grab_` is set: it holds the pointer's
// distance from the thumb's middle, or 0 for a press on the bare track, which brings the thumb to
// the pointer. Moves and endings are heard at the root, so a drag continues outside the bar.
Scrollbar::Scrollbar(Stage& stage, Clip art, double step, std::function<void(double)> moved)
    : scope_(stage), track_(art["mcTrack"]), thumb_(track_["mcDrag"]), moved_(std::move(moved)) {
    scope_.onPress(art["mcUpLeft"], [this, step] { setPosition(position_ - step); });
    scope_.onPress(art["mcDownRight"], [this, step] { setPosition(position_ + step); });
    scope_.onPress(track_, [this](const Event& event) {
        grab_ = thumb_.contains(event.target) ? event.point.y - thumb_.bounds().centre().y : 0;
        follow(event.point.y);
    });
    scope_.on(stage.root(), Trigger::Move, [this](const Event& event) { follow(event.point.y); });
    for (Trigger end : {Trigger::Release, Trigger::Cancel, Trigger::Deactivate})
        scope_.on(stage.root(), end, [this] { grab_.reset(); });
    placeThumb();
}

void Scrollbar::setPosition(double position) {
    position_ = std::clamp(position, 0., 1.);
    placeThumb();
    moved_(position_);
}

void Scrollbar::placeThumb() {
    const Rect way = travel();
    const double shift = way.y + way.height * position_ - thumb_.bounds().centre().y;
    // The shift is measured on the stage but y belongs to the track's space. Subtracting the
    // converted origin leaves only the track's scale and turn.
    thumb_.setY(thumb_.y() + track_.fromStage({0, shift}).y - track_.fromStage({}).y);
}

// Half a thumb is kept free at either end. A track at y 100, 200 high, with a thumb of 40 gives a
// way from 120 to 280, and position .5 puts the middle at 200.
Rect Scrollbar::travel() const {
    const Rect track = track_.bounds();
    const double thumb = thumb_.bounds().height;
    return {track.x, track.y + thumb / 2, track.width, track.height - thumb};
}

void Scrollbar::follow(double pointerY) {
    const Rect way = travel();
    // An empty way, as when the thumb fills the track, would make the division below meaningless.
    if (!grab_ || way.empty())
        return;
    if (const double position = std::clamp((pointerY - *grab_ - way.y) / way.height, 0., 1.);
        position != position_)
        setPosition(position);
}

} // namespace platform
