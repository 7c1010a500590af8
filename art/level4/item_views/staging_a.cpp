// How the close-ups' parts move and rest.
#include "art/level4/item_views/staging_a.h"

#include "art/level_kit/movement.h"

#include <vector>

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
    const std::vector<Point> corners{backLeft, backRight, frontRight, frontLeft};
    // The pressed panel a little in from the edges, and the rolled rim round it.
    const Point centre = between(between(backLeft, frontRight), between(backRight, frontLeft));
    std::vector<Point> panel;
    for (const Point corner : corners)
        panel.push_back(between(corner, centre, .1));
    const Colour face = tone(colour, showsInside ? -.12 : .06);
    return Node{fill(polygon(corners), linear({{0, tone(face, .18)}, {1, tone(face, -.22)}})),
                fill(polygon(panel), linear({{0, tone(face, -.12)}, {1, tone(face, .1)}})),
                line(polygon(panel), tone(colour, .4), 1.6).opacity(.7),
                line(segment(panel[0], panel[1]), tone(colour, -.5), 2).opacity(.6),
                line(segment(frontLeft, frontRight), tone(colour, .45), 3),
                line(polygon(corners), tone(colour, -.5), 2)};
}

} // namespace level4::art::item_views::staging_a
