// Keys a shot's pictures on the film's timeline, as its camera sees them.
#include "art/level1/cut_scenes/shot.h"

#include <algorithm>

namespace level1::art::cut_scenes {
namespace {

// Turns motions on the set into keys on the film, with the camera already worked into them.
// Pictures, poses and washes all end in keyed, which asks the motion and the camera for each frame
// and joins the two in seenThrough; keyedWhileSeen first narrows the span. A motion is sampled
// during the call and not kept, but the camera is kept, so it must be set before the layers that
// should follow it.
Key seenThrough(Framing framing, Key pose) {
    const Point half = stage.centre() * (1 / framing.zoom);
    // Zoom must be at least 1, or the lower bound passes the upper. At exactly 1 both are the
    // middle, so no pan shows; at 1.25 on a width of 1280 the centre may lie from 512 to 768.
    const Point centre{std::clamp(framing.centre.x, half.x, stage.width - half.x),
                       std::clamp(framing.centre.y, half.y, stage.height - half.y)};
    const Point place = stage.centre() + (Point{pose.x, pose.y} - centre) * framing.zoom;
    pose.x = place.x;
    pose.y = place.y;
    pose.scale *= framing.zoom;
    pose.ease = Ease::Linear;
    return pose;
}

} // namespace

double ramp(int frame, int first, int last) {
    return std::clamp(double(frame - first) / (last - first), 0., 1.);
}

double glide(int frame, int first, int last) {
    return smooth(ramp(frame, first, last));
}

double swell(int frame, int first, int last) {
    // The exact 0 lets keyedWhileSeen drop the last frame, where the sine could leave a tiny
    // remainder.
    return frame < last ? sine(180 * ramp(frame, first, last)) : 0;
}

double flicker(int frame) {
    return .5 + .3 * sine(frame * 47) + .2 * sine(frame * 113);
}

Framing blend(Framing from, Framing to, double share) {
    return {between(from.centre, to.centre, share), from.zoom + (to.zoom - from.zoom) * share};
}

Motion standingAt(Point place, double scale) {
    return [=](int) { return Key{.x = place.x, .y = place.y, .scale = scale}; };
}

void Shot::pan(Framing from, Framing to) {
    camera([from, to, length = length_](int frame) { return blend(from, to, ramp(frame, 0, length)); });
}

Layer Shot::add(const Picture& picture, const Motion& motion) {
    return keyedWhileSeen(film_.add(picture), motion);
}

Layer Shot::add(const Symbol& clip, const Motion& motion) {
    return keyedWhileSeen(film_.add(clip), motion);
}

void Shot::addPoses(const std::vector<Picture>& poses, const std::function<int(int)>& choice,
                    const Motion& motion) {
    for (int first = 0, last = 0; first < length_; first = ++last) {
        // Choices 0 0 1 1 0 give three layers, for frames 0 to 1, 2 to 3 and 4.
        while (last + 1 < length_ && choice(last + 1) == choice(first))
            ++last;
        keyed(film_.add(poses.at(choice(first))), motion, first, last);
    }
}

void Shot::wash(Colour colour, const std::function<double(int)>& strength) {
    keyedWhileSeen(film_.addFill(stage, colour), [&](int frame) { return Key{.alpha = strength(frame)}; });
}

void Shot::fade(int in, int out) {
    if (in > 0)
        wash(black, [&](int frame) { return 1 - glide(frame, 0, in); });
    if (out > 0)
        wash(black, [&](int frame) { return glide(frame, length_ - 1 - out, length_ - 1); });
}

Layer Shot::keyed(Layer layer, const Motion& motion, int first, int last) const {
    for (int frame = first; frame <= last; ++frame)
        layer.key(first_ + frame, seenThrough(framing_(frame), motion(frame)));
    return layer.frames(first_ + first, first_ + last).passive();
}

Layer Shot::keyedWhileSeen(Layer layer, const Motion& motion) const {
    int first = 0, last = length_ - 1;
    // Stopping at last leaves one frame even for a thing that is never seen.
    while (first < last && motion(first).alpha <= 0)
        ++first;
    while (first < last && motion(last).alpha <= 0)
        --last;
    return keyed(layer, motion, first, last);
}

} // namespace level1::art::cut_scenes
