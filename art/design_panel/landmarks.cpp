// The places that the level map's road passes.
#include "art/design_panel/landmarks.h"

namespace menu_art {
namespace {

// Builds each landmark from flat shapes painted back to front, so a later item in a brace list
// covers an earlier one. Small parts such as windows, doors, spires and sails are drawn around
// their own origin, then scaled and moved into place. Stone walls go through one routine that lays
// courses and shades them, and most finished buildings get a rim of moonlight. Some landmarks seed
// their own random draws with a fixed name and look the same at each call; others draw from the
// caller's generator, so the order of calls changes their looks.
constexpr Colour oldStone = "#414c74", trim = "#7080a6", roofSlate = "#232c52", timber = "#1a1428";
constexpr Radii rubble{10, 5.5}, tiles{6, 4.5};

// Takes the whole building as one node, so the light follows its outer edge. What should stay
// without the rim, such as smoke or a beam, is added outside this call.
Node moonlit(const Node& building) {
    return building.filtered(rimLight({1.1, -1.1}, .65));
}

/// Any outline within `bounds`, built of stone and shaded from the left.
Node masonry(Random& random, const Path& outline, Rect bounds, Colour colour, Radii stone = rubble) {
    const Paint shade = linear({{0, nightfall, .6}, {.6, nightfall, 0}, {1, moonlight, .14}}, rightwards);
    // The courses fill the whole of `bounds` and are then cut to the outline, so an outline that
    // reaches beyond `bounds` would have bare patches there.
    return Node{coursed(random, corners(bounds), stone, colour), rect(bounds, shade)}.clipped(outline);
}

/// 12 by 26 units, with its sill at the origin.
Node lancet() {
    // The stroke is painted first and the glass over it, which hides the inner half: of 3 units,
    // 1.5 remain as a frame.
    const Path arch = "M-6 0 V-16 Q-5 -23 0 -26 Q5 -23 6 -16 V0Z";
    return {line(arch, trim, 3), fill(arch, linear({{0, "#ffe6a0"}, {1, "#ee8c30"}})),
            line("M0 0 V-26 M-6 -9 H6 M-6 -17 H6", timber, 1), halo({0, -12}, 30, .7)};
}

// An unlit window gets an empty node in place of the halo.
Node casement(bool lit) {
    return {rect({-6, -13, 12, 13}, lit ? "#ffc868" : "#141c38").stroked(timber, 1.6),
            line("M0 0 V-13 M-6 -6.5 H6", timber, 1), lit ? halo({0, -6}, 26, .7) : Node()};
}

Node doorway() {
    return fill("M-9 0 V-20 Q0 -34 9 -20 V0Z", "#3a1c1c").stroked(trim, 2);
}

// Stands on y = 0 with its tip at -height. The control points lie at 30% of the radius, which
// draws the sides inwards. The rod starts 4 units below the tip, so no gap shows: for a height of
// 104 it runs from -100 to -116.
Node spire(Random& random, double radius, double height) {
    Path cone(Point{-radius, 0});
    cone.curveTo({-radius * .3, -height * .35}, {0, -height})
        .curveTo({radius * .3, -height * .35}, {radius, 0})
        .close();
    return {masonry(random, cone, {-radius, -height, radius * 2, height}, "#2b3660", tiles),
            line(segment({-radius, 0}, {radius, 0}), trim, 2),
            line(segment({0, 4 - height}, {0, -height - 12}), timber, 1.4)};
}

// `height` is that of the drum alone. The roof overhangs it by 6 on each side and adds 3.2 times
// the radius: a radius of 21 gives a roof 67.2 high. The window hangs from the top, with its sill
// 38 below it, so a drum must be higher than that.
Node roundTower(Random& random, double radius, double height) {
    const Rect drum{-radius, -height, radius * 2, height};
    return {masonry(random, drum, drum, oldStone),
            line(segment({2 - radius, 7 - height}, {radius, 7 - height}), nightfall, 6)
                .dashed({3, 4})
                .squareEnded(),
            spire(random, radius + 6, radius * 3.2).at(0, -height), lancet().scaled(.7).at(0, 38 - height)};
}

// Lies along the x axis with the hub at the origin, so that turning it about the origin makes an
// arm of the mill. The lattice is on one side of the spar only.
Node millSail() {
    Path lattice;
    for (double along : steps(24, 104, 8))
        lattice += segment({along, 0}, {along, 20});
    return {rect({24, 0, 80, 20}, "#9cb0cc").opacity(.5),
            line(lattice += "M24 10 H104 M24 20 H104", timber, 1.1), line("M0 0 H108", timber, 3.4)};
}

} // namespace

Node chapel() {
    Random random("chapel");
    // The tower ends at x = -36 and the nave begins at -40. The tower is painted later and hides
    // the joint. Its middle is x = -64, where the spire, door and window are set.
    const Rect nave{-40, -64, 160, 64}, tower{-92, -140, 56, 140};
    Node stone{masonry(random, nave, nave, oldStone),
               coursed(random, {{-40, -112}, {100, -112}, {126, -62}, {-40, -62}}, tiles, roofSlate),
               line("M-40 -62 H126 M100 -112 V-130 M94 -124 H106", trim, 2),
               masonry(random, tower, tower, oldStone),
               line("M-93 -88 H-35", trim, 2.4),
               spire(random, 33, 104).at(-64, -140),
               fill("M-74 -98 V-118 Q-64 -136 -54 -118 V-98Z", nightfall).stroked(trim, 2),
               turned({{7, 0}, {4.5, 4}, {4, 11}, {0, 15}}, metal()).at(-64, -103),
               doorway().scaled(1.3).at(-64, 0),
               lancet().scaled(.8).at(-64, -54)};
    // Each step sets a window at x and a buttress from x + 16 to x + 24. The last one, from 116 to
    // 124, straddles the nave's right corner at 120.
    for (double x : {-14, 24, 62, 100})
        stone +=
            Node{shape("M16 0 V-54 H21 L24 -30 V0Z", "#505c86").at(x, 0), lancet().scaled(1.3).at(x, -16)};
    return moonlit(stone);
}

Node gravestone(Random& random) {
    constexpr const char* outlines[] = {
        "M-9 0 V-20 Q0 -34 9 -20 V0Z", "M-8 0 V-5 H-3 V-20 H-10 V-26 H-3 V-34 H3 V-26 H10 V-20 H3 V-5 H8 V0Z",
        "M-10 0 V-19 H-7 Q0 -30 7 -19 H10 V0Z"};
    const Path outline = random.pick(outlines);
    // The dark copy, 3 units to the left and painted first, gives the slab its thickness.
    const Node slab{fill(outline, "#161c38").at(-3, 0),
                    fill(outline, linear({{0, "#7482a8"}, {1, "#2c3858"}}))};
    // The stone leans about its foot at the origin, while the shadow is left out of the turn and
    // stays flat.
    return {contactShadow(10), slab.rotated(random.spread(11))};
}

Node cottage(Random& random) {
    constexpr Colour roofs[] = {"#48304a", "#2b3660", "#543838"};
    const Colour plaster = mix("#6a7096", "#8a7c8c", random.between(0, 1));
    // Items in a brace list are evaluated from left to right, so a new random draw here would also
    // change the roof and the windows that follow.
    const Node body{
        coursed(random, corners({-42, -102, 12, 40}), {6, 4}, "#3c3c62"),
        fill("M-62 0 V-46 H-8 V0Z", mix(plaster, nightfall, .5)),
        line("M-62 0 V-46 M-44 0 V-46 M-62 -22 H-8", timber, 2),
        coursed(random, {{-46, -88}, {22, -88}, {-12, -42}, {-68, -42}}, tiles, random.pick(roofs)),
        fill("M-8 0 V-46 L22 -84 L52 -46 V0Z", linear({{0, plaster}, {1, mix(plaster, nightfall, .45)}})),
        line("M-8 0 V-46 H52 V0 M-8 -32 H52 M22 -84 V-46 M7 -64 V-46 M37 -64 V-46 M-8 -46 L7 -32 L22 -46 L37 "
             "-32 L52 -46",
             timber, 2),
        line("M-13 -41 L22 -87 L57 -41", timber, 4),
        doorway().scaled(.85).at(36, 0),
    };
    const Node smoke = line("M-36 -106 C-46 -122 -22 -128 -30 -146 C-34 -156 -20 -164 -12 -170",
                            linear({{0, moonlight, 0}, {1, moonlight, .3}}), 7);
    // The smoke comes first and lies behind the house. The window by the door is lit each time,
    // the other two with a chance of 60%.
    return {smoke, moonlit(body), casement(true).at(8, -11), casement(random.chance(.6)).at(-28, -16),
            casement(random.chance(.6)).at(22, -52)};
}

Node windmill() {
    Random random("windmill");
    Node sails;
    // The end value is included, so the angles are 28, 118, 208 and 298: four arms a quarter turn
    // apart.
    for (double angle : steps(28, 298, 90))
        sails += millSail().rotated(angle);
    // The cap starts 2 units below the top of the wall and the gallery is painted over both its
    // rails. The hub comes last to cover the place where the spars meet.
    const Node mill{masonry(random, "M-42 0 L-25 -132 H25 L42 0Z", {-42, -132, 84, 132}, "#5a6088"),
                    fill("M-31 -130 Q-28 -162 0 -168 Q28 -162 31 -130Z", tube("#3c2c48")),
                    line("M-48 -48 H48 M-48 -58 H48", timber, 2),
                    line("M-48 -53 H48", timber, 10).dashed({1.4, 6.5}).squareEnded(),
                    doorway(),
                    casement(true).at(0, -72),
                    sails.at(4, -140),
                    dot({4, -140}, 5, timber)};
    return moonlit(mill);
}

Node lighthouse() {
    Random random("lighthouse");
    const Path shaft = "M-30 0 L-17 -160 H17 L30 0Z";
    // The slanting stripes run past the shaft on both sides and are clipped to it later, so their
    // ends follow its taper.
    const Node bands =
        line("M-34 -24 L34 -36 M-34 -76 L34 -88 M-34 -128 L34 -140", "#7c2c40", 24).opacity(.8);
    const Node beam = fill("M0 -6 L420 -56 V44 L0 6Z",
                           linear({{0, "#ffe9b0", .7}, {.4, "#ffe9b0", .2}, {1, "#ffe9b0", 0}}, rightwards));
    const Node tower{
        masonry(random, shaft, {-30, -160, 60, 160}, "#98a4c4"),
        bands.clipped(shaft),
        doorway(),
        casement(true).scaled(.7).at(0, -100),
        rect({-13, -190, 26, 28}, "#ffe9a8"),
        line("M-13 -162 V-190 M-5 -162 V-190 M5 -162 V-190 M13 -162 V-190", timber, 1.4),
        fill("M-18 -189 Q-12 -206 -1 -208 V-218 H1 V-208 Q12 -206 18 -189Z M-26 -163 H26 L18 -154 H-18Z",
             timber),
        line("M-25 -163 V-173 H25 V-163", timber, 1.4)};
    // One beam is mirrored and keeps its 420 units to the left; the right one is cut down to 231.
    // Both lie behind the tower and start at the height of the lamp room.
    return {Node{beam.scaled(-1, 1), beam.scaled(.55, .6)}.filtered(blur(2, .1)).at(0, -177), moonlit(tower),
            halo({0, -177}, 90, 1.4)};
}

Node ship() {
    // One set of sails drawn around x = 0, used for both masts at -24 and 12. Moving a mast means
    // moving its sails too.
    const Node sails =
        fill("M-13 -30 h26 q7 9 0 18 q-13 -4 -26 0 q6 -9 0 -18Z M-10 -48 h20 q5 8 0 15 h-20 q4 -8 0 -15Z "
             "M-7 -61 h14 q3 6 0 10 h-14 q3 -5 0 -10Z",
             linear({{0, "#5a7098"}, {1, "#c4d8ea"}}, rightwards));
    return {glow({0, 6}, {70, 8}, nightfall, .6),
            line("M-24 0 V-76 M12 0 V-88 M40 -12 L68 -24 L12 -84 M-48 -18 L-24 -74", timber, 1.2),
            sails.at(-24, -6),
            sails.scaled(1.18).at(12, -4),
            fill("M62 -25 L30 -64 Q38 -40 34 -22Z", "#9cb4d0"),
            fill("M-52 -20 H-32 V-12 H30 L50 -17 Q44 0 32 4 H-42Z", timber),
            line("M-46 -13 H-34", lamplight, 2.4).dotted(5),
            halo({-42, -14}, 22)};
}

Node castle() {
    Random random("castle");
    const Rect curtain{-110, -62, 220, 62}, keep{-44, -128, 84, 128};
    // The slim tower goes first because the keep, which ends at x = 40, has to cover part of its
    // drum, from 19 to 49. The corner towers follow the curtain wall and hide its ends.
    const Node stone{roundTower(random, 15, 156).at(34, 0),
                     masonry(random, keep, keep, "#38426a"),
                     line("M-44 -131 H40", "#38426a", 8).dashed({8, 4.6}).squareEnded(),
                     lancet().at(-22, -84),
                     lancet().at(4, -84),
                     masonry(random, curtain, curtain, oldStone),
                     line("M-110 -65 H110", oldStone, 8).dashed({8, 5}).squareEnded(),
                     roundTower(random, 21, 104).at(-104, 0),
                     roundTower(random, 19, 88).at(104, 0),
                     doorway().scaled(1.7),
                     halo({0, -16}, 46)};
    return moonlit(stone);
}

Node boulder(Random& random, Radii size) {
    std::vector<Point> edge;
    // Both ends count, so this gives seven points, from the left foot at index 0 over the top at 3
    // to the right foot at 6. The facets below use these indices, so another step would break
    // them.
    for (double angle : steps(180, 360, 30))
        edge.push_back(polar(size, angle) * random.between(.82, 1.1));
    // An inner ridge point at half height, at or right of the middle. The pale facet and the
    // darker right one share it and its edge to the top point.
    const Point peak{size.x * random.between(0, .3), -size.y * .5};
    return {fill(polygon(edge), linear({{0, "#283254"}, {1, "#111830"}})),
            fill(polygon({peak, edge[2], edge[3], edge[4]}), "#586c96"),
            fill(polygon({peak, edge[4], edge[5], edge[6], {size.x * .4, 0}}),
                 linear({{0, "#42527c"}, {1, "#1a2440"}}))};
}

Node portal() {
    Random random("portal");
    constexpr Point eye{0, -62};
    Node whirl = oval({}, {44, 62}, radial({{0, white}, {.35, "#a8f0f0"}, {.75, "#7a58d8"}, {1, "#34206c"}}));
    // Nine arms. The stretch comes after the turn, so the arms follow the upright oval instead of
    // a circle.
    for (double angle : steps(0, 320, 40))
        whirl += line("M4 0 C20 -6 30 12 22 36", white, 1.2).opacity(.5).rotated(angle).scaled(1, 1.35);
    Node stones;
    // Stones further out are lower: at x = -140 the height is 54.6, at 96 it is 94.6, both then
    // scaled by .7. The outer pair comes first, behind the inner one.
    for (double x : {-140, 136, -98, 96})
        stones += boulder(random, {17, 130 - x * x / 260}).scaled(1, .7).at(x, 0);
    const Node upright =
        masonry(random, "M36 4 L40 -124 H62 L70 4Z", {36, -124, 34, 128}, oldStone, {40, 30});
    const Node lintel =
        masonry(random, "M-76 -120 L-72 -146 L70 -150 L78 -122Z", {-76, -150, 154, 30}, oldStone, {60, 30});
    // The oval is 88 wide and reaches up to -124, a little beyond the opening, so the uprights and
    // lintel must be painted after it to hide its edge.
    return {glow(eye, {190, 150}, "#8a6cf0", .5), whirl.at(eye), moonlit({stones, mirrored(upright), lintel}),
            glow({0, 8}, {130, 22}, "#a8e0f8", .6)};
}

// The post is 48 high and the lantern sits at 47, so the two overlap by a unit.
Node lampPost() {
    return {glow({0, 2}, {70, 22}, lamplight, .4),
            turned({{5, 0}, {3.4, 8}, {1.8, 12}, {1.4, 46}, {3, 48}}, nightfall),
            lantern().scaled(.55).at(0, -47), halo({0, -57}, 56)};
}

} // namespace menu_art
