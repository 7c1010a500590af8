// Movements that a pose cannot make: doors and lids that swing in perspective, and keys that turn in locks.
#pragma once

#include "art/level_kit/view.h"

namespace level_kit {

/// Slow, fast, slow: for the share that a flipbook hands out.
double smooth(double share);

/// Lays any drawing on a plane in true perspective, cut to an area of it. The drawing is repeated for each
/// facet, so filter the result, not the drawing.
kit::Node projected(const kit::Node& drawing, kit::Rect area, const kit::Plane& surface, int strips = 8);

/// A slab on hinges: a door or a lid.
struct Leaf {
    /// In centimetres, with the hinge along x = 0 for a door and along y = 0 for a lid.
    kit::Rect area;
    double thickness;
    kit::Node outside, inside;
    kit::Colour edge;
};

/// A door that faces the eye when shut. `hinge` is where the origin of its area lies; up is negative. An area
/// left of x = 0 hangs on its right edge. Positive degrees open it towards the eye, negative ones away.
kit::Node swungDoor(const kit::Camera& camera, const Leaf& door, kit::Position hinge, double degrees);

struct KeyTurn {
    /// Lying level with its bow on the left, 100 units long.
    kit::Node key;
    kit::Point keyhole;
    double scale = 2;
    /// It comes into view, is home and starts to turn, and has made its quarter turn.
    int appears, home, turned;
    /// The last frame that shows it.
    int until;
};

/// A key that points into a keyhole at the origin, pushed in (0 to 1) and turned clockwise.
kit::Node keyInLock(const kit::Node& key, double pushed, double degrees);

/// The key comes up to the lock, slides in and turns.
void addKeyTurn(kit::Symbol& clip, const View& view, const KeyTurn& turn);

} // namespace level_kit
