// The tools and supplies of a furniture restorer.
#include "art/level1/cut_scenes/workshop.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Colour steel = "#aab4c0", beech = "#94693c";

// The origin is the joint: the blade runs down from it and the handle up, and the collar, drawn
// last, covers the meeting of the two.
Node chisel(double width, double length) {
    return {rect({-width / 2, 0, width, length}, metal(steel)),
            turned({{1.2, 0}, {1, 2}, {1.9, 8}, {1.3, 13}}, tube(beech)),
            rect({-1.3, -1.5, 2.6, 2}, metal())};
}

Node handsaw() {
    // The dashes follow the blade's slanting edge as teeth, so they must move with it. The grip's
    // second outline is the hole for the hand, which pierced() leaves open.
    return {shape("M-6 8 H7 L3 62 H-2Z", sheen(steel), .3),
            line("M7 9 L3 62", ink, 1).dashed({.6, .8}).squareEnded(),
            shape("M-7 12 V0 Q-9 -8 -3 -9 Q4 -6 8 -9 Q9 0 6 4 L7 12 Q0 17 -7 12Z M-3 -3 V3 H3 V-3Z",
                  face("#8a4424"), .3)
                .pierced(),
            dot({-3, 10}, 1, brass), dot({3, 10}, 1, brass)};
}

Node mallet() {
    return {rect({-1.3, 0, 2.6, 32}, tube(beech), 1), block({-8, -4, 16, 10}, oak, .3)};
}

Node cramp() {
    return {line("M5 0 H-4 Q-7 0 -7 3 V15 Q-7 18 -4 18 H5", "#a03828", 2.4),
            line("M4 10 V27 M0 26 H8 M2 10 H6", steel, 1.1)};
}

Node brace() {
    return {line("M0 0 V8 H9 V22 H0 V36", steel, 1.5), oval({}, {4, 2.4}, ball(walnut)),
            rect({7, 10, 4, 10}, tube(walnut), 2)};
}

Node jackPlane() {
    return {line("M2 -6 L-3 -14", steel, 2), line("M-9 -6 Q-14 -13 -9 -14", walnut, 2.6),
            block({-17, -7, 36, 7}, beech, .3)};
}

Node jar(Random& random) {
    const Colour contents = random.pick(
        {Colour("#c07820"), Colour("#7a2820"), Colour("#3c6a58"), Colour("#d8b060"), Colour("#3c5088")});
    // An even chance decides between a bottle's narrow neck of 1.7 and a wide one of .8 of the
    // girth.
    const double girth = random.between(4, 6.5), height = random.between(13, 24),
                 neck = random.chance(.5) ? 1.7 : girth * .8;
    // A girth of 5 and a height of 20 give a shoulder from 14 to 16, a lid from 19 to 22 and a
    // label from 4.4 to 10.4 above the shelf.
    return {turned({{girth, 0}, {girth, 2}, {girth, height * .7}, {neck, height * .8}, {neck, height}},
                   burnished(contents)),
            rect({-neck, -height - 2, 2 * neck, 3}, tube(beech), .6),
            rect({-girth * .7, -height * .52, girth * 1.4, height * .3}, tube(paper))};
}

} // namespace

Node toolBoard(Random& random) {
    Node board, tools{handsaw().at(-84, -26),
                      handsaw().scaled(.8).at(-64, -26),
                      mallet().at(48, -28),
                      brace().at(72, -32),
                      line("M-40 8 V34 H-12", beech, 3).squareEnded(),
                      cramp().at(6, 10),
                      cramp().at(26, 10),
                      cramp().scaled(.8).at(48, 14)};
    for (double x : steps(-100, 80, 20))
        board += plank(random, {x, -44, 20, 88}, tone("#5c6c5c", random.spread(.1)));
    // Eight chisels, from .8 wide and 13 long to 2.9 wide and 20 long.
    for (int size = 0; size < 8; ++size)
        tools += chisel(.8 + size * .3, 13 + size).at(-42 + size * 9.6, -22);
    // Added after the chisels, so the rack crosses the tops of their blades and leaves the handles
    // standing above it.
    tools += plank(random, {-48, -22, 82, 3.4}, oak);
    // Board and tools are filtered apart, so that the tools throw their shadows on the board.
    return {board.filtered(castShadow({})),
            tools.filtered(castShadow({.offset = {-1.4, 1.6}, .softness = .7}))};
}

Node shelfOfJars(Random& random) {
    Node shelf = mirrored(shape("M78 3 h5 v18 q-5 -4 -5 -18Z", face(walnut), .3));
    // A jar reaches 6.5 to either side at most, so with steps of 13 or more neighbours can touch
    // but not overlap. The last one ends by 100.5, inside the shelf's 102.
    for (double x = -92; x < 94; x += random.between(13, 21))
        shelf += jar(random).at(x, 0);
    return Node{shelf, plank(random, {-102, 0, 204, 4.4}, oak)}.filtered(castShadow({.offset = {-2, 3}}));
}

Node joinersBench(Random& random) {
    Node bench = glow({}, {150, 14}, black, .9);
    for (double y : {-22, -27, -32})
        bench += plank(random, {-84 + random.spread(8), y, 160, 5}, tone(beech, random.between(-.4, 0)));
    // This shade lies over the timber stacked so far and sinks it into the dark under the bench.
    // Legs, rail and panels come later and keep their full colour.
    bench += rect({-98, -80, 196, 80}, linear({{0, ink, .85}, {1, ink, .25}}));
    for (double x : {-98, 88})
        bench += plank(random, {x, -80, 10, 80}, walnut);
    bench += plank(random, {-98, -18, 196, 7}, walnut);
    // Panels 57 wide start at -87, -29 and 29, which fills the space between the legs, from -88 to
    // 88.
    for (double x : steps(-87, 40, 58))
        bench +=
            Node{fieldedPanel(random, {x, -79, 57, 18}, walnut, 1.2), dot({x + 28, -70}, 2.2, ball(brass))};
    // The things on the bench stand at -90, the upper side of this top. Its width of 216 recurs in
    // workshop() as the box from -298 to -82 round x = -190, so the two must change together.
    return {bench,
            plank(random, {-108, -90, 216, 11}, beech),
            plank(random, {-92, -92, 20, 34}, walnut),
            dot({-82, -74}, 4.4, ball(iron)),
            line("M-90 -62 L-74 -88", steel, 1.6),
            jackPlane().at(-30, -90),
            lathed({{7, 0}, {9, 6}, {8, 13}, {9, 14}}, "#c0703c", .1).at(40, -90),
            line("M41 -103 l6 -16", beech, 1.5),
            jar(random).at(70, -90)};
}

Node shaving(Random& random) {
    const Node ribbon{
        glow({0, .4}, {6, 1.2}, black, .6), oval({2, -2}, {1.8, 2}, tone(beech, -.35)),
        fill("M-6 .2 Q-2 .6 1 -.2 C3 -1 2.6 -3.6 1 -3.9 C4.6 -4.6 5.4 -.4 2.4 .6 Q-1 1.6 -5 1.1Z",
             face(tone(beech, .55)))};
    const double size = random.between(.55, 1);
    // A negative width flips the curl, so about half of the shavings face the other way.
    return ribbon.scaled(random.chance(.5) ? size : -size, size);
}

Node toolTote(Random& random) {
    const Node contents{chisel(1.6, 14).rotated(-14).at(-12, -17), chisel(2, 14).rotated(9).at(-5, -16),
                        mallet().scaled(.8).rotated(24).at(14, -29)};
    // The contents come before the front board, which hides the blades: one of 14 hung at -17 ends
    // near -3, behind a board 15 high.
    return {contactShadow(24),
            contents,
            rect({-21, -31, 42, 2.4}, tube(beech, downwards)),
            mirrored(plank(random, {20, -34, 3, 34}, walnut)),
            plank(random, {-23, -15, 46, 15}, beech),
            mirrored(line("M20 -11 v.1 M20 -4 v.1", ink, 1))};
}

Node leaningTimber(Random& random) {
    Node lengths = contactShadow(24);
    // The order sets the depth: the length at 0 comes last and stands in front of the others.
    for (double x : {-14, -4, 8, 0}) {
        const double length = random.between(170, 260), width = random.between(8, 15);
        const Node board = plank(random, {0, -length, width, length}, tone(beech, random.between(-.4, .1)));
        // The lower left corner is the origin, so turning keeps the foot in place. At -6 degrees a
        // length of 260 leans about 27 to the left.
        lengths += board.rotated(random.between(-6, -1)).at(x, 0);
    }
    return lengths.filtered(castShadow({.offset = {-4, 0}, .softness = 3}));
}

} // namespace level1::art::cut_scenes
