// Close-up a5: the moon book, left on a little easel before the window.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Camera camera{.vanishingPoint = {630, 250}, .focalLength = 1000, .eyeHeight = 36};
constexpr Position easelFoot{.x = 6, .z = 96};
// Maps window units to the stage as 630 + 5.6x and 1000 + 5.6y: the lower edge of the walnut wall,
// at y = -60, falls at 664. The frame and the night view share it so that they stay in register.
constexpr Placement windowPlace{{5.6, 0}, {0, 5.6}, {630, 1000}};
constexpr Colour honeyOak = "#96602f";

Node cupboardTop() {
    Random random("cupboard top");
    const Plane top = camera.level(0);
    const Rect slab{-70, 70, 140, 62};
    const Node wood{fill(top(slab), honeyOak), figure(random, slab, 90, top).clipped(top(slab))};
    // The slab's second coordinate is depth, so its edge from point(0, 1) to point(1, 1) is the
    // far one, at 132. The dark line separates the cupboard top from what lies behind it.
    return {wood.filtered(grain({.frequency = {.005, .25}, .strength = .3, .octaves = 2})),
            line(top(segment(slab.point(0, 1), slab.point(1, 1))), tone(honeyOak, .6), 2).opacity(.7),
            scuffs(random, {200, 540, 860, 140}, {.count = 70, .length = 18})};
}

Node spyglass() {
    // Girth is half the tube's thickness, since the rectangle runs from -girth to +girth. The
    // second rectangle is a raised ring over the last .9 of the length.
    const auto draw = [](double x, double length, double girth, const Paint& paint) {
        return Node{rect({x, -girth, length, 2 * girth}, paint),
                    rect({x + length - .9, -girth - .25, .9, 2 * girth + .5},
                         metal(tone(brass, .15), downwards), .3)};
    };
    const Paint polish = burnished(tone(brass, -.1), downwards);
    // Each section starts where the one before it ends: -14 + 1.6 = -12.4, then -12.4 + 6 = -6.4,
    // and so on to the lens just past 13.6. If a length changes, every later start must move with
    // it.
    const Node tubes{draw(-14, 1.6, 1.2, polish),
                     draw(-12.4, 6, 1.15, polish),
                     draw(-6.4, 6, 1.5, polish),
                     draw(-.4, 1, 2, polish),
                     draw(.6, 10, 2, tube("#4a2a22", downwards)),
                     draw(10.6, 3, 2.3, polish),
                     oval({13.7, 0}, {.8, 2.3}, ball("#6a9ac8")).stroked(tone(brass, -.3), .3)};
    return {glow({1, 0}, {19, 2.6}, black, .9), contactShadow({12, .9}),
            tubes.rotated(-2.5).at(0, -1.7).filtered(hushed(1))};
}

Node ivyOnSill() {
    Random random("sill ivy");
    const Node growth{vine(random, {.root = {0, 0}, .leaves = 8, .heading = 172}),
                      vine(random, {.root = {4, -66}, .leaves = 9, .heading = 94}),
                      vine(random, {.root = {-14, 6}, .leaves = 4, .heading = 110})};
    // Roots are given before the scaling, so the one at {4, -66} lands near {964, 238} on the
    // stage.
    return growth.scaled(3.4).at(950, 462).filtered(castShadow({.offset = {3, 6}, .softness = 4}));
}

Symbol closeUpOfBook() {
    const View view{{rect(stage, "#2a3352"), glow({520, 420}, {560, 330}, "#7894c0", .9),
                     glow({620, 430}, {330, 330}, "#806038", .8).screened(),
                     glow({150, 600}, {420, 300}, "#b06c2c", .7).screened(), vignette(closeUp, .7)}};
    const Node frame =
        Node{rect({-120, -200, 240, 140}, walnut), windowSurround(), curtains()}.at(windowPlace);
    // The night view stays outside the light map, which would tint it with the room's light, but
    // shares the blur that sets the whole window behind the sharp foreground.
    const Node distance =
        outOfFocus({lit(view.lightMap, frame), nightView({-30, -147}).at(windowPlace)}, ink, 1.8);
    // Back to front: the cupboard top covers the ivy where they overlap, and the spyglass, at
    // depth 104, comes before the easel at 96.
    const Node near{ivyOnSill(), cupboardTop(), spyglass().rotated(-5).at(camera.at({.x = -27, .z = 104})),
                    bookEasel().at(camera.at(easelFoot))};
    Symbol panel;
    panel.add(Picture({distance, lit(view.lightMap, near), glow({440, 170}, {340, 300}, moonGlow, .2),
                       dust({330, 120, 560, 420}, moonGlow)},
                      closeUp));
    // The book is kept out of the Picture and added under its own name. It uses the same foot as
    // the easel, so the two must move together.
    panel.add("obj5", view.thing(bookOnEasel().at(camera.at(easelFoot)), {545, 220, 295, 370}));
    return panel;
}

const Export a5("VRN_1", "a5", closeUpOfBook);

// Height of the easel's shelf above its foot, shared by bookEasel and bookOnEasel so that the book
// stays on the shelf wherever the two are placed at the same foot.
constexpr double ledge = 4.5;

} // namespace

Node bookEasel() {
    const auto scrollwork = [](Colour colour) {
        const Node half{line("M0 -30 C3 -24 9 -12 10 -2 q.4 2 2.6 1.4 M0 -15 H7.2", colour, .9),
                        curl(colour).scaled(.2).rotated(-62).at(.3, -15.5),
                        curl(colour).scaled(.2).rotated(52).at(.3, -14.5)};
        return Node{mirrored(half), palmette(colour).scaled(.24).at(0, -31)};
    };
    return {glow({0, -1}, {20, 3}, black, .6),
            mirrored(contactShadow(2.2).at(11.4, 0)),
            line("M0 -28 L3 -3.6", tone(brass, -.6), .8),
            scrollwork(brass).filtered(relief({.softness = .25, .depth = 3})),
            rect({-14, -ledge, 28, 1.4}, burnished(brass, downwards), .6),
            mirrored(dot({14, .6 - ledge}, 1.1, ball(brass)))};
}

Node bookOnEasel() {
    constexpr double height = 35;
    // Takes the prop as 100 units high and centred on its origin. The centre goes to -4.5 - 17.5 +
    // .2 = -21.8, so the lower edge is at -4.3, sunk .2 into the shelf to leave no gap.
    return prop(MoonBook).scaled(height / 100).at(0, -ledge - height / 2 + .2);
}

} // namespace level1::art::study
