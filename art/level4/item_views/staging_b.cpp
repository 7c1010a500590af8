// How the close-ups' parts move and rest.
#include "art/level4/item_views/staging_b.h"

#include "art/level_kit/movement.h"

namespace level4::art::views_b {

void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    // With before 4 and after 16 this fills frames 5 to 15, easing shares 1/12 to 11/12; equal or
    // adjacent frames add nothing, so the division never meets zero.
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node restingShadow(Point at, Radii footprint, double strength) {
    // The wider glow is shifted right by .12 of the footprint's x and takes .6 of the strength,
    // .42 at the default .7.
    return Node{
        glow(at + Point{footprint.x * .12, 0}, {footprint.x * 1.3, footprint.y * 1.6}, black, strength * .6),
        glow(at, {footprint.x, footprint.y}, black, strength)};
}

} // namespace level4::art::views_b
