// The bedroom's rose-papered walls, its plaster ceiling, its parquet and its rug.
#include "art/level1/bedroom/plan.h"
#include "art/level1/house/decay.h"

#include <algorithm>

namespace level1::art::bedroom {
namespace {

using house::Wall;

// Draws the surfaces that enclose the bedroom, and its rug. shell() assembles the whole room from
// ceiling, three walls, decay, floor and corner shade, while wallBehind() gives close-ups just the
// back wall and the floor, seen from their own sight. Both use the same paper, joinery and
// parquet, so a change to one of these shows in the room and in the close-ups. On walls, heights
// above the floor are negative; on the floor, the second coordinate is depth and grows away from
// the eye.
constexpr Colour paperGround = "#745464";
constexpr Colour paintwork = "#958474";
// The depth at which the side walls and their floor shadows begin, on the viewer's side.
constexpr double nearest = 330;

Node roseTrellis() {
    // One side of the lattice: the curve leaves the top at -27, swings out to 20 at mid-height and
    // returns to the middle at 27.
    const Path ogee = "M0 -27 C1 -13 19 -14 20 0 C19 14 1 13 0 27";
    const Colour thread = tone(paperGround, .26);
    return {line(ogee, thread, 1.7), line(ogee, tone(paperGround, -.14), .8), dot({0, -27}, 1.5, thread),
            posy(mix(paperGround, "#f0b0a8", .5), mix(paperGround, "#8fa888", .55)).scaled(.8)};
}

Node paperedWall(const Wall& wall) {
    return {house::wallpaper(wall, paperGround, roseTrellis()), house::joinery(wall, paintwork)};
}

// Takes the sight as a parameter so that a close-up can have the same wall from its own viewpoint.
Wall back(const Sight& room) {
    return {room.front(backWall), leftWall, rightWall};
}

/// Plaster garlands under the cornice.
Node frieze(const Wall& wall) {
    Node band{fill(wall.strip(312, 24), tone(paintwork, -.25)),
              house::rail(wall, 289, paintwork, {{1.5, .3}, {2.5, -.1}, {2, -.7}})};
    const Node swag =
        stamp({line("M0 0 Q20 22 40 0", tone(paintwork, .25), 3.2).dotted(3),
               dot({}, 3.4, ball(tone(paintwork, .2))), line("M0 5 v9", paintwork, 2).dotted(3)});
    // A swag is 40 wide and they are set 40 apart, so their ends meet. The clip below cuts off
    // what would run past the end of the wall.
    for (double along : steps(wall.start, wall.end, 40))
        band += swag.at(wall.surface.at({along, -306}));
    return band.clipped(wall.strip(ceilingHeight, 60));
}

Node ceiling() {
    const Plane plaster = roomSight.level(ceilingHeight);
    const Rect whole{leftWall, 200, rightWall - leftWall, backWall - 200};
    Node coffers = rect(stage, "#6a5c60");
    // A coffer is 128 wide and starts 10 into its 148 step, which leaves 20 between neighbours.
    // Stopping 148 short of the right wall keeps the last one inside the room.
    for (double x : steps(whole.x, whole.right() - 148, 148))
        coffers += panel({x + 10, 440, 128, 100}, "#7a6c6c", 5, plaster);
    return coffers;
}

/// Blocks laid in chevrons.
Node parquet(const Sight& room) {
    constexpr double run = 37, width = 15;
    // With an origin.z of -170 or more the floor starts at 240; an origin.z of -300 moves the
    // start to 370.
    const double near = std::max(240., 70 - room.origin.z); // Nothing behind the eye can be drawn.
    Random random("parquet");
    Node blocks;
    for (int column = 0; leftWall + column * run < rightWall; ++column) {
        // Neighbouring columns slope opposite ways. Starting half the rise back makes them meet:
        // an even column runs from z + 15 to z - 15, and the odd one beside it from z - 15 to z +
        // 15.
        const double rise = column % 2 ? 30 : -30;
        for (double z : steps(near, backWall + 45, width)) {
            const Point start{leftWall + column * run, z - rise / 2}, along{run, rise}, over{0, width};
            // Odd columns are darker by .1, which keeps the chevrons readable through the random
            // variation.
            const Colour wood = tone("#86603c", random.between(-.2, .08) - column % 2 * .1);
            const Path outline = polygon({start, start + along, start + along + over, start + over});
            blocks += fill(room.level(0)(outline), wood).stroked(ink, .9, .8);
            const Point streak = start + over * random.between(.2, .8);
            blocks += line(room.level(0)(segment(streak, streak + along)), ink, .7).opacity(.2);
        }
    }
    // The blocks overrun the back wall and may pass the right one, so the floor is trimmed to its
    // rectangle.
    return blocks.clipped(room.level(0)(Rect{leftWall, near, rightWall - leftWall, backWall - near}));
}

Node cornerShade() {
    // A strip as high as the ceiling covers the wall down to the floor, so its outline follows the
    // corners of the room. The loop adds the foot of both side walls.
    Path corners = back(roomSight).strip(ceilingHeight, ceilingHeight);
    for (double x : {leftWall, rightWall})
        corners += roomSight.level(0)(segment({x, nearest}, {x, backWall}));
    return line(corners, black, 24).opacity(.5).filtered(blur(11, .1));
}

} // namespace

Node shell() {
    Random random("bedroom shell");
    const Wall left{roomSight.side(leftWall), nearest, backWall};
    const Wall right{roomSight.side(rightWall), nearest, backWall};
    Node room = ceiling();
    for (const Wall& wall : {left, right, back(roomSight)})
        room += Node{paperedWall(wall), frieze(wall)};
    // The parquet comes after the stains and fallen plaster, and the corner shade last, so that it
    // darkens walls and floor alike.
    room +=
        Node{house::dampStains(random).opacity(.7),
             house::fallenPlaster(random, back(roomSight), {288, -320, 104, 92}),
             house::fallenPlaster(random, left, {430, -322, 125, 100}), parquet(roomSight), cornerShade()};
    return room.filtered(grain({.frequency = {.09, .03}, .strength = .2, .octaves = 2}));
}

Node wallBehind(const Sight& room) {
    Wall wall = back(room);
    // Any other distance would shift the pattern against the one in the room.
    wall.start -= 280; // Whole repeats of both paper and panelling.
    return {paperedWall(wall), parquet(room)};
}

Node rug(const Sight& room) {
    constexpr Point centre{30, 372};
    constexpr Radii size{235, 86};
    const Plane floor = room.level(0);
    // Depth shrinks by .8 of the inset: 20 turns 235 by 86 into 215 by 70.
    const auto inset = [&](double by) { return Radii{size.x - by, size.y - by * .8}; };
    const auto field = [&](double by, Colour colour) { return fill(floor(ring(centre, inset(by))), colour); };
    // Runs from the largest oval to the smallest, so a rim of each remains as a border. The first,
    // at -3, is larger than the rug and forms its dark edge.
    Node weaving{field(-3, ink).opacity(.5), field(0, "#a08a62"),  field(3, "#4a2838"), field(7, "#8c7c66"),
                 field(33, "#4a2838"),       field(36, "#a08a62"), field(38, "#34485a")};
    const Node bunch = stamp(posy("#a05058", "#4c6248"));
    // Ending at 359 avoids a second bunch on top of the first, and gives 30. Their inset of 20 is
    // the middle of the band between 7 and 33.
    for (double angle : steps(0, 359, 12))
        weaving += bunch.scaled(1.05, -.95).at(floor.at(centre + polar(inset(20), angle)));
    for (double angle : steps(0, 359, 15))
        weaving += blossom("#7c7c70").scaled(.7, .5).at(floor.at(centre + polar(inset(56), angle)));
    // A thin coat over the finished weaving dulls ground and flowers together.
    weaving += field(0, "#4a3c38").opacity(.25);
    return weaving.filtered(grain({.frequency = {.4, .9}, .strength = .35, .octaves = 1}));
}

} // namespace level1::art::bedroom
