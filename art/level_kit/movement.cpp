// Doors and lids that swing in perspective, and keys that turn in locks.
#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level_kit {

using namespace kit;

namespace {

Position operator+(Position from, Position offset) {
    return {from.x + offset.x, from.y + offset.y, from.z + offset.z};
}

Position operator*(Position offset, double factor) {
    return {offset.x * factor, offset.y * factor, offset.z * factor};
}

/// The right-angled triangle at a corner, with sides `across` and `down`, laid flat where its corners land.
Node facet(const Node& drawing, const Plane& surface, Point corner, double across, double down) {
    // The flat placement is read off the surface at three corners, so it is exact there and
    // approximate between them. Dividing by the signed side keeps the axes right when `across` and
    // `down` are negative, as for the second half of a cell.
    const Point landing = surface(corner);
    const Point xAxis = (surface(corner + Point{across, 0}) - landing) * (1 / across);
    const Point yAxis = (surface(corner + Point{0, down}) - landing) * (1 / down);
    const auto lapping = [&](double lap) {
        // Legs of 1 + 3 * lap carry all three sides outwards. With unit sides and a lap of .2 the
        // corner moves to (-.2, -.2), the legs are 1.6 long, and the slanted side moves from x + y
        // = 1 to x + y = 1.2.
        const Point start = corner - Point{across, down} * lap;
        return polygon(
            {start, start + Point{across * (1 + 3 * lap), 0}, start + Point{0, down * (1 + 3 * lap)}});
    };
    // Facets overlap, or hairlines would show between them. The opacity flattens the drawing before it is
    // cut, or its lower coats would bleed along the cut.
    const Node piece = drawing.clipped(lapping(.2)).opacity(.998).clipped(lapping(.04));
    return piece.at({xAxis, yAxis, landing - xAxis * corner.x - yAxis * corner.y});
}

/// Whether the eye sees the drawn side of a plane.
bool facesEye(const Plane& surface, Point near) {
    const Placement local = surface.at(near);
    // The determinant of the local axes is positive while the drawing is not mirrored. The margin
    // of .02 counts a plane seen almost edge-on as turned away.
    return local.xAxis.x * local.yAxis.y - local.xAxis.y * local.yAxis.x > .02;
}

struct Pose {
    Position origin, xAxis, yAxis;
    Position inwards; ///< From the outside to the inside.
};

Node slab(const Camera& camera, const Leaf& leaf, const Pose& pose, double shade) {
    const Plane outer = camera.plane(pose.origin, pose.xAxis, pose.yAxis);
    const Plane inner = camera.plane(pose.origin + pose.inwards * leaf.thickness, pose.xAxis, pose.yAxis);
    const Rect area = leaf.area;
    const Point corners[] = {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)};
    Node solid;
    for (int side : {0, 2, 1, 3}) {
        const Point from = corners[side], to = corners[(side + 1) % 4];
        solid += shape(polygon({outer(from), outer(to), inner(to), inner(from)}), face(leaf.edge));
    }
    const bool outsideShows = facesEye(outer, area.centre());
    const Plane& shown = outsideShows ? outer : inner;
    // When the outer plane is turned away but the inner one is not, as perspective allows near
    // edge-on, neither broad face is drawn and the edges alone remain.
    if (outsideShows || !facesEye(inner, area.centre())) {
        solid += projected(outsideShows ? leaf.outside : leaf.inside, area, shown);
        solid += fill(shown(area), plum).opacity(shade);
    }
    return solid;
}

} // namespace

double smooth(double share) {
    const double within = std::clamp(share, 0., 1.);
    return within * within * (3 - 2 * within);
}

Node projected(const Node& drawing, Rect area, const Plane& surface, int strips) {
    const Node repeat = stamp(drawing);
    const bool recedesAcross = std::abs(surface.xAxis.z) > 1e-6,
               recedesDown = std::abs(surface.yAxis.z) > 1e-6;
    // With no change of depth along either axis the projection is affine, so a single placement is
    // exact and no facets are needed.
    if (!recedesAcross && !recedesDown)
        return repeat.at(surface.at({0, 0})).clipped(surface(area));
    // Straight lines kink at every facet, by as much as the shape differs from a parallelogram.
    const double taper = distance(surface(area.point(0, 0)) + surface(area.point(1, 1)),
                                  surface(area.point(1, 0)) + surface(area.point(0, 1)));
    // Sums of opposite corners agree in a parallelogram, so `taper` is 0 there and one strip is
    // enough. With 8 strips a taper of 30 gives int(30 / 12) + 1 = 3.
    const int crosswise = std::clamp(int(taper / (1.5 * strips)) + 1, 1, strips);
    const int columns = recedesAcross ? strips : crosswise, rows = recedesDown ? strips : crosswise;
    const double width = area.width / columns, height = area.height / rows;
    Node facets;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const Point corner{area.x + cell % columns * width, area.y + cell / columns * height};
        facets += facet(repeat, surface, corner, width, height);
        facets += facet(repeat, surface, corner + Point{width, height}, -width, -height);
    }
    return facets.clipped(surface(area));
}

Node swungDoor(const Camera& camera, const Leaf& door, Position hinge, double degrees) {
    // A door hung on its right edge has negative x, so the angle changes sign too: at 30 degrees
    // both x = 80 and x = -80 get a depth of -40, towards the eye.
    const double turn = door.area.centre().x > 0 ? degrees : -degrees;
    const Pose pose{hinge, {cosine(turn), 0, -sine(turn)}, {.y = -1}, {sine(turn), 0, cosine(turn)}};
    return slab(camera, door, pose, .3 * std::abs(sine(degrees)));
}

Node keyInLock(const Node& key, double pushed, double degrees) {
    constexpr Point towardsEye{.46, .38};
    // At 0 the tip just reaches the keyhole. The clip below cuts off what passes x = 0, so at 1
    // the key shows 66 of its 100 units.
    const double hidden = 34 * pushed;
    const Node showing = stamp(key.at(hidden - 50, 0).clipped(Rect{-110, -60, 110, 120}));
    // The turn moves these two axes and leaves the key's length axis alone, so the key spins about
    // its own shaft. Four copies set along `thick`, from 1.05 to -1.05, give it body.
    const Point across = polar({1}, 90 + degrees), thick = polar({.7}, degrees);
    const Node shadow = line(segment({0, 0}, Point{.3, .66} * (92 - hidden)), black, 9).opacity(.4);
    Node solid = shadow.filtered(blur(4, 1));
    for (double layer : {1.5, .5, -.5, -1.5})
        solid += showing.at({towardsEye * -1, across, thick * layer});
    return solid;
}

void addKeyTurn(Symbol& clip, const View& view, const KeyTurn& turn) {
    const double size = 100 * turn.scale;
    const Rect reach{turn.keyhole.x - .25 * size, turn.keyhole.y - .25 * size, 1.1 * size, 1.1 * size};
    const auto posed = [&](double pushed, double degrees) {
        return view.sprite(keyInLock(turn.key, pushed, degrees).scaled(turn.scale).at(turn.keyhole), reach);
    };
    const int arrives = (turn.appears + turn.home) / 2;
    clip.add(posed(0, 0))
        .frames(turn.appears, arrives)
        .key(turn.appears, {.x = .3 * size, .y = .25 * size, .alpha = .4})
        .key(arrives, {.ease = Ease::QuadOut});
    // With appears 10, home 20 and turned 28, the key arrives on 15, slides in over 16 to 20,
    // turns over 21 to 27 and rests at 90 degrees from 28.
    const int sliding = turn.home - arrives, turning = turn.turned - turn.home - 1;
    clip.flipbook(arrives + 1, turn.home, std::min(sliding, 3),
                  [&](double share) { return posed(sliding > 1 ? .4 + .6 * share : 1, 0); });
    // The turn runs from 10 to 82 degrees because the frames on either side already show 0 and 90.
    clip.flipbook(turn.home + 1, turn.turned - 1, std::min(turning, 6),
                  [&](double share) { return posed(1, 10 + 72 * share); });
    clip.add(posed(1, 90)).frames(turn.turned, turn.until);
}

} // namespace level_kit
