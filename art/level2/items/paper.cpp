// The tin, the cloth and the paper things: the tube, the tape, the logbook, the strip and the card.
#include "art/level2/items/draw.h"
#include "levels/level2/answers.h"

namespace level2::art::items {
namespace {

/// The top of a thing lying flat, turned a little and seen from above the front.
Plane lyingFlat(double top = 0) {
    // A point's x moves it right and slightly up, its y right and down: (34, 30) lands at (43.2,
    // 9.08) when top is 0. The top value only shifts the result vertically, and a negative one
    // lifts it.
    return Plane::oblique({.xAxis = {.9, -.28}, .yAxis = {.42, .62}, .origin = {0, top}});
}

/// The upright side under an edge of a flat thing's top.
Path edgeBelow(Point from, Point to, double height) {
    // The two planes differ only in their vertical origin, so each lower corner lies straight
    // under its upper one. Going back along the bottom from to to from keeps the outline from
    // crossing itself.
    const Plane top = lyingFlat(), bottom = lyingFlat(height);
    return polygon({top(from), top(to), bottom(to), bottom(from)});
}

} // namespace

Node lampTin() {
    Random random("lamp tin");
    constexpr Colour tinplate = "#b4b0a0";
    const Node body =
        disc({0, -6}, {40, 22}, 22, tube(tinplate),
             radial({{0, tone(tinplate, .45)}, {1, tinplate}}, {.centre = {.35, .3}, .radius = .7}));
    Node screws;
    // Quarter turns starting at 40 degrees space the screws evenly. Their 33 by 17 oval lies
    // between the line at 30 by 16 and the lid's edge at 40 by 22.
    for (double degrees : {40.0, 130.0, 220.0, 310.0}) {
        const Point at = polar({33, 17}, degrees) + Point{0, -6};
        screws += Node{dot(at, 3.4, ball("#8a8678")),
                       line(segment(at + Point{-2.4, 1}, at + Point{2.4, -1}), ink, .8)};
    }
    // Black tar run round the lid's seam, with drips down the side.
    const Node tar{ovalLine({0, -4}, {40, 22}, "#1a1410", 3).clipped(Rect{-42, -4, 84, 30}),
                   fill("M-14 17 q2 8 4 0Z M12 16 q2.4 10 4.8 0Z M28 10 q1.6 7 3.2 0Z", "#1a1410"),
                   glow({-10, 18}, {6, 1}, white, .3)};
    // The tar follows the body to cover its seam, and the screws follow the tar. Rust is drawn
    // before tarnish from the same Random, so a new rust count also moves the tarnish.
    return {body,
            ovalLine({0, -6}, {30, 16}, tone(tinplate, -.3), 1.2),
            oval({0, -6}, {12, 6}, tone(tinplate, .2)).stroked(tone(tinplate, -.4), .8),
            tar,
            screws,
            rust(random, {-36, -2, 72, 22}, 10, 3),
            tarnish(random, {-30, -22, 60, 26}, 6, 5),
            glint({-18, -18}, 4)};
}

Node oilcloth() {
    Random random("oilcloth");
    constexpr Colour green = "#3e7a52", pale = "#d8e0c8";
    const Plane top = lyingFlat(-10);
    Node checks;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            if ((row + column) % 2 == 0)
                checks += fill(top(Path(Rect{-36 + column * 12.0, -30 + row * 10.0, 12, 10})), green);
    // The cover is 72 by 60, the size of six checks of 12 by 10 each way, so the pattern reaches
    // its edges. The loop paints the 18 squares whose row and column add up to an even number, and
    // the pale cover shows through as the other 18.
    const Path cover = top(Path(Rect{-36, -30, 72, 60}));
    // Three folds stacked: each layer shows as a rounded edge on the near sides.
    Node layers;
    // The deepest fold goes first. Each shallower one covers the upper part of the last and leaves
    // a band of 5 showing, from 9 to 14 and from 4 to 9. In the opposite order the deepest would
    // hide the rest. The final shift of -10 matches the lift of the cover's plane.
    for (double depth : {14.0, 9.0, 4.0})
        layers += Node{shape(edgeBelow({36, -30}, {36, 30}, depth), face(tone(green, -.3))),
                       shape(edgeBelow({-36, 30}, {36, 30}, depth), face(tone(pale, -.25)))}
                      .at(0, -10);
    return {layers,
            fill(cover, pale),
            checks,
            line(top(Path("M-36 0 L36 0")), tone(pale, -.5), .9).opacity(.6),
            glow(top(Point{-12, -10}), {26, 10}, white, .3),
            scuffs(random, {-30, -24, 60, 36}, {.count = 10, .length = 5, .width = .3}).opacity(.5)};
}

Node documentTube() {
    Random random("document tube");
    constexpr Colour card = "#a87a4a";
    Node seams;
    for (double x : steps(-36, 24, 12))
        seams += line(segment({x, -12}, {x + 8, 12}), tone(card, -.4), .6);
    const Node wax{fill("M30 -13 C36 -14 40 -8 40 0 C40 8 37 13 30 13 C33 18 30 24 27 20 C24 16 27 12 28 8 "
                        "C26 0 26 -8 30 -13Z",
                        "#b0202a")
                       .filtered(relief({.softness = 1.4, .depth = 3, .shine = .7})),
                   dot({36, 0}, 5, ball("#9a1a22")), ovalLine({36, 0}, {3.4}, "#d84a4a", .6)};
    // The seams are clipped to 12 above and below the axis, just inside the tube's radius of 12.5.
    // The wider end cap and the wax come later and cover the ends of the tube.
    return {rod(-44, 32, 0, 12.5, card),
            seams.clipped(Rect{-40, -12, 70, 24}),
            rod(-46, -34, 0, 13.4, tone(card, -.15)),
            oval({-46, 0}, {3.6, 13.4}, ball(tone(card, -.3))),
            wax,
            scuffs(random, {-30, -10, 56, 18}, {.count = 14, .length = 4, .width = .4}).opacity(.6),
            glow({-6, 8}, {18, 4}, "#4a2a14", .4)};
}

Node tapeRoll() {
    constexpr Colour tape = "#ece0c4";
    Node coils;
    // The height factor of .55 nearly matches the roll's own 21 to 38, so the coils lie at the
    // same tilt as its top.
    for (double radius : steps(14, 36, 4.4))
        coils += ovalLine({0, -8}, {radius, radius * .55}, tone(tape, -.18), .5);
    // The dark hole sits one unit lower than the brown core, which leaves more of the core showing
    // at the far side, as its inner wall would.
    return {disc({0, -8}, {38, 21}, 18, tube(tone(tape, -.05)), tape),
            coils,
            oval({0, -8}, {11, 6}, "#8a6a44"),
            oval({0, -7}, {7, 3.6}, "#2a1e14"),
            fill("M36 4 C40 16 42 26 46 36 L38 38 C35 28 32 18 30 10Z", face(tone(tape, -.05))),
            glow({-14, -16}, {14, 5}, white, .5)};
}

Node logbook() {
    Random random("logbook");
    constexpr Colour cloth = "#2e4a6a";
    const Plane top = lyingFlat(-10);
    const Path board = top(Path(Rect{-34, -34, 68, 64}));
    // The page edges use the board's own corners and are built for a top of 0, so they take the
    // same -10 as the board's plane. A new board size has to be carried into both edges.
    const Node pages{shape(edgeBelow({34, -34}, {34, 30}, 12), face("#e8dcbc")).at(0, -10),
                     shape(edgeBelow({-34, 30}, {34, 30}, 12), face("#dccca4")).at(0, -10)};
    Node leaves;
    for (double share : steps(.2, .8, .2))
        leaves += line(
            segment(top(Point{-34, 30}) + Point{0, 12 * share}, top(Point{34, 30}) + Point{0, 12 * share}),
            "#a89468", .4);
    const Node pencil{line(segment(top(Point{-40, -38}), top(Point{-38, 26})), "#d8a030", 4),
                      line(segment(top(Point{-40, -38}), top(Point{-38, 26})), tone("#d8a030", .5), 1),
                      fill(top(Path("M-40.6 -38 L-39.4 -46 L-38.2 -38Z")), "#e8c898")};
    // The pencil comes last and lies at x -40 to -38, just off the board's left edge at -34.
    return {pages,
            leaves,
            fill(board, cloth).filtered(grain({.frequency = {.8}, .strength = .3, .octaves = 2})),
            line(top(Path("M-30 -34 L-30 30")), tone(cloth, -.4), 2),
            fill(top(Path("M26 -34 L34 -34 L34 -26Z M26 30 L34 30 L34 22Z")), "#7a5a3a"),
            glow(top(Point{-8, -14}), {24, 12}, white, .2),
            scuffs(random, {-30, -30, 60, 40}, {.count = 12, .length = 5, .width = .4}).opacity(.5),
            pencil};
}

Node printedStrip() {
    constexpr Colour slip = "#f0e6cc";
    // The strip curls up at the far end like a spring.
    const Path band = "M-46 20 C-30 14 -10 12 8 4 C22 -2 30 -12 34 -22 C38 -32 32 -38 24 -34 C18 -30 22 -22 "
                      "30 -20 L30 -14 C20 -16 12 -24 16 -32 C20 -44 42 -40 42 -22 C42 -10 30 4 14 12 "
                      "C-4 20 -26 22 -44 28Z";
    // Printed gauges along it, faint through the curl: a little glass with its water at a height.
    Node gauges;
    // The loop reads entries 0 to 3 of the door code, so the code needs at least four. The gauges
    // follow the game's answer, and a changed code changes the drawing too.
    for (int gauge = 0; gauge < 4; ++gauge) {
        const Point at{-38 + gauge * 10.0, 17 - gauge * 2.4};
        // Each unit of the code raises the water by 1.5, so a 4 stands 6 units high. The water is
        // measured up from the foot of the glass at at.y + 1. The glass is 8 high, so 5, at 7.5,
        // is the largest whole number that stays inside.
        const double water = 1.5 * level2::innerDoorCode[gauge];
        gauges += Node{rectLine({at.x, at.y - 7, 4, 8}, "#3a3a50", .5),
                       rect({at.x, at.y + 1 - water, 4, water}, "#3a4a7a")}
                      .rotated(-8);
    }
    return {fill(band, face(slip)).stroked(tone(slip, -.5), .6), gauges.opacity(.8),
            line("M30 -14 l-2 3 l2 2 l-2 3", tone(slip, -.4), .6), glow({-10, 12}, {20, 3}, white, .5)};
}

Node almanacCard() {
    Random random("almanac card");
    constexpr Colour card = "#34467a", gilt = "#e8c878";
    const Plane top = lyingFlat(-6);
    // Folded once: two leaves of card show at the near edges, the fold runs down the left.
    const Node leaves{
        shape(edgeBelow({34, -28}, {34, 28}, 7), face(tone(card, -.4))),
        shape(edgeBelow({-34, 28}, {34, 28}, 7), face(tone(card, -.3))),
        line(segment(top(Point{-34, 28}) + Point{0, 3.4}, top(Point{34, 28}) + Point{0, 3.4}), "#e8d8b0",
             1.2),
        line(segment(top(Point{34, -28}) + Point{0, 3.4}, top(Point{34, 28}) + Point{0, 3.4}), "#d8c8a0", 1)};
    Node stars;
    // The points are picked on the flat card, within 26 by 22 of its centre, and only then tilted.
    // This keeps them inside the gilt border at 30 by 24.
    for (int star = 0; star < 11; ++star)
        stars += dot(top(random.within({-26, -22, 52, 44})), random.between(.6, 1.3), gilt);
    // Only the crescent's position goes through the plane, landing at (1.8, -6.56). Its outline is
    // drawn face-on and is not tilted with the card.
    return {leaves,
            fill(top(Path(Rect{-34, -28, 68, 56})), linear({{0, tone(card, .25)}, {1, card}}, {1, 1}))
                .filtered(grain({.frequency = {.6}, .strength = .25})),
            line(top(Path("M-30 -24 L30 -24 L30 24 L-30 24Z")), gilt, 1),
            line(top(Path("M-34 -28 L-34 28")), tone(card, .5), 1.6),
            fill("M5 -13 C-4 -13 -10 -6 -10 0 C-10 7 -4 13 5 13 C-1 10 -4 5 -4 0 C-4 -5 -1 -10 5 -13Z", gilt)
                .at(top.at({2, 0})),
            stars,
            scuffs(random, {-28, -20, 56, 34}, {.count = 8, .length = 4, .width = .4}).opacity(.5),
            glow(top(Point{-14, -14}), {22, 8}, white, .22)};
}

} // namespace level2::art::items
