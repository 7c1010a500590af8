/*
 * Builds items' bodies from outlines, points and sizes, without keeping any state. Depth comes
 * from painting order: sides are laid down first and the top face covers their inner part. Long
 * bodies start from a spine, which can be sampled from a cubic curve and then widened into a
 * closed outline, with a half-width for every sampled point.
 */
#include "art/level_kit/item_shapes.h"

#include <algorithm>

namespace level_kit {

using namespace kit;

Node slab(const Path& outline, Colour colour, double depth, double softness) {
    Node side;
    // The deepest copy goes first, so that the nearer, lighter ones cover it. At a depth of 6 the
    // first lies at (2.1, 6) and the last at about (.7, 2).
    for (double share : {1.0, .66, .33})
        side += fill(outline, tone(colour, -.62 + .2 * (1 - share))).at(depth * .35 * share, depth * share);
    return {side, fill(outline, colour).filtered(relief({.softness = softness, .depth = 2.4, .shine = .6}))};
}

Node disc(Point centre, Radii top, double thickness, const Paint& side, const Paint& face) {
    const Point below = centre + Point{0, thickness};
    Path band = Path(centre + Point{-top.x, 0});
    // A cubic with both controls at one depth sags three quarters of the way to them, so 1.33
    // makes the band's foot sag by about `top.y`, matching the oval.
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
        // The floor avoids dividing by zero where neighbours coincide; the normal is then zero and
        // both edges meet on the spine.
        const double length = std::max(distance(before, after), 1e-6);
        const Point normal{-heading.y / length, heading.x / length};
        left.push_back(spine[index] + normal * halfWidths[index]);
        right.push_back(spine[index] + normal * -halfWidths[index]);
    }
    // The right edge is added backwards, so the outline runs round the body without crossing
    // itself between the sides.
    left.insert(left.end(), right.rbegin(), right.rend());
    return polygon(left);
}

std::vector<Point> along(Point from, Point firstControl, Point secondControl, Point to, int count) {
    std::vector<Point> points;
    for (int step = 0; step < count; ++step) {
        // `count` must be at least 2, or this divides zero by zero.
        const double t = double(step) / (count - 1), u = 1 - t;
        points.push_back(from * (u * u * u) + firstControl * (3 * u * u * t) +
                         secondControl * (3 * u * t * t) + to * (t * t * t));
    }
    return points;
}

} // namespace level_kit
