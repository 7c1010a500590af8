// The walls, floors and ceilings of the house.
#include "art/level1/house/shell.h"

#include <algorithm>

namespace level1::art::house {
namespace {

// The grain in floorboard starts 2 to 18 across a board, so those numbers must change with this
// width.
constexpr double boardWidth = 20;

/// The grain is drawn as lines, so that it follows the perspective.
Node floorboard(Random& random, const Plane& floor, Rect board, Colour colour) {
    // The edge is laid out flat, one unit in from the side, and goes through the floor plane when
    // it is drawn.
    const Path wornEdge = segment({board.x + 1, board.y}, {board.x + 1, board.bottom()});
    Node wood{
        fill(floor(board), tone(colour, random.between(-.28, .08))).stroked(ink, 1.2),
        line(floor(wornEdge), paper, .8).opacity(.22),
    };
    for (int index = 0; index < 5; ++index) {
        const double x = board.x + random.between(2, 18);
        // One control point bends the whole streak. Moving it by 3 moves the curve by 1.5 at its
        // middle, so a streak that starts 2 from the edge stays on its board.
        const Point bend{x + random.spread(3), board.centre().y};
        const Path streak = Path(Point{x, board.y}).curveTo(bend, {x, board.bottom()});
        wood += line(floor(streak), ink, random.between(.4, 1.1)).opacity(.2);
    }
    return wood;
}

} // namespace

/// A split pomegranate showing its seeds, on a stem between two leaves, in an ogee of scrolling leafage.
Node damask(Colour colour) {
    const Path fruit =
        "M0 -6 C5 -6.4 8 -2 7.4 3 C6.8 7.6 3 9.4 0 9.4 C-3 9.4 -6.8 7.6 -7.4 3 C-8 -2 -5 -6.4 0 -6Z";
    const Path crown = "M-2.6 -5.6 L-4.2 -10.4 L-1.4 -7.8 L0 -11.6 L1.4 -7.8 L4.2 -10.4 L2.6 -5.6Z";
    const Path split = "M0 -3.4 C3.4 -2 4.4 2 3.6 5 C2.6 7 -2.6 7 -3.6 5 C-4.4 2 -3.4 -2 0 -3.4Z";
    Node seeds;
    for (Point seed : {Point{0, -1}, {-1.8, 1.4}, {1.8, 1.4}, {0, 2.6}, {-1.6, 4.4}, {1.6, 4.4}, {0, 5.6}})
        seeds += dot(seed, .75, colour);
    // Only the right half is drawn, about x = 0; mirrored supplies the other side. The foot of the
    // stem reaches to -.4, so the two halves overlap there and leave no gap.
    const Node half{
        fill("M0.6 9.4 C1.4 12 1 15 -.4 17.4 L.4 17.4 C2 15 2.4 12 1.4 9.4Z", colour),
        fill("M1 12.6 C4 10 9 10.4 12 13.6 C9 16.4 4 16 1 12.6Z", colour),
        line("M0 -14 C5 -13 12 -9 13.6 -1 C15 6 11 12 14.6 17 M13.6 -1 C16.6 -3 18 -6 16.4 -8.6 "
             "C15 -10.4 12.8 -9 13.8 -7.4",
             colour, 1.1),
    };
    // Everything shares one colour, so the split is darkened first and the seeds are laid over it
    // to stand out.
    return {fill(fruit, colour), fill(crown, colour), fill(split, tone(colour, -.45)), seeds.opacity(.9),
            mirrored(half)};
}

Node wallpaper(const Wall& wall, Colour ground, const Node& motif) {
    const Node repeat = stamp(motif);
    const Path outline = wall.strip(wall.height, wall.height);
    Node hanging = fill(outline, ground);
    // Odd rows shift by 20, half the spacing of 40, and motifs in one column are 2 * 27 = 54
    // apart, enough for a height of 50. The rows start at 112, just above the panelling; on a wall
    // 335 high the last is at 112 + 8 * 27 = 328. Motifs that overhang the wall are cut by the
    // clip.
    for (double along : steps(wall.start, wall.end + 19, 40))
        for (int row = 0; 112 + row * 27 < wall.height; ++row)
            hanging += repeat.at(wall.surface.at({along + row % 2 * 20, -112.0 - row * 27}));
    return hanging.clipped(outline);
}

Node rail(const Wall& wall, double top, Colour wood, std::initializer_list<Stripe> stripes) {
    Node courses;
    for (const Stripe& stripe : stripes) {
        // Each stripe starts where the one before ended, so the depths add up: a rail from 104
        // with depths 1, 2, 4, 1 and 3 ends at 93.
        courses += fill(wall.strip(top, stripe.depth), tone(wood, stripe.tone));
        top -= stripe.depth;
    }
    return courses;
}

Node joinery(const Wall& wall, Colour wood) {
    Node wainscot = fill(wall.strip(100, 100), tone(wood, -.1));
    // A panel 46 wide with 5 on either side makes the step of 56. It spans heights 24 to 88,
    // between the skirting's top at 18 and the dado's lower edge at 93.
    for (double along : steps(wall.start, wall.end - 41, 56))
        wainscot += panel({along + 5, -88, 46, 64}, wood, 2.4, wall.surface);
    // The depths add up to 25, and fallenPlaster counts on that figure to hang its tear from the
    // lower edge.
    const Node cornice = rail(wall, wall.height, wood, {{9, -.1}, {2, .3}, {8, -.3}, {2, .2}, {4, -.7}});
    const Node dado = rail(wall, 104, wood, {{1, .45}, {2, .2}, {4, -.05}, {1, -.3}, {3, -.65}});
    // The depths add up to 18, so the skirting ends exactly at the floor.
    const Node skirting = rail(wall, 18, wood, {{1, .3}, {2, 0}, {1, -.6}, {14, -.3}});
    return {wainscot, cornice, dado, skirting};
}

Node floorboards(Random& random, const Camera& camera, Rect area, Colour wood) {
    Node boards;
    for (double x : steps(area.x, area.right() - boardWidth, boardWidth)) {
        // A random first length staggers the joints between neighbouring rows of boards.
        double length = random.between(20, 150);
        // The step adds the old length before drawing a new one; the other way round, boards would
        // overlap or leave gaps. The last board is cut to end at the area's edge.
        for (double near = area.y; near < area.bottom(); near += length, length = random.between(110, 190))
            boards += floorboard(random, camera.level(0),
                                 {x, near, boardWidth, std::min(length, area.bottom() - near)}, wood);
    }
    return boards;
}

Node ceilingBeams(const Room& room, Colour wood) {
    Node beams;
    for (double share : {-.75, -.38, 0., .38, .75}) {
        // With a half width of 200, the beams stand at -150, -76, 0, 76 and 150. Each is 18 wide
        // and hangs 16 below the ceiling.
        const double x = share * room.halfWidth;
        beams += room.camera.recedingFaces(
            {x - 9, x + 9, room.height - 16, room.height, room.nearest, room.backWall}, wood);
    }
    return beams;
}

Node cornerShade(const Room& room) {
    // The outline of the back wall gives four of the edges; the loop adds the two where the side
    // walls meet the floor. The path is stroked, not filled, so the shade stays along the edges.
    Path corners = room.back().strip(room.height, room.height);
    for (double x : {-room.halfWidth, room.halfWidth})
        corners += room.camera.level(0)(segment({x, room.nearest - 10}, {x, room.backWall}));
    return line(corners, black, 26).opacity(.55).filtered(blur(12, .1));
}

} // namespace level1::art::house
