// Close-up a7: a clockwork mouse has run down on the rug, and its winding key has fallen out.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Camera camera{.vanishingPoint = {630, -700}, .focalLength = 1500, .eyeHeight = 110};
constexpr Colour tin = "#7c7876", pink = "#c88a84";
/// Grey-blue enamel over tin plate that shows bright where it is worn.
constexpr Colour paint = "#6c7486", bareTin = "#dfe3ea";

Node wheel() {
    Node spokes;
    for (double angle : steps(0, 300, 60))
        spokes += dot(polar({1.1}, angle), .34, ink);
    return {dot({}, 2.2, "#22202a"), dot({}, 1.75, ball(wine)), spokes, dot({}, .45, ball(silver))};
}

/// The lines printed on the tin to look like fur.
Node printedFur(Random& random) {
    Path hairs;
    for (int hair = 0; hair < 110; ++hair) {
        const Point root = random.within({-11, -13, 21, 9});
        hairs.moveTo(root).curveTo(root + Point{-.6, 0}, root + Point{-1.2, .5});
    }
    return line(hairs, "#3c3a48", .07).opacity(.6);
}

/// Pressed tin with a rolled rim, its inside painted pink.
Node ear() {
    return {oval({}, {2.3, 2.8}, metal(tin, {.6, 1})).stroked(ink, .1),
            oval({.25, .2}, {1.55, 2.05}, ball(pink)),
            ovalLine({}, {2.05, 2.55}, "#eef0f4", .22).opacity(.6)};
}

Node springTail() {
    const Path course = "M-11 -3.6 C-17 -2 -20 -6 -18 -10 C-16.6 -13 -19 -16 -21.6 -14.6";
    return {line(course, "#2a2832", .75), line(course, silver, .7).dashed({.16, .2}).squareEnded()};
}

/// Warp and weft, which show only from close by.
Node weave(const Plane& floor) {
    Path rows, columns;
    for (double z : steps(270, 380, .62))
        rows += segment({-70, z}, {80, z});
    for (double x : steps(-70, 80, .62))
        columns += segment({x, 270}, {x, 380});
    return {line(floor(rows), ink, 1.5).opacity(.3), line(floor(columns), ink, 1.2).opacity(.2)};
}

/// The window's panes, lying across the rug.
Node moonlitPanes() {
    const Plane floor = camera.plane({.x = -4, .z = 150}, {.x = 1}, {.x = -.34, .z = 1});
    Node panes;
    for (Rect pane : {Rect{-33, -19, 66, 44}, Rect{-33, 31, 66, 40}, Rect{-33, -60, 66, 35},
                      Rect{39, -19, 60, 44}, Rect{39, 31, 60, 40}})
        panes += fill(floor(pane), "#7088a8");
    return panes.filtered(blur(7, .1));
}

Symbol closeUpOfMouse() {
    Random random("page on the rug");
    const Plane floor = camera.plane({.x = -2, .z = 150 - 322}, {.x = 1}, {.z = 1});
    const View view{{rect(stage, "#2a3050"), moonlitPanes(),
                     glow({1090, 90}, {460, 330}, "#b85820", .7).screened(), vignette(closeUp, .8)}};
    // Lit like the key beside it: a shadow cast across the rug and a dark one under the belly.
    const Node mouse =
        Node{glow({3, 1}, {19, 5.5}, black, .8), contactShadow({11, 1.8}).at(0, -.6), tinMouse()}
            .scaled(1.25)
            .at(camera.at({.x = -15, .z = 156}))
            .filtered(castShadow({.offset = {7, 10}, .softness = 5, .strength = .7}));
    const Node page = writtenSheet(random).scaled(1, -1).rotated(28).at(floor.at({54, 356}));
    const Node key = prop(WindingKey)
                         .scaled(2.5)
                         .rotated(-20)
                         .scaled(1, .85)
                         .at(790, 480)
                         .filtered(castShadow({.offset = {5, 9}, .softness = 4, .strength = .85}));
    Symbol panel;
    panel.add(view.backdrop({rug(floor), weave(floor), page, mouse}, dust({300, 110, 640, 480}, moonGlow)));
    panel.add("obj7", pressable(key, {650, 380, 280, 200}));
    return panel;
}

const Export a7("VRN_1", "a7", closeUpOfMouse);

/// A pressed-in dent: a shaded hollow with a bright lip on the side away from the light.
Node dent(Point at, Radii size, double angle) {
    return Node{oval({-.25, -.2}, size, tone(tin, -.7)).opacity(.8).filtered(blur(.3, .2)),
                oval({.3, .25}, {size.x * .75, size.y * .65}, white).opacity(.6).filtered(blur(.25, .2))}
        .rotated(angle)
        .at(at);
}

/// Two pressed halves of tin plate, crimped along the spine, painted grey and worn bright at the edges.
Node tinPlate(Random& random, const Path& body) {
    const Path saddle = "M-10.4 -6 C-9 -11.4 -3 -13.4 2 -12.4 C6 -11.4 9 -9 11 -7 C5 -8.4 -3 -8.6 -10.4 -6Z";
    const Path seam = "M-11.4 -4 C-10 -11 -3.6 -13.2 1 -12.6 C6 -12 10.4 -8.4 14.6 -4.4";
    return {
        fill(body, metal(paint, {.3, 1})), fill(saddle, tone(paint, -.35)).opacity(.75), printedFur(random),
        // Where the paint has rubbed through, along the edges and high spots, the bare tin shines.
        scuffs(random, {-11, -12, 24, 10}, {.count = 40, .length = .9, .width = .12}),
        line(body, bareTin, 1.2)
            .dashed({1.6, .7, .4, 2.4, 1, 1.2, .3, 1.8})
            .opacity(.6)
            .filtered(blur(.25, .1)),
        line(body, tone(paint, -.6), .35).dashed({.5, 2.9, .3, 4.1}).opacity(.7).at(.2, .3),
        line(body, "#e8ecf2", .9).opacity(.35).filtered(blur(.5, .1)).clipped(body),
        // The core of the shadow runs under the belly, where the tin turns away from the light.
        glow({1.5, -3.2}, {14, 2.6}, "#1c1a26", .8), line(seam, tone(tin, -.7), .8),
        line(seam, "#f4f6fa", .6).dashed({.22, .3}).opacity(.9).at(.16, .2),
        glow({-3, -9.6}, {7, 1.3}, white, .45), dot({5.2, -11.2}, .38, white),
        dot({12.2, -5.6}, .3, white).opacity(.9), glow({9, -4.4}, {3, 1.2}, white, .35),
        dent({-5.6, -4.6}, {1.5, .9}, -15), dent({3.4, -9.4}, {1.1, .7}, 25), dent({8.4, -3.6}, {.9, .6}, 0),
        // The lower rim is rolled over the base plate, and reflects the rug.
        line("M-10.8 -2.8 L13.4 -3", "#8a4a52", .9).opacity(.45), glow({1, -2}, {13, 1.1}, black, .55)};
}

/// Chips where hands and the floor have worn through the enamel: the nose, the rim, the back and round the
/// arbor.
Node wornEdges(Random& random) {
    constexpr Rect worn[] = {
        {10.6, -6, 4, 3}, {-10.6, -4.2, 24, 1.4}, {-9, -12.6, 16, 1.6}, {-4.2, -8.6, 3.2, 3.2}};
    Node chips;
    for (const Rect& strip : worn)
        for (int chip = 0; chip < int(strip.width * strip.height * .22) + 2; ++chip)
            chips += oval(random.within(strip), {random.between(.15, .5), random.between(.06, .16)}, bareTin)
                         .opacity(random.between(.35, .75));
    return chips;
}

/// Tin shines hard, not softly like a painted ball: a sharp window on the back and a crisp line where
/// the reflected floor meets the reflected room along the flank.
Node hardShine(const Path& body) {
    const Path window = "M-8.6 -9 C-6 -11.7 -1.6 -12.5 2.6 -11.9 C-1.4 -11.3 -5.6 -10.5 -8.6 -9Z";
    const Path horizon = "M-13 -6.2 C-4 -7.4 6 -7 16 -4.6 V-3.6 C6 -5.8 -4 -6.2 -13 -5.2Z";
    return Node{fill(horizon, tone(paint, -.55)).opacity(.55), fill(window, white).opacity(.92).at(1.5, 2.2),
                dot({6.4, -9.6}, .42, white),
                line("M-10.2 -4.6 C-4 -5.6 6 -5.2 14 -3.6", white, .18).opacity(.5)}
        .clipped(body);
}

/// The two halves are pressed together along the back in a flange, crimped at even steps.
Node crimpedSeam() {
    const Path seam = "M-11.6 -3.6 C-12.6 -9 -7.6 -13.6 -1.6 -13.4 C4.6 -13 10 -8.6 15 -4.6";
    return {line(seam, tone(tin, -.7), 1.05), line(seam, "#9aa0ac", .7),
            line(seam, tone(tin, -.7), .7).dashed({.1, .3}).squareEnded().opacity(.55),
            line(seam, white, .16).opacity(.55).at(-.1, -.35)};
}

} // namespace

Node tinMouse() {
    Random random("tin mouse");
    const Path body = "M-11 -2 C-13.6 -8 -8 -13.4 -1.6 -13 C5 -12.6 10 -8 15 -4.2 Q15.4 -2.6 13 -2.2Z";
    // Only a dark slot in the tin, with no bright ring: the key is not wound in here but used elsewhere.
    const Node arborHole{dot({}, 1, tone(tin, -.5)), dot({}, .7, "#26242c")};
    const Node snout{dot({10, -5.8}, .95, ball("#1a1014")), dot({9.7, -6.15}, .28, white),
                     dot({15, -3.6}, .9, ball(pink)),
                     line("M13.4 -3.8 q-1 -3 -.4 -5 M13.4 -3.8 q1 -3 2.8 -4.2 M13.2 -3.4 q-1.4 2 -3.6 3 "
                          "M13.2 -3.4 q.2 2.2 -.6 4",
                          "#d8dce4", .07)};
    const Node basePlate{rect({-10.6, -2.6, 24, 1.4}, metal(tone(tin, -.3), {0, 1}), .4),
                         line("M-10.6 -1.2 L13.4 -1.2", ink, .15)};
    return {
        // The belly shadow on the rug, darkest right under the wheels.
        glow({1.5, -.6}, {15, 2.2}, black, .95),
        glow({-6.6, -.3}, {3, 1}, black, 1),
        glow({6.4, -.2}, {2.6, .9}, black, 1),
        springTail(),
        ear().rotated(18).at(7.6, -11.4),
        basePlate,
        tinPlate(random, body).clipped(body).filtered(relief({.softness = .9, .depth = 1.4, .shine = .7})),
        line(body, ink, .14),
        wornEdges(random).clipped(body),
        hardShine(body),
        crimpedSeam(),
        ear().rotated(-12).at(4.6, -11),
        arborHole.at(-2.6, -7),
        snout,
        wheel().at(-6.6, -1.8),
        wheel().scaled(.8).at(6.4, -1.4)};
}

} // namespace level1::art::study
