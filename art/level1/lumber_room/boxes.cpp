// The four boxes on and under the old workbench, and their close-up (a17).
#include "art/level1/lumber_room/attic.h"
#include "art/level1/props/things.h"

namespace level1::art::attic {
namespace {

// Draws the workbench and the boxes stored on and under it, and builds their close-up. buildOf
// pairs each box with a full-size coffer and a scale; drawings and touch areas both work from that
// pair, so they agree in size. The close-up paints the bench into its backdrop and lays each box
// over it as a separate child, which is why boxAtBench has to cut away whatever the bench would
// hide.
constexpr Colour beech = "#7c5834";
// Measured from the bench's foot: x runs from -96 to 96, z from 0 at the front to 56 at the back.
// The legs rise to 74 and the slab starts at 73, so the slab, painted later, covers their tops
// without a gap.
constexpr double benchHeight = 82, benchHalf = 96, benchDepth = 56;

struct Build {
    Coffer (*coffer)();
    double scale;
};

Build buildOf(Item box) {
    // The index is the distance from TinyBox, so the table must keep the order of the four
    // consecutive items: TinyBox itself gets the strongbox at .33, the third after it the trunk at
    // 1.02. No other item may be passed in.
    constexpr Build builds[] = {
        {things::strongbox, .33}, {things::chest, .53}, {things::crate, .76}, {things::trunk, 1.02}};
    return builds[box - TinyBox];
}

Node tools() {
    const Node gluePot{line("M-6 -10 C-7 -21 7 -21 6 -10", iron, .7), line("M0 -10 L5 -22", beech, 1.2),
                       lathed({{4.6, 0}, {7, 4}, {6.4, 9}, {5.4, 10}, {6.6, 11.4}}, "#b06a40"),
                       oval({0, -11.4}, {5.4, 1}, "#3c2410")};
    const Node plane{shape("M-3 -5 L2 -12 L4 -11 L1 -5Z", face("#8c8c94"), .2),
                     line("M5 -5 Q5 -11 9 -10", walnut, 2), dot({-7, -6.6}, 1.8, ball(walnut)),
                     shape("M-11 0 V-4 Q-11 -5.4 -9 -5.4 H9 Q11 -5.4 11 -4 V0Z", face(oak), .25)};
    return {Node{contactShadow(8), gluePot}.at(80, -2), Node{contactShadow(11), plane}.at(62, 1.4)};
}

Node shavings(Random& random, const Plane& surface, Rect area, int count) {
    const Path curled = "M-3.4 0 Q1.4 .6 1.8 -1.1 Q1.4 -2.8 0 -2.1 Q-.6 -1 .7 -.9";
    const Node ribbon{glow({0, .3}, {4, 1}, black, .6), line(curled, "#8c6838", .5).at(.7, -.1),
                      line(curled, "#b89058", .5).at(.35, 0), line(curled, "#e4c48c", .3)};
    Node curls;
    for (int index = 0; index < count; ++index) {
        const Point place = random.within(area);
        // The plane's x axis gives the local scale, so curls farther back come out smaller. Below,
        // even indices get a negative width, which mirrors every second curl.
        const double size = surface.at(place).xAxis.x;
        curls += ribbon.rotated(random.spread(20)).scaled(index % 2 ? size : -size, size).at(surface(place));
    }
    return curls;
}

Node vice(Random& random) {
    const Node handle{line("M-4 -9 L5 14", black, 1.8).opacity(.5).at(1, 1.4),
                      line("M-4 -9 L5 14", tone(beech, .25), 1.6), dot({-4, -9}, 1.5, ball(beech)),
                      dot({5, 14}, 1.5, ball(beech))};
    return {rect({-11, -4, 24, 17}, black, 1).opacity(.45),
            plank(random, {-12, -6, 24, 17}, tone(beech, -.3)),
            mirrored(screw(random, stone).scaled(.9).at(9, -3)), handle.at(0, 3),
            dot({0, 3}, 3.4, ball("#686870")).stroked(ink, .2)};
}

Node benchLeg(Random& random, const Sight& bench, double x, double z) {
    const Colour wood = tone(beech, -.15 - z / 150);
    return {bench.faces({x - 4, x + 4, 0, benchHeight - 8, z, z + 8}, wood),
            plank(random, {-4, 8 - benchHeight, 8, benchHeight - 8}, wood).at(bench.at({x, 0, z}))};
}

// The base is the middle of the box's footprint, so the area is taken at the front face, half a
// depth nearer. With a base at y = 0 and a height of 30 it runs from -35 to 0: five units above
// the lid, none below the foot.
Rect touchOf(const Sight& sight, const Stored& stored) {
    const Position size = sizeOf(stored.box);
    return sight.from(benchFoot).onStage(
        {stored.base.x - size.x / 2, -stored.base.y - size.y - 5, size.x, size.y + 5},
        stored.base.z - size.z / 2);
}

Symbol boxesCloseUp() {
    constexpr Sight sight = closeOn({.subject = {benchFoot.x, 68, benchFoot.z},
                                     .onStage = {630, 366},
                                     .scale = 3.6,
                                     .aside = 36,
                                     .above = 88,
                                     .distance = 330});
    constexpr Lighting lighting{.lantern = {860, 130},
                                .lanternStrength = 1,
                                .moon = {1120, 520},
                                .moonStrength = .7,
                                .focus = {540, 460}};
    const View view = closeUpView(lighting);
    Symbol panel;
    panel.add(view.backdrop({surroundings(sight, 1.6), workbench(sight)}, closeUpAir(lighting)));
    for (const Stored& stored : storedBoxes)
        panel.add(stored.name, view.thing(boxAtBench(sight, stored), touchOf(sight, stored)));
    return panel;
}

const Export a17("VRN_1", "a17", boxesCloseUp);

} // namespace

Position sizeOf(Item box) {
    const auto [coffer, scale] = buildOf(box);
    const Coffer built = coffer();
    return {built.width * scale, built.height * scale, built.depth * scale};
}

Node storedBox(const Sight& sight, Item box, Position base, double turn) {
    // A smaller box is the same coffer in a world shrunk about the eye.
    const auto [coffer, scale] = buildOf(box);
    const Position foot = sight.place(base), size = sizeOf(box);
    Camera camera = sight.camera;
    // Dividing the eye's height and the foot by the same factor leaves the projection unchanged
    // while the coffer keeps its full size. At a scale of .5, a foot at x = 40 moves to 80 and the
    // coffer looks half as big.
    camera.eyeHeight /= scale;
    const Stance stance{camera, {foot.x / scale, foot.y / scale, foot.z / scale}, turn};
    const Rect footprint{-size.x / 2, -size.z / 2, size.x, size.z};
    // The footprint is in room units but the stance works in coffer units, hence axes of 1 /
    // scale. The inset of -3 lets the shadow reach past the box on each side.
    const Path shadow = stance.plane({}, {.x = 1 / scale}, {.z = 1 / scale})(footprint.inset(-3));
    const Path lid = stance.plane({.y = size.y / scale}, {.x = 1 / scale}, {.z = 1 / scale})(footprint);
    return {fill(shadow, black).opacity(.8).filtered(blur(1.3 * sight.scale(base.z), .6)),
            solid(coffer(), stance), fill(lid, linear({{0, plum, .7}, {1, plum, 0}}))};
}

Node boxAtBench(const Sight& sight, const Stored& stored) {
    const Sight bench = sight.from(benchFoot);
    const Node box = storedBox(bench, stored.box, stored.base, stored.turn);
    if (stored.base.y > 0)
        return box;
    // The bench's top and its right front leg hide what lies behind them.
    const Rect opening =
        bench.onStage({-benchHalf - 20, 9 - benchHeight, 2 * benchHalf + 8, 2 * benchHeight}, 0);
    return box.clipped(opening);
}

Node workbench(const Sight& sight) {
    Random random("workbench");
    const Sight bench = sight.from(benchFoot);
    const Plane top = bench.level(benchHeight);
    const Rect slab{-benchHalf, 0, 2 * benchHalf, benchDepth};
    Node piece = shadowUnder(bench, 2 * benchHalf, benchDepth);
    piece += fill(bench.front(benchDepth)(Rect{-benchHalf, -benchHeight, 2 * benchHalf, benchHeight}),
                  linear({{0, black, .7}, {1, black, .2}}));
    // The back pair comes first, so that the front legs cover it.
    for (double z : {benchDepth - 8, 0.})
        for (double x : {8 - benchHalf, benchHalf - 8})
            piece += benchLeg(random, bench, x, z);
    piece += bench.faces({-benchHalf, benchHalf, benchHeight - 9, benchHeight, 0, benchDepth}, beech);
    piece += figure(random, slab, 30, top).clipped(top(slab));
    const Rect edge{-benchHalf, -benchHeight, 2 * benchHalf, 9};
    const Node front{plank(random, edge, beech),
                     scuffs(random, edge.inset(2), {.count = 30, .length = 4, .width = .3}),
                     line(segment(edge.point(.1, .5), edge.point(.95, .5)), "#301c10", 1.8).dotted(19)};
    piece += Node{front, vice(random).at(78, edge.y + 5)}.at(bench.at({}));
    piece += tools().at(bench.at({0, benchHeight, 16}));
    piece += shavings(random, top, {48, 2, 44, 8}, 4);
    piece += shavings(random, bench.level(0), {-110, -40, 240, 16}, 12);
    return piece;
}

} // namespace level1::art::attic
