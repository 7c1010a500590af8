// One-point perspective, in centimetres: x right, y up from the floor, z away from the eye.
#pragma once

#include "art/kit/svg.h"

namespace kit {

struct Position {
    double x = 0, y = 0, z = 0;
};

/// A surface that flat drawings are projected on to. The default one leaves them as they are.
struct Plane {
    // Each is a stage point multiplied by its depth, with that depth in z.
    Position xAxis = {1, 0, 0}, yAxis = {0, 1, 0}, origin = {0, 0, 1};

    /// A surface seen without perspective, as on an inventory icon.
    static Plane oblique(Placement placement);

    Point operator()(Point point) const;
    /// The outline may use only the absolute commands M, L, Q, C and Z.
    Path operator()(const Path& outline) const;
    /// Lays a small drawing on the surface.
    Placement at(Point point) const;
};

struct Box {
    double left, right, bottom, top, front, back;
};

struct Camera {
    Point vanishingPoint;
    double focalLength;
    double eyeHeight;

    Point operator()(Position position) const;
    /// Stands a face-on drawing here. Its origin is its foot, so up is negative.
    Placement at(Position position) const;

    Plane plane(Position origin, Position xAxis, Position yAxis) const;
    /// A floor or table top, drawn in (x, z).
    Plane level(double y) const;
    /// A side wall, drawn in (z, -height).
    Plane side(double x) const;
    /// A facing wall, drawn in (x, -height).
    Plane front(double z) const;

    /// The visible side and top or underside of a box. Draw its front with at().
    Node recedingFaces(Box box, Colour colour) const;
};

} // namespace kit
