// What the years have done to the house.
#include "art/level1/house/decay.h"

namespace level1::art::house {
namespace {

/// A torn tongue that fills a share of an area. Its root is tucked up behind the cornice.
Path tear(Random& random, Rect area, double share) {
    // Corners are shares of the area, with y = 0 on its top edge, so the root at y = -1 rises
    // above the area.
    constexpr Point tongue[] = {{0, 0}, {.5, -1}, {1, 0}, {.9, .45}, {.62, .6}, {.45, 1}, {.12, .62}};
    std::vector<Point> corners;
    // The share shrinks the shape about the middle of the top edge: at .68 the corner at x = 0
    // moves to .5 - .5 * .68 = .16, and the tip stops at .68 of the height.
    for (Point corner : tongue)
        corners.push_back(area.point(.5 + (corner.x - .5) * share, corner.y * share));
    return ragged(random, corners);
}

Node bareBricks(Random& random, const Plane& wall, Point topLeft) {
    Node bricks;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Steps of 21 by 8 leave joints of 1.4 and 1.2 where the dark hole shows through. Odd
            // rows shift by 10, about half a brick.
            const Rect brick{topLeft.x + column * 21 + row % 2 * 10 - 10, topLeft.y + row * 8, 19.6, 6.8};
            bricks += fill(wall(brick), tone("#8a5540", random.between(-.45, 0)));
        }
    }
    return bricks;
}

Node ivyLeaf(Colour colour) {
    return {
        shape("M0 -3 Q3 -7 7 -3 Q5 -1 6 2 Q2 3 0 9 Q-2 3 -6 2 Q-5 -1 -7 -3 Q-3 -7 0 -3Z",
              linear({{0, tone(colour, .22)}, {.5, colour}, {1, tone(colour, -.4)}}, {1, .5}), .3),
        line("M0 6 V-2 l4 -1 M0 -2 l-4 -1", "#d8e8b0", .4).opacity(.5),
    };
}

} // namespace

Node dampStains(Random& random) {
    Node stains;
    for (int index = 0; index < 26; ++index) {
        const Point centre = random.within({0, 40, stage.width, 90});
        stains += glow(centre, {random.between(14, 50), random.between(70, 190)}, "#2a2412", .45);
    }
    return stains;
}

Node fallenPlaster(Random& random, const Wall& wall, Rect area) {
    const Path plaster = wall.surface(tear(random, area, 1));
    const Path hole = wall.surface(tear(random, area, .68));
    // Clipped to the hole, the outline keeps just its inner half and reads as shade under the
    // broken edge.
    const Node brickwork{fill(hole, "#2a201c"), bareBricks(random, wall.surface, area.point(0, 0)),
                         line(hole, ink, 5).opacity(.5)};
    // The cornice in joinery is 9 + 2 + 8 + 2 + 4 = 25 deep, so this strip starts right below it
    // and cuts off the root of the tear.
    return Node{fill(plaster, "#7b7662").stroked("#b5b094", 1.4), brickwork.clipped(hole)}.clipped(
        wall.strip(wall.height - 25, 200));
}

/// The leaves alternate sides and shrink towards the tip.
Node vine(Random& random, Vine growth) {
    std::vector<Point> stem;
    Node foliage;
    for (int index = 0; index < growth.leaves; ++index) {
        const Point joint = growth.root + polar({9}, growth.heading) * index + random.within({-3, -2, 6, 4});
        const Colour green = tone("#5f8444", random.between(-.45, .15));
        // With 15 leaves the last one loses .5 * 14 / 15, about .47. With no leaves the loop never
        // runs, so nothing is divided by zero.
        const double size = random.between(.9, 1.25) - .5 * index / growth.leaves;
        foliage += ivyLeaf(green)
                       .scaled(size)
                       .rotated(random.spread(55))
                       .at(joint.x + (index % 2 ? -4 : 4), joint.y);
        stem.push_back(joint);
    }
    return {line(polyline(stem), "#2a2a16", 1.3), foliage};
}

Node cobweb(Random& random) {
    // Six spokes bound five gaps, so the thread loop stops at 5 and can read spoke + 1.
    constexpr double spokeAngles[] = {0, 17, 36, 54, 73, 90};
    Path spokes, threads;
    for (double angle : spokeAngles)
        spokes += segment({0, 0}, polar({105}, angle));
    for (double radius : {18, 31, 46, 60, 77, 95}) {
        for (int spoke = 0; spoke < 5; ++spoke) {
            const double from = spokeAngles[spoke], to = spokeAngles[spoke + 1];
            // The control point at .8 of the radius pulls a thread in towards the corner, so that
            // it sags between its spokes.
            if (random.chance(.85))
                threads.moveTo(polar({radius}, from))
                    .curveTo(polar({radius * .8}, (from + to) / 2), polar({radius}, to));
        }
    }
    return {line(spokes, "#e6ecf0", .6).opacity(.55), line(threads, "#e6ecf0", .5).opacity(.55)};
}

} // namespace level1::art::house
