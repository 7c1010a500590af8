/*
 * Builds solids from flat faces in room centimetres and paints them through the store's camera. A
 * section becomes a closed set of faces, which may then be turned as a whole. Drawing settles for
 * itself which way a face looks, drops those turned from the eye and paints the rest far to near.
 * Turning has to come before drawing, since drawing leaves flat stage shapes with no depth.
 */
#include "art/level2/store/solid.h"

#include <algorithm>
#include <cmath>

namespace level2::art::store {
namespace {

Position minus(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Position cross(Position a, Position b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dotOf(Position a, Position b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Position centreOf(const Face& face) {
    Position sum{};
    for (const Position& corner : face)
        sum = plus(sum, corner);
    return times(sum, 1.0 / double(face.size()));
}

/// Light falls from the shaft, above and to the left; the damp walls give back a little from the sides.
Colour shaded(Colour colour, Position normal) {
    const double length = std::sqrt(dotOf(normal, normal));
    // The floor under the length keeps a face of no area from dividing by zero; its normal stays
    // zero and the tone is a plain -.12.
    const Position n = times(normal, 1 / std::max(length, 1e-9));
    const double warm = dotOf(n, {-.35, .85, -.4});
    // A face looking straight up gets .28 * .85 - .12, about .12 lighter; one looking straight
    // down gets about .36 darker.
    return tone(colour, .28 * warm - .12);
}

} // namespace

Position plus(Position a, Position b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Position times(Position a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}

Position turned(Position point, Position pivot, char axis, double degrees) {
    const Position p = minus(point, pivot);
    const double c = cosine(degrees), s = sine(degrees);
    // Any axis but 'x' is taken as 'z'. Positive degrees about 'x' lift what is nearer than the
    // pivot; about 'z' they lift what is right of it.
    const Position r = axis == 'x' ? Position{p.x, p.y * c - p.z * s, p.y * s + p.z * c}
                                   : Position{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    return plus(r, pivot);
}

Solid prism(const Face& section, Position push, Colour colour) {
    Solid solid{{section}, colour};
    Face far;
    for (const Position& corner : section)
        far.push_back(plus(corner, push));
    solid.faces.push_back(far);
    for (std::size_t i = 0; i < section.size(); ++i) {
        // The remainder joins the last corner back to the first, so four corners give four sides
        // and, with the two ends, six faces.
        const std::size_t j = (i + 1) % section.size();
        solid.faces.push_back({section[i], section[j], far[j], far[i]});
    }
    return solid;
}

Solid cuboid(Box box, Colour colour) {
    return prism({{box.left, box.bottom, box.front},
                  {box.right, box.bottom, box.front},
                  {box.right, box.top, box.front},
                  {box.left, box.top, box.front}},
                 {0, 0, box.back - box.front}, colour);
}

Solid turnedSolid(Solid solid, Position pivot, char axis, double degrees) {
    for (Face& face : solid.faces)
        for (Position& corner : face)
            corner = turned(corner, pivot, axis, degrees);
    return solid;
}

Node draw(const Solid& solid) {
    const Position eye{0, camera.eyeHeight, 0};
    Position middle{};
    for (const Face& face : solid.faces)
        middle = plus(middle, centreOf(face));
    // The mean of the face centres stands for the inside of the solid, against which the normals
    // are set outward below.
    middle = times(middle, 1.0 / double(solid.faces.size()));
    std::vector<const Face*> order;
    for (const Face& face : solid.faces)
        order.push_back(&face);
    const auto away = [&](const Face* face) {
        const Position d = minus(centreOf(*face), eye);
        return dotOf(d, d);
    };
    std::sort(order.begin(), order.end(), [&](const Face* a, const Face* b) { return away(a) > away(b); });
    Node drawn;
    for (const Face* side : order) {
        // The first three corners give the normal, so a face needs at least three and they must
        // not lie in one line. Its sign depends on the winding, which differs between the faces
        // prism makes.
        Position normal = cross(minus((*side)[1], (*side)[0]), minus((*side)[2], (*side)[0]));
        if (dotOf(normal, minus(centreOf(*side), middle)) < 0)
            normal = times(normal, -1);
        // Faces turned from the eye are hidden by the rest.
        if (dotOf(normal, minus(centreOf(*side), eye)) > 0)
            continue;
        std::vector<Point> corners;
        for (const Position& corner : *side)
            corners.push_back(camera(corner));
        drawn += shape(polygon(corners), face(shaded(solid.colour, normal)), solid.edge);
    }
    return drawn;
}

Node onFront(const Node& drawing, Position origin) {
    return drawing.at(camera.at(origin));
}

} // namespace level2::art::store
