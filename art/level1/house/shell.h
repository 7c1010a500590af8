// The walls, floors and ceilings of the house, in centimetres. Any camera may look at them.
#pragma once

#include "art/kit/kit.h"

namespace level1::art::house {

using namespace kit;

struct Wall {
    Plane surface;
    double start, end;
    double height = 335;

    /// A strip the length of the wall, hanging down from a height.
    Path strip(double top, double depth) const { return surface(Rect{start, -top, end - start, depth}); }
};

/// The motif is about 36 across and 50 tall, and repeats in a half drop.
Node wallpaper(const Wall& wall, Colour ground, const Node& motif);
Node damask(Colour colour);

struct Stripe {
    double depth, tone;
};

/// A moulding that runs the length of a wall, as light and dark stripes from the top down.
Node rail(const Wall& wall, double top, Colour wood, std::initializer_list<Stripe> stripes);

/// Panelling a metre high, with its dado and skirting, and the cornice above.
Node joinery(const Wall& wall, Colour wood);

/// Boards that run away from the eye, over an area in (x, z).
Node floorboards(Random& random, const Camera& camera, Rect area, Colour wood = "#7d593b");

struct Room {
    Camera camera;
    double halfWidth, height, backWall;
    /// Nothing nearer than this shows on the side walls or the ceiling.
    double nearest = 300;

    Wall left() const { return {camera.side(-halfWidth), nearest, backWall, height}; }
    Wall right() const { return {camera.side(halfWidth), nearest, backWall, height}; }
    Wall back() const { return {camera.front(backWall), -halfWidth, halfWidth, height}; }
    Rect floor() const { return {-halfWidth, 200, 2 * halfWidth, backWall - 200}; }
};

Node ceilingBeams(const Room& room, Colour wood);

/// Darkness gathers where surfaces meet.
Node cornerShade(const Room& room);

} // namespace level1::art::house
