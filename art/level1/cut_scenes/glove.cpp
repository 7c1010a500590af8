// The restorer's right hand, in a stitched driving glove.
#include "art/level1/cut_scenes/cast.h"

namespace level1::art::cut_scenes {
namespace {

// Draws the gloved hand in layers so that a sheet can be gripped between its fingers. held puts
// the curled fingers, the hand and the sleeve behind the sheet, then repeats the thumb, with a
// shadow, in front of it. The shapes share one coordinate system around the origin, and both
// layers get the same turn, so the two thumbs coincide.
constexpr Colour hide = "#7a4426", tweed = "#34343c", thread = "#d8b078";

Node leather(const Path& outline, Colour colour) {
    return fill(outline, colour)
        .filtered(relief({.softness = 9, .depth = 13, .shine = .22}))
        .filtered(grain({.frequency = {.5, .5}, .strength = .22, .octaves = 2}));
}

Node crease(const Path& course) {
    // The paler copy, shifted by (2, 1.5), reads as the lit lip of the fold.
    return {line(course, ink, 2.2).opacity(.55), line(course, tone(hide, .5), 1.4).opacity(.4).at(2, 1.5)};
}

Node curledFingers() {
    return {leather("M150 10 C130 70 96 84 70 76 C52 68 56 48 74 44 L110 10Z", tone(hide, -.45)),
            leather("M130 0 C100 56 56 66 30 56 C12 46 18 26 38 24 L90 0Z", tone(hide, -.35)),
            leather("M140 -30 L70 -64 C20 -66 -20 -30 -24 0 L20 30 L120 20Z", tone(hide, -.5))};
}

/// The forefinger arches over to meet the thumb from behind the sheet.
Node thumbAndForefinger() {
    const Path outline =
        "M-16 -2 C-16 -20 8 -23 32 -19 C54 -16 76 -14 90 -22 C102 -34 92 -52 72 -55 C48 -58 20 -48 -6 -30 "
        "C-22 -20 -40 -38 -26 -54 C6 -80 44 -96 78 -94 C116 -92 150 -66 186 -46 Q206 -36 236 -36 "
        "L240 56 C206 52 180 70 142 64 C108 58 90 36 60 28 C38 23 20 21 4 17 C-9 14 -16 8 -16 -2Z";
    const Path seams = "M-8 3 C10 12 40 12 64 19 C94 28 112 50 146 54 C176 54 180 10 150 -8 "
                       "M198 -28 C150 -52 116 -84 78 -85 C46 -86 12 -70 -16 -48";
    const Node creases =
        crease("M44 -14 q-6 14 -1 26 M53 -12 q-4 10 -1 19 M96 -24 q18 6 30 26 M101 -36 q20 4 34 20 "
               "M206 -30 q-9 36 0 70 M216 -20 q-5 24 0 46 M62 -58 q-4 -10 -1 -20 M72 -57 q0 -9 4 -17");
    return {leather(outline, hide), creases.filtered(blur(.7, .1)),
            line(seams, thread, 1.2).dashed({3, 4}).opacity(.75), dot({208, 14}, 8, ink).opacity(.5),
            dot({207, 12}, 7, ball(brass))};
}

Node sleeve() {
    const Node cloth{
        fill("M232 -54 L760 -96 V130 L236 76 Q218 10 232 -54Z", tube(tweed, downwards)),
        fill("M228 -58 L306 -66 Q292 14 310 88 L232 80 Q212 10 228 -58Z", tube(tone(tweed, .1), downwards))
            .stroked(ink, 1.5, .7),
        line("M350 -56 q40 50 20 110 M430 -62 q-20 70 30 140", ink, 9).opacity(.35).filtered(blur(5))};
    // The sleeve comes after the hand in held, so this dark glow falls on the glove's wrist and
    // the cloth covers its cut end at x = 240.
    return {glow({222, 10}, {26, 62}, ink, .7),
            cloth.filtered(grain({.frequency = {.45, .45}, .strength = .4, .octaves = 2})),
            dot({272, 44}, 9, ball("#2a2020"))};
}

} // namespace

Node held(const Node& sheet, double armDegrees) {
    const Node hand = thumbAndForefinger();
    // The window spans y from -23 to 47, which takes in the thumb and leaves out the forefinger
    // arching above it. If the outline moves, this rectangle has to follow, or part of the finger
    // would show over the sheet.
    const Node thumb = hand.clipped(Rect{-20, -23, 110, 70});
    const Node shadow = line("M2 4 L44 10", black, 30).opacity(.4).filtered(blur(4, 4));
    return {Node{curledFingers(), hand, sleeve()}.rotated(armDegrees), sheet,
            Node{shadow, thumb}.rotated(armDegrees)};
}

} // namespace level1::art::cut_scenes
