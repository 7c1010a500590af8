// How the close-ups' parts move and rest.
#include "art/level4/item_views/staging_a.h"

#include "art/level_kit/movement.h"

namespace level4::art::item_views::staging_a {
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node restingShadow(Point at, Radii footprint, double strength) {
    return Node{
        glow(at + Point{footprint.x * .12, 0}, {footprint.x * 1.3, footprint.y * 1.6}, black, strength * .6),
        glow(at, {footprint.x, footprint.y}, black, strength)};
}

Node hingedLid(Point backLeft, Point backRight, double depth, double degrees, Colour outside, Colour inside) {
    // Seen from above the front, the front edge comes up towards the hinge and then behind it.
    const double reach = depth * cosine(degrees), rise = depth * .55 * sine(degrees);
    const Point frontLeft{backLeft.x, backLeft.y + reach - rise},
        frontRight{backRight.x, backRight.y + reach - rise};
    const bool showsInside = degrees > 90;
    const Colour colour = showsInside ? inside : outside;
    return Node{
        fill(polygon({backLeft, backRight, frontRight, frontLeft}), tone(colour, showsInside ? -.1 : .05)),
        line(segment(frontLeft, frontRight), tone(colour, .35), 3),
        line(polygon({backLeft, backRight, frontRight, frontLeft}), tone(colour, -.45), 2)};
}

} // namespace level4::art::item_views::staging_a
