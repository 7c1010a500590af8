// The iron tools: the tommy bar, the box spanner, the hammers, the crowbar, the crank and the pin. Each lies
// level, lit from above; the item table turns it into the cell.
#include "art/level2/items/draw.h"

namespace level2::art::items {

// Builds the iron tools as lists of layers in paint order, where a later layer covers the joins of
// the ones before it. Round bars come from rod and outlined parts from slab, with rust, scuffs and
// glints added near the end. Each function seeds its own Random with its own text, so one tool's
// wear does not depend on another's. Within a tool, a new random mark shifts the marks drawn after
// it.
Node tommyBar() {
    Random random("tommy bar");
    // The far end was hammered flat into a blade for prising.
    const Node blade =
        slab("M26 -4.6 C34 -6 40 -7.6 48 -7 L50 -4 L50 4 L48 7 C40 7.6 34 6 26 4.6Z", "#5e5058", 1.6);
    // The rod ends at x 30 and the blade starts at 26. The blade is painted later, so the 4 units
    // of overlap hide the rod's square end.
    return {
        rod(-48, 30, 0, 5.6, "#5e5058"),
        blade,
        line("M44 -6 L46.6 -1 L46.6 3", tone("#5e5058", .5), .8).opacity(.7),
        oval({-48, 0}, {2.2, 5.6}, ball("#4a3a3c")),
        rust(random, {-46, -4, 90, 8}, 16, 2.6),
        scuffs(random, {-40, -3, 70, 3}, {.count = 10, .length = 4, .width = .3}),
    };
}

Node boxSpanner() {
    Random random("box spanner");
    constexpr Colour tubeSteel = "#8a8e98";
    // This lambda runs at once, so socket is the finished drawing. A radius of 9.5 gives an oval
    // 4.75 by 9.5, and the dark hole is squeezed to the same half width so that both share one
    // tilt.
    const Node socket = [](double x, double radius) {
        Node end{oval({x, 0}, {radius * .5, radius}, tone(tubeSteel, -.2)).stroked(ink, .5),
                 fill(starburst(6, radius * .62, radius * .62), "#141018").scaled(.5, 1).at(x, 0)};
        return end;
    }(44, 9.5);
    return {
        rod(-44, 44, 0, 9, tubeSteel),
        rod(-44, -34, 0, 9.6, tone(tubeSteel, .05)),
        rod(34, 44, 0, 9.6, tone(tubeSteel, .05)),
        socket,
        oval({-3, 0}, {2.8, 3.8}, "#141018").stroked(tone(tubeSteel, .6), .6),
        line("M-34 -9 V9 M34 -9 V9", tone(tubeSteel, -.6), .8),
        rust(random, {-40, -6, 74, 12}, 9, 2.4),
        glint({-20, -5}, 4),
    };
}

Node clawHammer() {
    Random random("claw hammer");
    const Node handle{
        slab("M-48 -3 C-20 -5 0 -4.4 16 -3.6 L16 3.6 C0 4.4 -20 5 -48 3.6 Q-50 0 -48 -3Z", hickory, 2.4),
        figure(random, {-46, -3, 60, 6}, 4).opacity(.5)};
    const Node head = slab("M12 -14 H24 L28 -12 C36 -14 44 -22 50 -30 C48 -20 42 -10 30 -7 V10 L33 12 V22 H9 "
                           "V12 L12 10Z",
                           wroughtIron, 3, 1.2);
    // The bright strip from y 19 to 22 sits on the foot of the head's outline, so it must move if
    // that outline changes.
    return {handle, head, rect({9.4, 19, 23, 3}, tone(steel, .4), 1), rust(random, {12, -10, 18, 20}, 5, 2),
            glint({14, -11}, 3)};
}

Node maul() {
    Random random("maul");
    const Node handle{
        slab("M-46 -3.6 C-24 -5 -6 -4.6 8 -4 L8 4 C-6 4.6 -24 5 -46 4.2 Q-48 0 -46 -3.6Z", "#c48a4c", 2.6),
        figure(random, {-44, -3, 50, 6}, 4).opacity(.5), rect({-47, -4.4, 9, 8.8}, "#3a2a22", 2)};
    // A heavy square-faced head with its striking faces bevelled and burred from the stone.
    const Node head{slab("M4 -20 H40 L44 -16 V16 L40 20 H4 L0 16 V-16Z", "#5a5862", 4, 1.4),
                    rect({0, -13, 4, 26}, tone(steel, .3), 1), rect({40, -13, 4, 26}, tone(steel, .1), 1)};
    return {handle, head, rust(random, {6, -16, 32, 32}, 10, 3), glint({8, -16}, 3.4)};
}

Node crowbar() {
    Random random("crowbar");
    constexpr Colour paint = "#8e2a22";
    const Path bar = "M-46 -3 L30 -3 C40 -3 46 -8 47 -17 L44 -20 L41 -18 C40 -11 36 -9 30 -9 L30 3 L-40 3 "
                     "L-48 1.6Z";
    // The iron patch repeats the bar's own left corners, (-46, -3), (-40, 3) and (-48, 1.6), to
    // show bare metal up to x -18. A change to the bar's end has to be made in both.
    return {slab(bar, paint, 3, .9),
            fill("M-46 -3 L-18 -3 L-18 3 L-40 3 L-48 1.6Z", wroughtIron).filtered(relief({.depth = 2})),
            line("M43 -19 L45 -22 M40 -19 L41 -22", wroughtIron, 1.2), rust(random, {-16, -3, 40, 6}, 8, 2.2),
            scuffs(random, {-10, -2.6, 36, 5}, {.count = 12, .length = 3, .width = .5}).opacity(.8)};
}

Node crankHandle() {
    Random random("crank");
    // The square socket goes on the printer's shaft; the arm swings the wooden grip round it.
    const Node arm = slab("M-40 -4 H18 C22 -4 24 -2 24 2 V4 H-40Z", wroughtIron, 3);
    const Node socket{rod(-48, -34, 0, 6.4, tone(wroughtIron, .1)), oval({-48, 0}, {2.4, 6.4}, "#2a2630"),
                      rect({-49, -2.4, 2.4, 4.8}, "#0c0a10")};
    const Node grip{
        rect({16, -28, 12, 28}, tube("#9a5a2e"), 5), figure(random, {17, -27, 10, 26}, 3).opacity(.4),
        rect({15, -30, 14, 4}, metal(brassy), 1.5), line("M19 -24 V-4", tone("#9a5a2e", .5), 1.4)};
    // The grip reaches down to y 0 while the arm's top edge is at -4, so the grip has to follow
    // the arm to stand in front of it.
    return {socket, arm, grip, rust(random, {-36, -3, 50, 6}, 7, 2.2)};
}

Node lockingPin() {
    Random random("locking pin");
    // Black forged iron, thick as a wrist, with a domed head, a ring through its eye and a tapered point.
    constexpr Colour forged = "#44404a";
    // The dark stroke of 4.4 lies under one of 3, which leaves an edge of .7 on either side of the
    // ring.
    const Node ring{ovalLine({-46, 12}, {9, 12}, tone(forged, -.5), 4.4),
                    ovalLine({-46, 12}, {9, 12}, tube(forged), 3)};
    // The ring goes first so that the domed head covers its near side. The rod ends at x 34 with
    // radius 11, just where the point begins at the same height, so the two must change together.
    return {
        ring,
        rod(-34, 34, 0, 11, forged),
        fill("M34 -11 C42 -10 48 -4 50 0 C48 4 42 10 34 11Z", tube(forged, downwards)),
        disc({-38, -1}, {6, 17}, 0, forged, radial({{0, "#7a7682"}, {1, forged}}, {.centre = {.3, .3}})),
        rect({-42, -17, 8, 34}, tube("#5a5662", downwards), 4),
        oval({-42, 0}, {3.6, 17}, ball("#6a6672")),
        rust(random, {-32, -8, 76, 16}, 18, 3.4),
        line("M-26 -7 H30", tone(forged, .7), 1.2).opacity(.5),
        glint({-42, -11}, 3.4),
    };
}

Node crossKey() {
    Random random("cross key");
    const Node handle{slab("M-48 -5 H-22 V-26 H-11 V-5 H-4 V5 H-11 V26 H-22 V5 H-48Z", "#6a6872", 3.4, 1.1),
                      dot({-16, 0}, 5, ball("#7a7882"))};
    const Node shank{rod(-6, 40, 0, 5, "#7a7882"), rect({38, -7, 10, 14}, tube("#5a5862", downwards), 1),
                     rect({43, -3, 5, 6}, "#141018")};
    // Rust is laid twice because the handle needs an area 36 high and the shank only 6. One area
    // round both would drop spots on empty ground.
    return {handle, shank, rust(random, {-44, -18, 40, 36}, 8, 2.4), rust(random, {0, -3, 40, 6}, 4, 2)};
}

} // namespace level2::art::items
