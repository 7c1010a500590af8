// Laying a coffer's faces on their planes.
#include "art/level1/props/coffer.h"

#include "art/level_kit/movement.h"

#include <algorithm>

using namespace kit;

namespace level1::art {
namespace {

// Turns a box with drawings on its faces into a picture in perspective. A point in the coffer's
// own axes is rotated about the upright axis here, moved to the foot by inRoom() and projected by
// the stance's camera; directions are rotated but not moved. walls() and solid() make a plane for
// each face, and faced() drops those turned away and layers the rest. portrait() sets up a camera
// of its own and fits the result to a fixed size.
Position turnedBy(Position own, double degrees) {
    return {own.x * cosine(degrees) + own.z * sine(degrees), own.y,
            own.z * cosine(degrees) - own.x * sine(degrees)};
}

Position inRoom(const Stance& stance, Position own) {
    const Position offset = turnedBy(own, stance.turn);
    return {stance.foot.x + offset.x, stance.foot.y + offset.y, stance.foot.z + offset.z};
}

/// Of a wall that looks this many degrees to the right of the eye. The light comes from the left.
double shadeAt(double degrees) {
    // Lightest around -25 degrees. A wall facing the eye gets 0, one at -90 about .24, and one at
    // 90 would get .66 but is held at .55.
    return std::clamp(.5 * (1 - cosine(degrees + 25)) - .05, 0., .55);
}

Rect outlineBounds(const Coffer& coffer, const Stance& stance) {
    // Starting from the middle of the base is harmless, as it lies within the outline of the eight
    // corners.
    Point least = stance({}), most = least;
    for (double x : {-coffer.width / 2, coffer.width / 2})
        for (double y : {0., coffer.height})
            for (double z : {-coffer.depth / 2, coffer.depth / 2}) {
                const Point corner = stance({x, y, z});
                least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
                most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
            }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace

Point Stance::operator()(Position own) const {
    return camera(inRoom(*this, own));
}

Plane Stance::plane(Position centre, Position across, Position down) const {
    // The centre is a place and takes the foot into account; the two axes are directions, which a
    // shift would distort.
    return camera.plane(inRoom(*this, centre), turnedBy(across, turn), turnedBy(down, turn));
}

bool facesEye(const Plane& surface) {
    const Placement axes = surface.at({0, 0});
    // The cross product of the projected axes is positive while the drawing keeps its handedness
    // and negative when seen from behind. The small threshold also drops faces seen edge-on.
    return axes.xAxis.x * axes.yAxis.y - axes.xAxis.y * axes.yAxis.x > 1e-3;
}

Node faced(const Facing& facing, Rect area, const Plane& surface, double scale, double shade) {
    if (!facesEye(surface))
        return {};
    // A lid on a turned coffer recedes along both axes and gets 4 strips. A wall has an upright
    // axis without depth, so its product is 0 and it gets 14.
    const bool recedesBothWays = std::abs(surface.xAxis.z * surface.yAxis.z) > 1e-6;
    const int strips = recedesBothWays ? 4 : 14;
    const auto laid = [&](const Node& drawing) {
        return level_kit::projected(drawing, area, surface, strips);
    };
    // Frequencies are divided by the scale and lengths multiplied by it, so texture, relief and
    // shadow grow with the box. At scale 2 a grain of .06 becomes .03, twice as coarse.
    const Filter texture =
        grain({.frequency = {facing.grain.x / scale, facing.grain.y / scale}, .strength = .2, .octaves = 2});
    const Filter casting = relief({.softness = .45 * scale, .depth = 3, .shine = .7});
    const Filter lift = castShadow({.offset = {.35 * scale, .55 * scale}, .softness = .4 * scale});
    return {
        fill(surface(area), ink).stroked(ink, .5 * scale, .8),
        laid(facing.ground).filtered(texture),
        laid(facing.mounts).filtered(casting).filtered(lift),
        laid(facing.details),
        fill(surface(area), plum).opacity(shade),
    };
}

Node walls(const Coffer& coffer, const Stance& stance) {
    const double middle = coffer.height / 2;
    Node upright;
    for (double side : {-1, 1})
        upright += faced(coffer.side, coffer.sideArea(),
                         stance.plane({side * coffer.width / 2, middle, 0}, {.z = side}, {.y = -1}),
                         stance.scale(), shadeAt(90 * side - stance.turn));
    upright += faced(coffer.front, coffer.frontArea(),
                     stance.plane({0, middle, -coffer.depth / 2}, {.x = 1}, {.y = -1}), stance.scale(),
                     shadeAt(-stance.turn));
    return upright;
}

Node solid(const Coffer& coffer, const Stance& stance) {
    // The drawing's lower edge points to the front. An eye below the lid sees it from behind, and
    // faced() then returns nothing.
    const Plane lid = stance.plane({.y = coffer.height}, {.x = 1}, {.z = -1});
    return {walls(coffer, stance), faced(coffer.top, coffer.topArea(), lid, stance.scale())};
}

Node portrait(const Coffer& coffer, double turn, double steepness) {
    constexpr double range = 480;
    const Stance stance{{{0, 0}, range, coffer.height + range * steepness}, {.z = range}, turn};
    const Rect bounds = outlineBounds(coffer, stance);
    // Centring comes first, since scaling works about the origin. The longer side of the outline
    // becomes 100.
    return solid(coffer, stance).at(bounds.centre() * -1).scaled(100 / std::max(bounds.width, bounds.height));
}

} // namespace level1::art
