// Furniture is drawn once, in centimetres. A room and its close-ups only look at it differently.
#pragma once

#include "art/kit/kit.h"

namespace kit {

/// A camera that may stand anywhere in the room.
struct Sight {
    Camera camera;
    /// Where the origin of what is being drawn lies, for the camera.
    Position origin{};

    /// The same sight, measuring from a piece's foot.
    Sight from(Position foot) const { return {camera, place(foot)}; }
    Position place(Position local) const {
        return {origin.x + local.x, origin.y + local.y, origin.z + local.z};
    }

    Point operator()(Position local) const { return camera(place(local)); }
    Placement at(Position local) const { return camera.at(place(local)); }
    /// Drawing units to a centimetre at a depth.
    double scale(double z) const { return camera.focalLength / (origin.z + z); }

    Plane plane(Position start, Position xAxis, Position yAxis) const {
        return camera.plane(place(start), xAxis, yAxis);
    }
    Plane level(double y) const { return plane({.y = y}, {.x = 1}, {.z = 1}); }
    Plane side(double x) const { return plane({.x = x}, {.z = 1}, {.y = -1}); }
    Plane front(double z) const { return plane({.z = z}, {.x = 1}, {.y = -1}); }

    /// The visible side and top or underside of a box.
    Node faces(Box box, Colour colour) const;
    /// Where an area of a facing wall lands on the stage.
    Rect onStage(Rect area, double z) const;
};

/// Stands a face-on drawing on the floor, on a shadow of the given radius.
Node standing(const Sight& sight, const Node& drawing, Position foot, double shadowRadius);

struct Framing {
    Position subject;
    Point onStage;
    /// Drawing units to a centimetre of the subject.
    double scale;
    /// Where the eye is, from the subject: to its right, above it and before it.
    double aside = 0, above = 0, distance = 150;
};

constexpr Sight closeOn(Framing shot) {
    const Camera camera{.vanishingPoint = shot.onStage + Point{shot.aside, -shot.above} * shot.scale,
                        .focalLength = shot.scale * shot.distance,
                        .eyeHeight = shot.subject.y + shot.above};
    return {camera, {.x = -shot.subject.x - shot.aside, .z = shot.distance - shot.subject.z}};
}

} // namespace kit
