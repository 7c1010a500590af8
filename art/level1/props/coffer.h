// A box with a flat drawing on each face, which can be seen from any side.
#pragma once

#include "art/kit/kit.h"

namespace level1::art {

/// Centred on the origin and free of filters. The mounts are flat silhouettes that become cast metal.
struct Facing {
    kit::Node ground, mounts{}, details{};
    kit::Radii grain{.06, 1.3}; ///< Of lying wood, unless told otherwise.
};

struct Coffer {
    double width, height, depth;
    Facing front, side, top;

    kit::Rect frontArea() const { return {-width / 2, -height / 2, width, height}; }
    kit::Rect sideArea() const { return {-depth / 2, -height / 2, depth, height}; }
    kit::Rect topArea() const { return {-width / 2, -depth / 2, width, depth}; }
};

/// Where a coffer stands. Its own axes start at the middle of its base: x right, y up, z to the back.
struct Stance {
    kit::Camera camera;
    kit::Position foot;
    double turn = 0; ///< Degrees; a positive turn shows the right side.

    kit::Point operator()(kit::Position own) const;
    kit::Plane plane(kit::Position centre, kit::Position across, kit::Position down) const;
    /// Drawing units for each of the coffer's own.
    double scale() const { return camera.focalLength / foot.z; }
};

/// Whether the eye sees the drawn side of a surface.
bool facesEye(const kit::Plane& surface);

/// One face on a surface, darkened by `shade` (0 to 1); nothing if it is turned away.
kit::Node faced(const Facing& facing, kit::Rect area, const kit::Plane& surface, double scale,
                double shade = 0);

kit::Node walls(const Coffer& coffer, const Stance& stance);
kit::Node solid(const Coffer& coffer, const Stance& stance);

/// Seen a little from above and fitted into 100 units round the origin.
kit::Node portrait(const Coffer& coffer, double turn, double steepness = .4);

} // namespace level1::art
