// The yard's measures: where a place along the gatehouse front lands, its faces, and the sun's shadows.
#include "art/level2/forecourt/forecourt.h"

#include <algorithm>
#include <cmath>

namespace level2::art::forecourt {
namespace {

const Position along{cosine(slant), 0, sine(slant)};
/// Out of the front's face, towards the eye.
const Position outwards{sine(slant), 0, -cosine(slant)};

// The sun's travel, in yard measures per centimetre of fall: it comes low from the left and a little from
// behind the eye, so shadows run right along the front and in towards it.
constexpr double sunAlong = 1.55, sunOut = -.72;

Position add(Position a, Position b, double times) {
    return {a.x + b.x * times, a.y + b.y * times, a.z + b.z * times};
}

double dot(Position a, Position b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

Position yard(double a, double height, double out) {
    return add(add({frontCorner.x, height, frontCorner.z}, along, a), outwards, out);
}

Point seen(double a, double height, double out) {
    return camera(yard(a, height, out));
}

Plane frontFace(double out) {
    return camera.plane(yard(0, 0, out), along, {0, -1, 0});
}

Plane yardLevel(double height) {
    return camera.plane(yard(0, height, 0), along, outwards);
}

Plane crossFace(double a) {
    return camera.plane(yard(a, 0, 0), outwards, {0, -1, 0});
}

Node solid(Block b, const BlockPaint& paint, double edge) {
    const auto at = [](double a, double h, double o) { return seen(a, h, o); };
    const Position eye{0, camera.eyeHeight, 0};
    const auto facing = [&](Position centre, Position normal) {
        return dot({eye.x - centre.x, eye.y - centre.y, eye.z - centre.z}, normal) > 0;
    };
    const double midH = (b.bottom + b.top) / 2, midO = (b.back + b.front) / 2;
    Node faces;
    if (facing(yard(b.left, midH, midO), add({}, along, -1)))
        faces += shape(polygon({at(b.left, b.bottom, b.back), at(b.left, b.top, b.back),
                                at(b.left, b.top, b.front), at(b.left, b.bottom, b.front)}),
                       paint.ends, edge);
    if (facing(yard(b.right, midH, midO), along))
        faces += shape(polygon({at(b.right, b.bottom, b.back), at(b.right, b.top, b.back),
                                at(b.right, b.top, b.front), at(b.right, b.bottom, b.front)}),
                       paint.ends, edge);
    if (camera.eyeHeight > b.top)
        faces += shape(polygon({at(b.left, b.top, b.back), at(b.right, b.top, b.back),
                                at(b.right, b.top, b.front), at(b.left, b.top, b.front)}),
                       paint.top, edge);
    else
        faces += shape(polygon({at(b.left, b.bottom, b.back), at(b.right, b.bottom, b.back),
                                at(b.right, b.bottom, b.front), at(b.left, b.bottom, b.front)}),
                       paint.top, edge);
    faces += shape(polygon({at(b.left, b.bottom, b.front), at(b.left, b.top, b.front),
                            at(b.right, b.top, b.front), at(b.right, b.bottom, b.front)}),
                   paint.front, edge);
    return faces;
}

Point shadowOnGround(Position p) {
    return seen(p.x + p.y * sunAlong, 0, p.z + p.y * sunOut);
}

Path groundShadow(Block b) {
    std::vector<Point> hull;
    for (double a : {b.left, b.right})
        for (double o : {b.back, b.front}) {
            hull.push_back(seen(a, 0, o));
            hull.push_back(shadowOnGround({a, b.top, o}));
        }
    // A rough hull: the footprint and its thrown copy, sorted round their middle.
    Point middle{};
    for (Point p : hull)
        middle = middle + p * (1.0 / hull.size());
    std::sort(hull.begin(), hull.end(), [&](Point p, Point q) {
        return std::atan2(p.y - middle.y, p.x - middle.x) < std::atan2(q.y - middle.y, q.x - middle.x);
    });
    return polygon(hull);
}

Position shadowOnFront(double a, double height, double out) {
    const double fall = out / -sunOut;
    return {a + fall * sunAlong, height - fall, 0};
}

} // namespace level2::art::forecourt
