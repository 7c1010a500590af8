// Trees, grass, masonry and lamps for the outdoor pictures. Standing things have their foot at the origin.
#pragma once

#include "art/shell/night_sky.h"

namespace menu_art {

struct Limb {
    Point base;
    double heading = -90, length = 60, thickness = 10;
};

/// A leafless limb with all its forks and twigs.
Path bareTree(Random& random, Limb limb);
Path fir(Random& random, Point foot, double height);
/// A mound of leaves, lighter on top.
Node foliage(Random& random, Point centre, Radii size, Colour colour);
/// Tufts scattered over an area.
Path grass(Random& random, Rect area, int tufts, double height);

/// The corners of a wall or a roof.
struct Quad {
    Point topLeft, topRight, bottomRight, bottomLeft;

    Point point(double across, double down) const;
    Path outline() const { return polygon({topLeft, topRight, bottomRight, bottomLeft}); }
};

Quad corners(Rect area);

/// Stones or slates of about the given size in staggered rows, no two of quite the same shade.
Node coursed(Random& random, const Quad& surface, Radii stone, Colour colour);

struct Ridge {
    double y, swell, treeHeight;
    Colour colour;
};

/// A line of hills across the stage, hazier towards its foot.
Node woodedRidge(Random& random, Ridge ridge);

inline constexpr double pierHeight = 168;
/// A gatepost. `warmth` is how much lamplight falls on it.
Node pier(Random& random, double warmth);
/// Spear-headed bars standing on the bottom edge of the picture, with their tips along a course.
Node railing(Point from, Point to, int bars, double arch);

/// A burning lantern, 44 units tall, without its halo.
Node lantern();
Node firefly();
Node fireflies(Random random, Rect area, int count);
/// The warm air round a lamp or a lit window.
Node halo(Point centre, double radius, double strength = 1);

} // namespace menu_art
