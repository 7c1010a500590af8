// The small things: the fuse, the knife, the keys, the match, the screwdriver, the brush, the oil can and
// the valve tube.
#include "art/level2/items/draw.h"

namespace level2::art::items {
namespace {

/// A key lying level with its bow on the left, its bit hanging below the stem at the right.
Node keyShape(const Path& bow, const Path& bit, double stemRadius, Colour metalColour) {
    // The bit is painted over the stem and must start above the stem's lower edge, or a gap would
    // show. The brass key's bit starts at y 2 under a stem of radius 3.6.
    return {slab(bow, metalColour, 2.2, .8), rod(-14, 40, 0, stemRadius, metalColour),
            slab(bit, metalColour, 2, .6)};
}

} // namespace

Node cartridgeFuse() {
    Random random("fuse");
    // The lambda is called on the spot for the left cap, from -44 to -26. Its crimp line lies 3
    // units in from the outer end, at x -41.
    const Node cap = [](double from, double to) {
        return Node{rod(from, to, 0, 13, brassy),
                    line(segment({from + 3, -13}, {from + 3, 13}), "#6a4a1a", .8)};
    }(-44, -26);
    const Node body{rod(-28, 28, 0, 12, "#ece6da"), glow({-6, -6}, {18, 3}, white, .7),
                    line("M-20 -12 Q-18 0 -20 12", "#b8b0a0", .5).opacity(.6)};
    // The body runs from -28 to 28 and is painted first, so each cap hides 2 units of it. The
    // caps' radius of 13 against 12 makes them stand proud.
    return {body,
            cap,
            rod(26, 44, 0, 13, brassy),
            oval({44, 0}, {4, 13}, metal(tone(brassy, -.1), downwards)),
            dot({44, 0}, 3, ball(tone(brassy, .2))),
            tarnish(random, {-42, -10, 86, 20}, 6, 3),
            glint({-36, -8}, 3.4),
            rect({-10, 8, 20, 2}, "#c8bca8").opacity(.6)};
}

Node penknife() {
    Random random("penknife");
    const Path handle = "M-44 -6 C-30 -10 10 -9 24 -7 C28 -6 30 -3 30 0 C30 4 26 7 22 7 C4 8 -30 9 -44 6 "
                        "C-48 4 -48 -4 -44 -6Z";
    Node mottle;
    for (int spot = 0; spot < 10; ++spot)
        mottle += glow(random.within({-40, -6, 62, 12}), {random.between(3, 7), 2}, "#2a160c", .7);
    // The blade half open, swung up from the pivot at the bolster.
    const Node blade{slab("M22 -2 L48 -26 C50 -24 50 -20 46 -16 L26 4Z", "#b8bcc6", 1.4, .6),
                     line("M24 -2 L47 -24", white, .8).opacity(.7),
                     line("M30 -4 L40 -14", "#6a6e78", .6).opacity(.6)};
    // The blade goes first so that the handle and bolster cover its root. The mottling can spill
    // over the edge and is clipped to the same path that draws the handle. The pin at 20.5 is the
    // middle of the bolster, which runs from 16 to 25.
    return {blade,
            slab(handle, "#7a5234", 3),
            mottle.clipped(handle),
            glow({-10, -4}, {22, 2}, "#f0d0a0", .45),
            rect({16, -7.4, 9, 14.4}, metal(steel, downwards), 2),
            rect({-46, -6.6, 6, 13}, metal(steel, downwards), 2.6),
            dot({20.5, 0}, 1.6, ball("#e0e4ea")),
            oval({-20, -3}, {4, 1.4}, "#3a2214")};
}

Node brassKey() {
    Random random("small brass key");
    const Node thread{line("M-34 0 C-40 -30 -30 -44 -14 -40 C4 -36 -4 -16 -22 -8", "#b02a2a", 2.2),
                      line("M-34 0 C-40 -30 -30 -44 -14 -40", "#e06a5a", .7).opacity(.7),
                      line("M-22 -8 L-18 -2 M-22 -8 L-26 -3", "#b02a2a", 1.6)};
    // The inner circle of radius 5 is traced in the opposite direction to the outer one of radius
    // 12. With opposite windings it stays a hole under either of the usual fill rules.
    const Node key =
        keyShape("M-40 0 a12 12 0 1 1 24 0 a12 12 0 1 1 -24 0Z M-33 0 a5 5 0 1 0 10 0 a5 5 0 1 0 -10 0Z",
                 "M24 2 H40 V17 H35 V12 H31 V17 H24Z", 3.6, brassy);
    // Both ends of the thread lie on the metal of the bow, so painting the key second makes the
    // thread seem to pass through it.
    return {thread, key, tarnish(random, {-36, -8, 70, 14}, 5, 3)};
}

Node kitchenMatch() {
    Random random("match");
    const Node stick{slab("M-48 -3 H34 L36 -3.4 V3.4 L34 3 H-48Z", "#e8c888", 2.4),
                     scuffs(random, {-44, -1.6, 74, 3}, {.count = 8, .length = 8, .width = .25}).opacity(.5)};
    const Node head{oval({41, 1}, {8, 5.4}, "#4a1a14"), oval({40, 0}, {7.6, 5}, ball("#c22a20")),
                    oval({38.6, -1.6}, {2.6, 1.2}, white).opacity(.6), oval({46, 0}, {2, 3.4}, "#f2f0e6")};
    // The stick runs on to x 36 and the red head begins at 32.4, so the head must be painted
    // second to hide the stick's end.
    return {stick, head};
}

Node watchScrewdriver() {
    Random random("screwdriver");
    Node knurl;
    for (double x : steps(-30, 6, 2.6))
        knurl += line(segment({x, -5.4}, {x + 1.6, 5.4}), tone(steel, -.6), .55);
    // The slanted knurling is clipped to x -32 to 6, inside the grip's -34 to 8, which keeps both
    // ends of the grip plain. The grip covers the start of the shank, and the collar at 6 to 10
    // covers the joint.
    return {rod(4, 40, 0, 1.8, "#d6dae2"),
            fill("M40 -1.8 L47 -1 V1 L40 1.8Z", "#c8ccd4"),
            rod(-34, 8, 0, 6, steel),
            knurl.clipped(Rect{-32, -6, 38, 12}),
            rect({-46, -5, 12, 10}, tube("#b8bcc4", downwards), 2),
            oval({-46, 0}, {2.4, 5}, ball("#d8dce4")),
            rect({6, -3.6, 4, 7.2}, metal(steel, downwards), 1)};
}

Node wireBrush() {
    Random random("wire brush");
    Node bristles;
    // The bristles all start at y 6 and only their feet are scattered, so the roots stay in line.
    // About three in ten are copper coloured, the rest steel.
    for (double x : steps(-40, 14, 3.4))
        bristles += line(segment({x, 6}, {x + random.spread(1.4), 16 + random.spread(1.5)}),
                         random.chance(.3) ? Colour("#c87a48") : Colour("#c8ccd8"), 1.2);
    const Node stock{slab("M-44 -6 H18 C22 -6 24 -4 24 0 V7 H-44Z", "#b87a44", 3),
                     figure(random, {-42, -5, 60, 11}, 4).opacity(.5),
                     slab("M22 -4 H46 C49 -4 50 -2 50 0 C50 2 49 4 46 4 H22Z", "#a86a38", 2)};
    // The stock's lower edge at y 7 overlaps the bristles' roots at 6, so it has to be painted
    // after them. The rust area starts at y 8 to keep its centres on the bristles.
    return {bristles, stock, dot({43, 0}, 1.8, "#2a1a10"), rust(random, {-40, 8, 54, 6}, 6, 2)};
}

Node selectorKey() {
    Random random("selector key");
    const Node bow = slab("M-48 0 C-48 -16 -26 -18 -22 -6 H-16 V6 H-22 C-26 18 -48 16 -48 0Z "
                          "M-42 0 C-42 6 -30 6 -30 0 C-30 -6 -42 -6 -42 0Z",
                          brassy, 2.6, 1);
    // The shank is square: its top face catches the light and its near face is in shade.
    const Node shank{rect({-16, -7, 60, 8}, linear({{0, tone(brassy, .55)}, {1, brassy}})),
                     rect({-16, 1, 60, 7}, linear({{0, tone(brassy, -.35)}, {1, tone(brassy, -.65)}})),
                     fill("M44 -7 L49 -4 V10 L44 8Z", tone(brassy, -.2)),
                     line("M-16 1 H44", tone(brassy, .8), .6)};
    // The collar from -18 to -14 is painted last of the brass parts to cover the joint at x -16,
    // where the bow meets the shank.
    return {bow.pierced(), shank, rect({-18, -7, 4, 14}, metal(brassy, downwards), 1),
            tarnish(random, {-46, -10, 90, 16}, 9, 3)};
}

Node lockerKey() {
    Random random("locker key");
    const Node key = keyShape("M-46 -9 H-22 L-18 -5 V5 L-22 9 H-46 L-48 6 V-6Z M-42 -3 H-28 V3 H-42Z",
                              "M26 2 H42 V15 H37 V11 H33 V16 H26Z", 3.8, "#a8aeb8");
    // The scuffs are centred on the bow and the two rust spots on the bit, so an altered key
    // outline needs both areas moved with it.
    return {key, scuffs(random, {-46, -8, 28, 16}, {.count = 10, .length = 3, .width = .3}),
            rust(random, {30, 4, 8, 6}, 2, 1.6), glint({-40, -6}, 3)};
}

Node oilCan() {
    Random random("oil can");
    constexpr Colour tin = "#a8a48c";
    // A squat round body seen from above the front, a cone rising to the long spout.
    const Node body =
        disc({-8, 4}, {26, 10}, 22, tube(tin), radial({{0, tone(tin, .4)}, {1, tone(tin, -.2)}}));
    const Node cone{fill("M-24 5 C-18 -8 -14 -14 -9 -16 H-5 C0 -14 4 -8 10 5Z", tube(tone(tin, .1))),
                    oval({-7, -16}, {3, 1.4}, tone(tin, .3))};
    // The same line is stroked twice, 3.6 wide in dark and 2.6 in tin, which leaves a dark edge of
    // .5 on either side. It starts at (-7, -17), just above the cone's mouth.
    const Node spout{line("M-7 -17 L42 -40", tone(tin, -.6), 3.6), line("M-7 -17 L42 -40", tube(tin), 2.6),
                     dot({43, -41}, 1.4, "#2a2418")};
    const Node handle = line("M-30 10 C-46 8 -44 -8 -30 -6", tone(tin, -.3), 3);
    // The handle's ends at x -30 lie inside the body, whose left edge is at -34, so the body must
    // follow the handle to hide them. The cone then covers part of the body's top, and the spout
    // comes after the cone.
    return {handle,
            body,
            rect({-34, 22, 52, 3}, tone(tin, -.5), 1),
            cone,
            spout,
            fill("M-16 24 C-10 28 -2 28 2 24 L1 30 C-4 33 -12 33 -16 30Z", "#2a2414").opacity(.6),
            rust(random, {-30, 8, 46, 20}, 7, 2.6),
            glow({-4, 14}, {10, 4}, "#3a2a10", .5),
            glint({-20, 0}, 3.5)};
}

Node valveTube() {
    // Standing at a slant: a bakelite base with its pins, a glass bulb with the plate and getter inside.
    const Node base{disc({0, 28}, {15, 6}, 10, tube("#5a2e1a"), "#6a3a22"),
                    line("M-6 44 V50 M0 45 V51 M6 44 V50", "#c8b070", 1.8)};
    const Node inside{rect({-7, -6, 14, 26}, tube("#6a6a72"), 1),
                      line("M-4 -14 V26 M4 -14 V26", "#8a8a90", .7),
                      rect({-5, -4, 10, 6}, "#3a3a40").opacity(.6),
                      fill("M-10 -28 C-6 -34 6 -34 10 -28 V-22 H-10Z", "#b8b8c4").opacity(.8)};
    const Path bulb = "M-14 28 V-20 C-14 -38 14 -38 14 -20 V28Z";
    // The fill is translucent, down to .25 in the middle, so the parts painted before it show
    // through. The outline reuses the bulb path to stay on the edge of the fill.
    const Node glass{
        fill(bulb, linear({{0, "#d8ecf0", .5}, {.6, "#a8c8d0", .25}, {1, "#6a8a90", .5}}, rightwards)),
        line(bulb, "#f0fbff", .8).opacity(.7),
        line("M-9 22 V-20 C-9 -28 -5 -32 -2 -33", white, 2.2).opacity(.75),
        line("M9 16 V-14", white, 1).opacity(.4), dot({2, -37}, 2, "#c8dce0")};
    // The glass has to come last, in front of the plate and over the base, where the bulb ends at
    // y 28. The pins reach down to 51; the scaling and the lift of 6 bring them to about 47.5,
    // inside the cell's edge at 50.
    return Node{base, inside, glass}.scaled(1.05).at(0, -6);
}

} // namespace level2::art::items
