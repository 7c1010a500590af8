// The restorer's right hand, in a stitched driving glove.
#include "art/level1/cut_scenes/cast.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Colour hide = "#7a4426", tweed = "#3e4450", thread = "#d8b078";

Node leather(const Path& outline, Colour colour) {
    return fill(outline, colour)
        .filtered(relief({.softness = 9, .depth = 13, .shine = .22}))
        .filtered(grain({.frequency = {.5, .5}, .strength = .22, .octaves = 2}));
}

Node crease(const Path& course) {
    return {line(course, ink, 2.2).opacity(.55), line(course, tone(hide, .5), 1.4).opacity(.4).at(2, 1.5)};
}

/// The forefinger arches over to meet the thumb from behind the sheet; the others curl under.
Node fingers() {
    return {leather("M150 10 C130 70 96 84 70 76 C52 68 56 48 74 44 L110 10Z", tone(hide, -.45)),
            leather("M130 0 C100 56 56 66 30 56 C12 46 18 26 38 24 L90 0Z", tone(hide, -.35)),
            leather("M140 -30 L60 -50 C20 -56 -20 -30 -24 0 L20 30 L120 20Z", tone(hide, -.5)),
            leather("M190 -34 C150 -70 112 -92 78 -94 C44 -96 6 -78 -26 -52 C-40 -36 -22 -18 -6 -28 "
                    "C20 -46 48 -58 72 -54 C96 -46 100 -20 110 10Z",
                    tone(hide, -.1)),
            line("M140 -64 C116 -80 96 -85 78 -85 C46 -86 12 -70 -16 -48", thread, 1.2)
                .dashed({3, 4})
                .opacity(.7),
            crease("M70 -56 q-4 -10 -1 -20 M79 -54 q0 -9 4 -17")};
}

Node thumb() {
    const Path outline = "M-16 -2 C-16 -20 8 -23 32 -19 C54 -16 76 -16 94 -28 C106 -38 106 -62 122 -74 "
                         "C156 -62 186 -38 236 -36 L240 56 C206 52 180 70 142 64 C108 58 90 36 60 28 "
                         "C38 23 20 21 4 17 C-9 14 -16 8 -16 -2Z";
    return {leather(outline, hide),
            Node{crease("M44 -14 q-6 14 -1 26 M53 -12 q-4 10 -1 19 M98 -24 q18 6 30 26 M108 -38 q20 4 34 20 "
                        "M206 -30 q-9 36 0 70 M216 -20 q-5 24 0 46")}
                .filtered(blur(.7, .1)),
            line("M-8 3 C10 12 40 12 64 19 C94 28 112 50 146 54 C176 54 180 10 150 -8 M136 -54 L198 -26",
                 thread, 1.2)
                .dashed({3, 4})
                .opacity(.75),
            dot({208, 14}, 8, ink).opacity(.5), dot({207, 12}, 7, ball(brass))};
}

Node sleeve() {
    const Node cloth{
        fill("M232 -54 L760 -96 V130 L236 76 Q218 10 232 -54Z", tube(tweed, downwards)),
        fill("M228 -58 L306 -66 Q292 14 310 88 L232 80 Q212 10 228 -58Z", tube(tone(tweed, .1), downwards))
            .stroked(ink, 1.5, .7),
        line("M350 -56 q40 50 20 110 M430 -62 q-20 70 30 140", ink, 9).opacity(.35).filtered(blur(5))};
    return {glow({222, 10}, {26, 62}, ink, .7),
            cloth.filtered(grain({.frequency = {.45, .45}, .strength = .6, .octaves = 2})),
            dot({272, 44}, 9, ball("#2a2020"))};
}

} // namespace

Node held(const Node& sheet, double armDegrees) {
    const Node near =
        Node{thumb(), sleeve()}.filtered(castShadow({.offset = {0, 5}, .softness = 5, .strength = .55}));
    return {fingers().rotated(armDegrees), sheet, near.rotated(armDegrees)};
}

} // namespace level1::art::cut_scenes
