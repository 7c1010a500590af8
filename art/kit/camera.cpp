// Projecting points, planes and boxes.
#include "art/kit/camera.h"

#include "art/kit/materials.h"

#include <sstream>
#include <stdexcept>

namespace kit {

// The axes carry no depth and the origin a depth of 1, so the division when projecting is by 1 at
// every point, and parallel lines stay parallel.
Plane Plane::oblique(Placement placement) {
    return {.xAxis = {placement.xAxis.x, placement.xAxis.y, 0},
            .yAxis = {placement.yAxis.x, placement.yAxis.y, 0},
            .origin = {placement.origin.x, placement.origin.y, 1}};
}

// Position and depth both grow evenly along the axes; the one division at the end brings in the
// perspective. The depth must not be zero.
Point Plane::operator()(Point point) const {
    const double depth = origin.z + point.x * xAxis.z + point.y * yAxis.z;
    return {(origin.x + point.x * xAxis.x + point.y * yAxis.x) / depth,
            (origin.y + point.x * xAxis.y + point.y * yAxis.y) / depth};
}

// Reads the outline's text back and projects end points and control points alike. Straight lines
// stay exact; curves under perspective are a close likeness, since a projected curve is not quite
// the curve through projected control points.
Path Plane::operator()(const Path& outline) const {
    std::istringstream source(outline.text());
    // Each call reads on from where the last one stopped. A command letter is expected before
    // every set of points, so a bare pair that continues an earlier command ends in the exception
    // below.
    const auto next = [&] {
        Point point;
        if (!(source >> point.x >> point.y))
            throw std::runtime_error("missing coordinates in " + outline.text());
        return (*this)(point);
    };
    Path projected;
    for (char command; source >> command;) {
        if (command == 'M') {
            projected.moveTo(next());
        } else if (command == 'L') {
            projected.lineTo(next());
        } else if (command == 'Q') {
            // The braces matter: they evaluate their items from left to right, while the arguments
            // of a call may be evaluated in any order, which could swap the points.
            const Point points[] = {next(), next()};
            projected.curveTo(points[0], points[1]);
        } else if (command == 'C') {
            const Point points[] = {next(), next(), next()};
            projected.curveTo(points[0], points[1], points[2]);
        } else if (command == 'Z') {
            projected.close();
        } else {
            throw std::runtime_error("a plane projects only M, L, Q, C and Z: " + outline.text());
        }
    }
    return projected;
}

// Measures how far the image moves for a step right and a step down, and uses those as flat axes.
// Perspective within the drawing is lost, which is why it should be small.
Placement Plane::at(Point point) const {
    const Plane& project = *this;
    const Point landing = project(point);
    return {.xAxis = project(point + rightwards) - landing,
            .yAxis = project(point + downwards) - landing,
            .origin = landing};
}

// Heights are measured down from the eye because y grows downwards on the stage. With an eye
// height of 150 and a focal length of 800, the position (100, 50, 400) lands 200 right of and 200
// below the vanishing point.
Point Camera::operator()(Position position) const {
    return vanishingPoint + Point{position.x, eyeHeight - position.y} * (focalLength / position.z);
}

Placement Camera::at(Position position) const {
    const double scale = focalLength / position.z;
    return {.xAxis = {scale, 0}, .yAxis = {0, scale}, .origin = (*this)(position)};
}

// Stores each vector already multiplied by its depth, so that Plane needs to divide only once. The
// eye height is taken from the origin alone, because the axes are directions and not places.
Plane Camera::plane(Position origin, Position xAxis, Position yAxis) const {
    const auto fromEye = [this](Position offset) -> Position {
        return {vanishingPoint.x * offset.z + focalLength * offset.x,
                vanishingPoint.y * offset.z - focalLength * offset.y, offset.z};
    };
    return {fromEye(xAxis), fromEye(yAxis), fromEye({origin.x, origin.y - eyeHeight, origin.z})};
}

Plane Camera::level(double y) const {
    return plane({.y = y}, {.x = 1}, {.z = 1});
}
Plane Camera::side(double x) const {
    return plane({.x = x}, {.z = 1}, {.y = -1});
}
Plane Camera::front(double z) const {
    return plane({.z = z}, {.x = 1}, {.y = -1});
}

Node Camera::recedingFaces(Box box, Colour colour) const {
    const double depth = box.back - box.front;
    const Rect flank{box.front, -box.top, depth, box.top - box.bottom};
    const Rect footprint{box.left, box.front, box.right - box.left, depth};
    Node faces;
    // A flank shows only if the whole box lies to one side of the eye, and then it is the one
    // nearer the middle: a box from 50 to 120 shows its side at 50. A box that straddles zero
    // shows neither.
    if (box.right < 0 || box.left > 0)
        faces += shape(side(box.right < 0 ? box.right : box.left)(flank), face(tone(colour, -.3)));
    // The top shows only from above and the underside only from below, so a box that spans the eye
    // height has neither.
    if (box.top < eyeHeight)
        faces += shape(level(box.top)(footprint), face(tone(colour, .12)));
    if (box.bottom > eyeHeight)
        faces += shape(level(box.bottom)(footprint), face(tone(colour, -.5)));
    return faces;
}

} // namespace kit
