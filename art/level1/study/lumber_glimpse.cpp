// The lumber room as it shows through the study's open door, in the door's own centimetres. It is moonlit
// from within, so it stays outside the study's light.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// The eye height equals the height of the vanishing point above y = 0, so floor at a depth of one
// focal length, z = 200, meets the foot of the door. The floorboards start at that depth; change
// these numbers together.
constexpr Camera inside{.vanishingPoint = {-8, -150}, .focalLength = 200, .eyeHeight = 150};
constexpr double gable = 520;
constexpr Colour timber = "#2c3048", moonlit = "#9cc0e8";

Node gableWall(Random& random) {
    Node boards;
    for (double x : steps(-120, 140, 20))
        boards += plank(random, {x, -340, 20, 340}, tone("#38446a", random.between(-.5, -.2)));
    const Node bars = line("M-30 -10 H30 M-30 10 H30 M-10 -30 V30 M10 -30 V30", "#10142a", 2.2);
    const Node window{
        glow({}, {130}, moonGlow, .55), dot({}, 36, "#10142a"),
        dot({}, 30, radial({{0, "#f4fbff"}, {1, "#6c9cd0"}}, {.centre = {.35, .35}, .radius = .7})), bars};
    return Node{boards, window.at(0, -178)}.at(inside.at({.z = gable}));
}

Node rafters() {
    const Path truss = "M-150 -120 L0 -320 L150 -120 M-90 -240 H90";
    Node roof;
    // Farthest truss first, so that nearer ones cover it. In each, the moonlit copy sits 1.6 lower
    // than the dark one drawn over it, which leaves a thin pale edge beneath the timber.
    for (double z : {500, 400, 310})
        roof += Node{line(truss, moonlit, 13).opacity(.3).at(0, 1.6), line(truss, tone(timber, -.55), 13)}.at(
            inside.at({.z = z}));
    return roof;
}

/// Something tall under a dust sheet.
Node sheetedMirror() {
    const Path cloth =
        "M-34 0 C-27 -50 -30 -110 -25 -146 Q-18 -168 0 -170 Q20 -168 25 -146 C31 -110 27 -50 36 0 "
        "Q24 -6 14 2 Q2 -7 -10 2 Q-22 -6 -34 0Z";
    const Node folds =
        line("M-14 -158 Q-20 -80 -18 -4 M2 -166 Q6 -80 2 -4 M16 -156 Q16 -70 24 -4", "#1c2240", 4);
    return {contactShadow(36),
            fill(cloth, linear({{0, "#8ea4c8"}, {.3, "#56648c"}, {1, "#242a48"}}, rightwards)),
            folds.opacity(.6).filtered(blur(2, .2))};
}

Node crates(Random& random) {
    Node stack = contactShadow(40);
    // The upper crate spans -102 to -58 and so stands exactly on the lower one, whose top is at
    // -58. If one height changes, the other crate's position must follow.
    for (Rect crate : {Rect{-38, -58, 76, 58}, Rect{-32, -102, 56, 44}}) {
        const Rect field = crate.inset(7);
        stack += {plank(random, crate, timber), fieldedPanel(random, field, tone(timber, -.3), .8),
                  line(segment(field.point(0, 1), field.point(1, 0)), timber, 6).squareEnded(),
                  line(polyline({crate.point(0, 0), crate.point(1, 0), crate.point(1, 1)}), moonlit, 1)
                      .opacity(.7)};
    }
    return stack;
}

} // namespace

Node lumberGlimpse() {
    Random random("lumber glimpse");
    const Node shaft =
        fill("M-19 -158 L3 -166 L26 -48 L-22 -40Z", linear({{0, moonGlow, .4}, {1, moonGlow, .04}}));
    // Back to front, with the shaft of light over the mirror and crates. The braces also fix the
    // order of evaluation from left to right, so the wall, floor, crates and motes draw on random
    // in this order; moving one of them changes the random details of the others.
    const Node lumber{
        gableWall(random),
        floorboards(random, inside, {-140, 200, 300, gable - 200}, "#303858").filtered(blur(.3, .01)),
        glow({0, -58}, {34, 22}, moonlit, .6),
        rafters(),
        sheetedMirror().at(inside.at({.x = 62, .z = 430})),
        crates(random).at(inside.at({.x = -52, .z = 380})),
        shaft.filtered(blur(2, .2)),
        motes(random, {-22, -160, 44, 110}, {.count = 60, .colour = "#dff0ff", .radius = .4}),
        line(doorOpening, "#080a18", 12).opacity(.7).filtered(blur(4, .2)),
    };
    // Trims whatever spills past the doorway, including the outer half of the 12-wide dark
    // outline, so that its inner half reads as shadow round the opening.
    return lumber.clipped(doorOpening);
}

} // namespace level1::art::study
