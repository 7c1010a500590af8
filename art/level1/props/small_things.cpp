// The cane, the candle, the matchbox and the ivory button.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

constexpr double matchboxDepth = 14;

/// A level slice through the matchbox, a given distance below its top.
Plane matchboxLevel(double depth) {
    // Depth is added only to the origin's y, so all levels share one slant and lie straight below
    // each other. The corner (18, 21) lands near (23.2, -0.2) at depth 0 and near (23.2, 13.8) at
    // depth 14.
    return Plane::oblique({.xAxis = {.86, -.4}, .yAxis = {.56, .62}, .origin = {-4, depth - 6}});
}

/// The upright face under an edge of the top.
Path matchboxSide(Point from, Point to, double margin = 0) {
    // The margin comes off top and bottom alike: the striker's 3 leaves a band from depth 3 to
    // depth 11. At 7 or more the face would vanish or turn over.
    const Plane upper = matchboxLevel(margin), lower = matchboxLevel(matchboxDepth - margin);
    return polygon({upper(from), upper(to), lower(to), lower(from)});
}

Node match(Point head) {
    // The stick ends one unit short of the head's centre, so the head, drawn after it, hides the
    // end. `head.x` has to stay above 11 to leave the stick any width.
    const Rect stick{10, head.y - 1.7, head.x - 11, 3.4};
    return {shape(stick, face("#f0cf90"), .3), oval(head, {4.4, 2.9}, ball("#d83828"))};
}

Node openTray() {
    const Plane top = matchboxLevel(0);
    // Laid out flat here, then tipped into the plane of the top by the last line of the tray. The
    // sticks start at x = 10, which the sleeve covers as far as x = 18.
    const Node matches{match({37, -14}), match({39, -7.5}), match({36, -1}), match({38.5, 5.5}),
                       match({37, 12})};
    return {
        shape(matchboxSide({10, 19}, {45, 19}), face("#c4a66e")),
        fill(top(Rect{10, -19, 35, 38}), "#3e2814").stroked(paper, 1.4),
        matches.at(top.at({0, 0})),
    };
}

} // namespace

Node matchboxLabel() {
    // These corners are also written out in the sleeve faces of matchbox(), so the two have to
    // change together.
    constexpr Rect top{-36, -21, 54, 42};
    Random random("matchbox");
    return {
        block(top, "#3c6488"),
        rect(top.inset(4), face(paper), 2),
        fill(star(16, .6), "#d9a04a").scaled(1.9, 1.3).at(top.centre()),
        rectLine(top.inset(6), wine, .9),
        oval(top.centre(), {12, 11}, wine),
        scuffs(random, top.inset(3), {.count = 20, .length = 3}),
    };
}

Node cane() {
    constexpr Colour malacca = "#cc8a40";
    const Path crook = "M6 48 V-34 C6 -52 -17 -52 -17 -35 V-31";
    Node knots;
    for (double y : {-12, 3, 18, 32})
        knots += Node{rect({2.7, y, 6.6, 1.8}, tube(malacca), .9),
                      line("M3.2 2.1 h5.6", ink, .4).opacity(.7).at(0, y)};
    // The same path three times, each stroke thinner, lighter and further up and to the left,
    // which makes a flat line look round.
    const Node stick{line(crook, tone(malacca, -.65), 5.8), line(crook, malacca, 4).at(-.4, -.3),
                     line(crook, tone(malacca, .6), 1.1).opacity(.8).at(-1, -.8)};
    const Node fittings{rect({2.5, -31, 7, 8}, metal(gold), .8),
                        line("M2.7 -29.4 h6.6 M2.7 -24.6 h6.6", ink, .35),
                        rect({2.8, 42, 6.4, 9}, metal(gold), 1.4), dot({-17, -29.6}, 3.6, ball(gold))};
    return Node{stick, knots, fittings}.at(5, -.5);
}

Node candle() {
    // The runs go from right to left, and their widths add up to 20, from x = 10 back to x = -10.
    // Widening one run means narrowing another, or the outline no longer meets its start.
    const Path drips = "M-10 -38 Q0 -43 10 -41 V-19 q-1.8 4 -3.6 0 V-28 q-1.8 -3 -3.6 0 V-24 q-1.8 3 -3.6 0 "
                       "q-1 -7 -2.8 -3 V-4 q-2.3 5 -4.6 0 V-22 q-2.6 0 -1.8 -16Z";
    const Node wax{shape("M-9 47 V-37 Q-5 -42 0 -39 T9 -41 V47 Q0 53 -9 47Z", tube("#f4e4bc"), .4),
                   glow({-1, -24}, {8, 18}, "#ffd98a", .4)};
    return {
        wax.filtered(grain({.frequency = {.3, .06}, .strength = .12, .octaves = 2})),
        fill(drips, "#fff0cc").filtered(relief({.softness = 1, .shine = .3})),
        oval({0, -38.6}, {7, 2}, "#dcc08a"),
        line("M0 -38.6 q-.6 -6 2.4 -10", "#6a5a48", 1.7),
        line("M.6 -45 q.6 -2 1.8 -3.6", ink, 1.8),
    };
}

Node matchbox() {
    const Node striker = fill(matchboxSide({-32, 21}, {14, 21}, 3), "#6a3a28");
    // Drawn over the tray, so that the sleeve hides the tray's inner end. The flame is placed in
    // plain drawing units, outside the tilted plane, and so stands upright on the label.
    const Node sleeve{
        shape(matchboxSide({-36, -21}, {-36, 21}), face("#b0925c")),
        shape(matchboxSide({-36, 21}, {18, 21}), face("#2f4c68")),
        striker.filtered(grain({.frequency = {1.2}, .strength = 1.2, .octaves = 1})),
        matchboxLabel().at(matchboxLevel(0).at({0, 0})).filtered(grain({.frequency = {.2}, .strength = .2})),
        flame().scaled(.95).at(-12, 5),
    };
    return Node{openTray(), sleeve}.scaled(1.05);
}

Node ivoryButton() {
    Node lobes = dot({0, 0}, 36, ivory), petals;
    // ringPlace() counts clockwise from the top, and 72 degrees is a fifth of a turn, so petal 3
    // turns by 144 to meet lobe 3. The 72 fits only while `ringTiles` is 5.
    for (int petal = 1; petal <= ringTiles; ++petal) {
        lobes += dot(ringPlace(petal, 27), 22, ivory);
        petals += fill("M0 -9 C-15 -17 -14 -35 -4 -37 L0 -34 L4 -37 C14 -35 15 -17 0 -9Z", tone(ivory, .5))
                      .rotated(72 * (petal - 1));
    }
    const Node body{lobes.filtered(relief({.softness = 2.6, .depth = 7, .shine = .35})),
                    glow({0, 0}, {46}, "#9a7440", .75),
                    petals.filtered(relief({.softness = 1.6, .depth = 5, .shine = .3}))
                        .filtered(castShadow({.offset = {1, 1.4}, .softness = 1, .strength = .45}))};
    return {body.filtered(grain({.frequency = {.4, .03}, .strength = .12, .octaves = 2})),
            ovalLine({0, 0}, {11}, tone(gold, -.2), 2.6).dotted(4.3), dot({0, 0}, 8, ball(gold))};
}

} // namespace level1::art::things
