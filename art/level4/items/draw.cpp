// The materials that level 4's items share.
#include "art/level4/items/draw.h"

#include <algorithm>

namespace level4::art::items {

Node slab(const Path& outline, Colour colour, double depth, double softness) {
    Node side;
    for (double share : {1.0, .66, .33})
        side += fill(outline, tone(colour, -.62 + .2 * (1 - share))).at(depth * .35 * share, depth * share);
    return {side, fill(outline, colour).filtered(relief({.softness = softness, .depth = 2.4, .shine = .6}))};
}

Node disc(Point centre, Radii top, double thickness, const Paint& side, const Paint& face) {
    const Point below = centre + Point{0, thickness};
    Path band = Path(centre + Point{-top.x, 0});
    band.lineTo(below + Point{-top.x, 0})
        .curveTo(below + Point{-top.x, top.y * 1.33}, below + Point{top.x, top.y * 1.33},
                 below + Point{top.x, 0})
        .lineTo(centre + Point{top.x, 0})
        .close();
    return {fill(band, side), oval(centre, top, face)};
}

Node glint(Point at, double size) {
    return {glow(at, {size * 1.6}, white, .5),
            fill(starburst(4, size * .12, size), white).at(at).opacity(.85)};
}

Plane lyingFlat(double top) {
    return Plane::oblique({.xAxis = {.92, -.24}, .yAxis = {.4, .62}, .origin = {0, top}});
}

Path ribbon(const std::vector<Point>& spine, const std::vector<double>& halfWidths) {
    std::vector<Point> left, right;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        const Point before = spine[index == 0 ? 0 : index - 1];
        const Point after = spine[index + 1 == spine.size() ? index : index + 1];
        const Point heading = after - before;
        const double length = std::max(distance(before, after), 1e-6);
        const Point normal{-heading.y / length, heading.x / length};
        left.push_back(spine[index] + normal * halfWidths[index]);
        right.push_back(spine[index] + normal * -halfWidths[index]);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return polygon(left);
}

std::vector<Point> along(Point from, Point firstControl, Point secondControl, Point to, int count) {
    std::vector<Point> points;
    for (int step = 0; step < count; ++step) {
        const double t = double(step) / (count - 1), u = 1 - t;
        points.push_back(from * (u * u * u) + firstControl * (3 * u * u * t) +
                         secondControl * (3 * u * t * t) + to * (t * t * t));
    }
    return points;
}

Node lyingBox(Rect lid, double height, const Paint& top, Colour side, const Plane& surface) {
    // Seen from the front left: the near side and the left end show, the left end in the light.
    const Point drop{0, height};
    const Point nearLeft = surface({lid.x, lid.bottom()}), nearRight = surface({lid.right(), lid.bottom()});
    const Point farLeft = surface({lid.x, lid.y});
    return {fill(polygon({farLeft, nearLeft, nearLeft + drop, farLeft + drop}), tone(side, -.08)),
            fill(polygon({nearLeft, nearRight, nearRight + drop, nearLeft + drop}), tone(side, -.4)),
            line(segment(nearLeft, nearLeft + drop), tone(side, .3), .6).opacity(.6),
            fill(surface(Path(lid)), top)};
}

Node glassBall(Point centre, double radius, Colour tint, double opacity) {
    return {
        dot(centre, radius,
            radial(
                {{0, tone(tint, .5), opacity * .7}, {.7, tint, opacity}, {1, tone(tint, -.5), opacity + .2}},
                {{.62, .66}, .6})),
        ovalLine(centre, {radius * .94}, tone(tint, .6), radius * .06).opacity(.45),
        oval(centre + Point{-radius * .38, -radius * .42}, {radius * .26, radius * .16}, white)
            .rotated(0)
            .opacity(.7),
        dot(centre + Point{radius * .3, radius * .42}, radius * .1, tone(tint, .7)).opacity(.5)};
}

} // namespace level4::art::items
