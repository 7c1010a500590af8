// The walls, floors and ceilings of the house.
#include "art/level1/house/shell.h"

#include <algorithm>

namespace level1::art::house {
namespace {

constexpr double boardWidth = 20;

/// The grain is drawn as lines, so that it follows the perspective.
Node floorboard(Random& random, const Plane& floor, Rect board, Colour colour) {
    const Path wornEdge = segment({board.x + 1, board.y}, {board.x + 1, board.bottom()});
    Node wood{
        fill(floor(board), tone(colour, random.between(-.28, .08))).stroked(ink, 1.2),
        line(floor(wornEdge), paper, .8).opacity(.22),
    };
    for (int index = 0; index < 5; ++index) {
        const double x = board.x + random.between(2, 18);
        const Point bend{x + random.spread(3), board.centre().y};
        const Path streak = Path(Point{x, board.y}).curveTo(bend, {x, board.bottom()});
        wood += line(floor(streak), ink, random.between(.4, 1.1)).opacity(.2);
    }
    return wood;
}

} // namespace

Node damask(Colour colour) {
    return {leaf(colour), mirrored(curl(colour).scaled(.55).rotated(-58).at(1, 17))};
}

Node wallpaper(const Wall& wall, Colour ground, const Node& motif) {
    const Node repeat = stamp(motif);
    const Path outline = wall.strip(wall.height, wall.height);
    Node hanging = fill(outline, ground);
    for (double along : steps(wall.start, wall.end + 19, 40))
        for (int row = 0; 112 + row * 27 < wall.height; ++row)
            hanging += repeat.at(wall.surface.at({along + row % 2 * 20, -112.0 - row * 27}));
    return hanging.clipped(outline);
}

Node rail(const Wall& wall, double top, Colour wood, std::initializer_list<Stripe> stripes) {
    Node courses;
    for (const Stripe& stripe : stripes) {
        courses += fill(wall.strip(top, stripe.depth), tone(wood, stripe.tone));
        top -= stripe.depth;
    }
    return courses;
}

Node joinery(const Wall& wall, Colour wood) {
    Node wainscot = fill(wall.strip(100, 100), tone(wood, -.1));
    for (double along : steps(wall.start, wall.end - 41, 56))
        wainscot += panel({along + 5, -88, 46, 64}, wood, 2.4, wall.surface);
    const Node cornice = rail(wall, wall.height, wood, {{9, -.1}, {2, .3}, {8, -.3}, {2, .2}, {4, -.7}});
    const Node dado = rail(wall, 104, wood, {{1, .45}, {2, .2}, {4, -.05}, {1, -.3}, {3, -.65}});
    const Node skirting = rail(wall, 18, wood, {{1, .3}, {2, 0}, {1, -.6}, {14, -.3}});
    return {wainscot, cornice, dado, skirting};
}

Node floorboards(Random& random, const Camera& camera, Rect area, Colour wood) {
    Node boards;
    for (double x : steps(area.x, area.right() - boardWidth, boardWidth)) {
        double length = random.between(20, 150);
        for (double near = area.y; near < area.bottom(); near += length, length = random.between(110, 190))
            boards += floorboard(random, camera.level(0),
                                 {x, near, boardWidth, std::min(length, area.bottom() - near)}, wood);
    }
    return boards;
}

Node ceilingBeams(const Room& room, Colour wood) {
    Node beams;
    for (double share : {-.75, -.38, 0., .38, .75}) {
        const double x = share * room.halfWidth;
        beams += room.camera.recedingFaces(
            {x - 9, x + 9, room.height - 16, room.height, room.nearest, room.backWall}, wood);
    }
    return beams;
}

Node cornerShade(const Room& room) {
    Path corners = room.back().strip(room.height, room.height);
    for (double x : {-room.halfWidth, room.halfWidth})
        corners += room.camera.level(0)(segment({x, room.nearest - 10}, {x, room.backWall}));
    return line(corners, black, 26).opacity(.55).filtered(blur(12, .1));
}

} // namespace level1::art::house
