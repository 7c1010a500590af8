// Small solids drawn in true perspective: each face shaded by how it turns to the light, far faces first.
#pragma once

#include "art/level2/store/store.h"

namespace level2::art::store {

using Face = std::vector<Position>;

struct Solid {
    std::vector<Face> faces;
    Colour colour;
    /// Where the damp green light comes from, beside the warm one from above.
    double edge = .6;
};

Position plus(Position a, Position b);
Position times(Position a, double factor);
/// Turned about an axis through `pivot`: 'x' tips forward and back, 'z' leans left and right.
Position turned(Position point, Position pivot, char axis, double degrees);

/// A section pushed along a direction: its two ends and the sides between them.
Solid prism(const Face& section, Position push, Colour colour);
Solid cuboid(Box box, Colour colour);
/// Each face of the solid turned the same way.
Solid turnedSolid(Solid solid, Position pivot, char axis, double degrees);
Node draw(const Solid& solid);

/// A face-on drawing in centimetres laid on a face of a cuboid that faces the eye.
Node onFront(const Node& drawing, Position origin);

} // namespace level2::art::store
