// The study's window, the night beyond it and the moonlight it lets in.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// The outline in window units: x runs from the centre line, y is 0 at the window's foot and
// negative going up. The surround strokes it, nightView clips to it, and moonlitPatch casts the
// same path on the floor, so one edit here moves all three together.
constexpr const char* arch = "M-56 -96 L-56 -232 C-56 -268 -30 -288 0 -296 C30 -288 56 -268 56 -232 L56 -96Z";
// The straight bars sit at y -232, -186 and -141. moonlitPatch repeats those heights and the
// mullion's extent as plain numbers, so a bar moved here must be moved there too.
constexpr const char* glazingBars = "M0 -96 V-232 M-56 -232 H56 M-56 -186 H56 M-56 -141 H56 "
                                    "M0 -232 Q2 -266 30 -283 M0 -232 Q-2 -266 -30 -283";

// ---- Inside

/// One fold, counted from the outer edge. It falls from the pole, gathers at the tie and spreads to the hem.
Node curtainFold(Random& random, int fold) {
    // Each fold is a little wider than the step to the next, so no gap opens between them: 6.6
    // against 5.6 at the pole, 3.4 against 2.3 at the tie, 5 against 4.4 at the hem.
    const double topOuter = 90 - fold * 5.6;
    const double topInner = topOuter - 6.6;
    const double tie = 88 - fold * 2.3;
    const double hem = 92 - fold * 4.4;
    Path cloth(Point{topOuter, -306});
    cloth.curveTo({topOuter, -230}, {tie - 1, -170}, {tie, -128});
    cloth.curveTo({hem, -100}, {hem, -50}, {hem + 1, -random.between(5, 9)});
    cloth.curveTo({hem - 2, 0}, {hem - 5, -6});
    cloth.curveTo({hem - 5, -60}, {hem - 5, -100}, {tie - 3.4, -128});
    cloth.curveTo({topInner + 3, -165}, {topInner - 2, -230}, {topInner, -306});
    return shape(cloth.close(), tube(tone(wine, random.between(-.25, 0))), .25);
}

// Draws the side with positive x only; curtains() mirrors it.
Node curtain(Random& random) {
    Node folds;
    for (int fold = 0; fold < 6; ++fold)
        folds += curtainFold(random, fold);
    // Follows the inner edge of the last fold: fold 5 has topOuter 62, so topInner is 55.4, and
    // its tie edge is 76.5 - 3.4 = 73.1. Changing the fold count or steps leaves this line adrift.
    const Node moonlitEdge = line("M55.5 -304 C54 -230 59 -165 73 -129", "#e9a9a4", 1).opacity(.7);
    const Node cord = line("M72 -126 Q80 -121 90 -131 M74 -125 v16", brass, 2.2);
    const Node tassel = turned({{3.5, 0}, {2.6, 8}, {1, 10}, {3, 12}, {0, 15}}, metal()).at(74, -97);
    return Node{folds, moonlitEdge, cord, tassel}.filtered(castShadow({.softness = 3}));
}

Node curtainPole() {
    return {shape(Rect{-96, -310, 192, 4}, metal(brass, downwards)),
            mirrored(dot({98, -308}, 4.5, ball(brass)))};
}

// ---- Outside

Node starrySky(Random& random) {
    return {
        rect({-60, -300, 120, 210}, linear({{0, "#12264d"}, {.5, "#28528a"}, {.85, "#5c92bc"}})),
        motes(random, {-56, -295, 112, 150}, {.count = 70, .colour = white, .radius = .55}),
    };
}

// Drawn round the origin so that nightView can place it. The clouds keep fixed places and are
// painted afterwards, so they can drift across it.
Node moon() {
    const auto crater = [](Point centre, double radius) { return glow(centre, {radius}, "#9db8d0", .7); };
    const Node halo = glow({2, -1}, {75}, "#cfeaff", .85);
    return {halo,
            dot({0, 0}, 15.5, "#f4fbff"),
            crater({-5, -4}, 7),
            crater({6, 4}, 6),
            crater({-2, 8}, 4),
            crater({5, -7}, 3)};
}

Node clouds() {
    const auto wisp = [](Point centre, Colour colour) { return glow(centre, {50, 7}, colour, .8); };
    return {wisp({10, -197}, "#3d6190"), wisp({-30, -176}, "#c0dcee"), wisp({30, -245}, "#7ba4c8")};
}

Node hillsAndChurch(Random& random) {
    constexpr Colour near = "#1c3454";
    Node firs;
    // The sine, in degrees, makes the row of firs undulate: their feet stand at y -119 near x 22
    // and at -113 near x -22.
    for (double x : steps(-58, 58, 2.6))
        firs += fill("M-1.7 0 L0 -6 L1.7 0Z", "#335a80")
                    .scaled(random.between(.6, 1.3))
                    .at(x, -116 - 3 * sine(x * 4));
    const Node church{
        fill("M-44 -108 V-125 H-43 L-40.5 -142 L-38 -125 H-37 V-120 H-28 L-24 -115 V-108Z", near),
        line("M-40.5 -142 v-3 m-1 1 h2", near, .4),
        line("M-40.5 -121 v1.4 M-34 -115 v1.6 M-30 -115 v1.6", "#ffd070", 1)};
    // Painted from far to near. The middle ground fades in over the feet of the firs in their own
    // colour, and the nearest hill, about y -111 there, covers the church's base at -108.
    return {
        fill("M-60 -128 Q-30 -140 0 -131 T60 -138 V-90 H-60Z", linear({{0, "#456e96"}, {.5, "#6c98b8"}})),
        firs,
        rect({-60, -121, 120, 31}, linear({{0, "#335a80", 0}, {.15, "#335a80"}, {.5, "#5884a8"}})),
        church,
        fill("M-60 -108 Q-40 -114 -20 -110 Q20 -102 60 -110 V-90 H-60Z", linear({{0, near}, {1, "#12223c"}})),
        glow({0, -106}, {60, 5}, "#9cc4e2", .45),
    };
}

// The heading is in degrees, with -90 pointing straight up.
struct Bough {
    Point base;
    double heading, length, thickness;
};

/// Forks in two until the twigs are too thin to see.
Node bareTree(Random& random, Bough bough) {
    // Ends the recursion, which relies on the .62 factor below. From a trunk of 7 the widths run
    // 7, 4.34, 2.69, 1.67, 1.03, .64 and .40; the next, .25, is dropped, leaving 127 boughs.
    if (bough.thickness < .3)
        return {};
    const Point tip = bough.base + polar({bough.length}, bough.heading);
    const Point bend = between(bough.base, tip) + Point{random.spread(4), 0};
    Node tree = line(Path(bough.base).curveTo(bend, tip), "#101c33", bough.thickness);
    for (double side : {1, -1})
        tree += bareTree(random, {.base = tip,
                                  .heading = bough.heading + side * random.between(9, 40),
                                  .length = bough.length * random.between(.6, .85),
                                  .thickness = bough.thickness * .62});
    return tree;
}

Node crackedPane() {
    const Path cracks = "M0 0 l-24 -9 M0 0 l9 -24 M0 0 l28 -3 M0 0 l14 18 M0 0 l-12 18 "
                        "M-8 -3 l11 -5 l7 7 l-5 7 l-10 1Z";
    // Centred so that every crack stays inside one pane, x -56 to 0 and y -186 to -141.
    return line(cracks, "#e3f4ff", .45).opacity(.8).at(-30, -160);
}

Node frostedBars() {
    Path everyEdge = glazingBars;
    everyEdge += arch;
    // The order matters: wide blurred frost first, then the pale glint, then dark bars that cover
    // all but the glint's shifted edge.
    const Node frost = line(everyEdge, "#c6e4f7", 9).opacity(.25).filtered(blur(1.6, .1));
    const Node glint = line(glazingBars, "#9cc4e2", 4).at(.6, -.7);
    return {frost, glint, line(glazingBars, "#151a29", 3.8), line(arch, "#151a29", 5)};
}

// ---- Moonlight

/// Carries a point of the window down the moon's rays to the floor.
Plane moonfall() {
    // The second axis has no y part, so height on the window becomes distance along the floor: a
    // point 100 above the foot, y -100, lands at x +30 and z -76 from windowFoot.
    return room.camera.plane(windowFoot, {.x = 1}, {.x = -.3, .z = .76});
}

struct Streak {
    Point pane;
    double width, strength;
};

/// From a pane to the spot it lights.
Node streak(Streak ray) {
    // Shares its origin and its coordinates with moonfall(), so one pair of numbers names both a
    // point on the glass and the spot its ray reaches.
    const Plane glass = room.camera.plane(windowFoot, {.x = 1}, {.y = -1});
    const Plane floor = moonfall();
    // The two ends of a slanted cut across the pane. For pane {24, -215} and width 24 they are
    // {24, -200.6} and {48, -222.2}.
    const Point lower = ray.pane + Point{0, .6} * ray.width;
    const Point upper = ray.pane + Point{1, -.3} * ray.width;
    const Paint fading = linear({{0, "#b4dcff", 0},
                                 {.22, "#b4dcff", ray.strength},
                                 {.7, "#8fc0f0", ray.strength * .6},
                                 {1, "#8fc0f0", 0}},
                                {.3, 1});
    // The corners go round the outline; swapping the two floor points would cross the sides.
    return fill(polygon({glass(lower), glass(upper), floor(upper), floor(lower)}), fading);
}

} // namespace

Node windowSurround() {
    return {
        line(arch, ink, 21),
        line(arch, "#8c8a86", 18),
        line(arch, "#55555c", 11),
        line(arch, "#c5c8c8", 7),
        moulding({-62, -94}, 124, {{.height = 5, .overhang = 7}, {.height = 4, .overhang = 3}}, stone),
    };
}

Node curtains() {
    Random random("study curtains");
    return {mirrored(curtain(random)), curtainPole()};
}

Node nightView(Point moonPlace) {
    // Sky, hills and tree draw from this one generator in list order, so an extra draw in the sky
    // also changes the firs and the boughs.
    Random random("study night");
    const Node view{
        starrySky(random),
        moon().at(moonPlace),
        clouds(),
        hillsAndChurch(random),
        bareTree(random, {.base = {46, -94}, .heading = -91, .length = 48, .thickness = 7}),
        crackedPane(),
        frostedBars(),
    };
    // The sky, hills and tree spread past the opening, and the clip trims them along with the
    // outer half of the frame's stroke.
    return view.clipped(arch);
}

/// The window's own shape, bars and all, lying across the rug.
Node moonlitPatch() {
    const Plane floor = moonfall();
    const Rect mullion{-4, -232, 8, 136};
    Node patch{fill(floor(arch), "#8cc0ee"), fill(floor(mullion), "#222c48")};
    for (double transom : {-232, -186, -141})
        patch += fill(floor(Rect{-56, transom - 5, 112, 10}), "#222c48");
    return patch.filtered(blur(1.5, .1)).opacity(.95);
}

/// The gaps between streaks are what make the shaft read as light rather than fog.
Node moonbeams() {
    const Node shaft{
        streak({.pane = {-45, -200}, .width = 92, .strength = .13}),
        streak({.pane = {24, -215}, .width = 24, .strength = .22}),
        streak({.pane = {2, -208}, .width = 9, .strength = .26}),
        streak({.pane = {-26, -206}, .width = 16, .strength = .26}),
        streak({.pane = {-42, -176}, .width = 7, .strength = .24}),
        streak({.pane = {-52, -150}, .width = 18, .strength = .2}),
    };
    return shaft.filtered(blur(2.5, .1));
}

} // namespace level1::art::study
