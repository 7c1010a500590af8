// The forecourt's light: the late sun low from the left, the sky's cool fill in every shadow, the shade deep
// in the arch.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {
namespace {

constexpr Colour skyFill = "#3a4676", sunOnStone = "#8a6a4c", sunLow = "#7a5a4c";

Path onFront(double from, double to, double bottom, double top) {
    return polygon({seen(from, bottom), seen(to, bottom), seen(to, top), seen(from, top)});
}

/// The sun along the front, warmest where it first strikes, rosier towards the far corner.
Node sunOnFront() {
    return fill(onFront(-300, frontLength + 4, -2, wallHeight + 60),
                linear({{0, sunOnStone}, {.6, "#84644c"}, {1, sunLow}}, rightwards))
        .filtered(blur(2, .05));
}

/// The paving in the sun, and the parapet's face turned to it.
Node sunOnGround() {
    return fill(polygon({seen(-400, 0),
                         seen(frontLength, 0),
                         seen(frontLength, 120),
                         {1280, 330},
                         {1280, 720},
                         {-10, 720}}),
                linear({{0, "#8a644a"}, {.5, sunOnStone}, {1, "#84604c"}}, rightwards));
}

/// What stands in the sun throws the sky's cool fill behind it.
Node shadows() {
    const Position fall = shadowOnFront(0, corniceHeight - 12, 22);
    return Node{fill(onFront(-300, frontLength + 4, fall.y, corniceHeight - 12), skyFill),
                fill(groundShadow(pier), skyFill), fill(groundShadow(trough), skyFill),
                fill(archOpening(), "#384268")}
        .filtered(blur(4, .1));
}

} // namespace

Node pierLight() {
    const Block b = pier;
    const Path face =
        polygon({seen(b.left - 20, -10, b.front), seen(b.right + 10, -10, b.front),
                 seen(b.right + 10, b.top + 80, b.front), seen(b.left - 20, b.top + 80, b.front)});
    const Path end = polygon({seen(b.right, -10, b.front), seen(b.right, -10, b.back),
                              seen(b.right, b.top + 4, b.back), seen(b.right, b.top + 4, b.front)});
    return {fill(face, sunOnStone), fill(end, "#5a6282")};
}

Node roomLight(const Node& nearer) {
    return {
        rect(stage, skyFill),
        sunOnGround(),
        sunOnFront(),
        shadows(),
        nearer,
        glow({420, 520}, {520, 90}, "#c08850", .5).screened(), // the paving throws warmth up the wall's foot
        glow({120, 260}, {300, 260}, "#ffc070", .25).screened(), // where the sun first strikes
        glow({1180, 470}, {200, 160}, "#906850", .5).screened(), // the parapet
        vignette(stage, .5),
    };
}

Node air() {
    Random random("forecourt air");
    // Separate shafts of sun through the dusty air, slanting down from the left.
    Node rays;
    for (double y : {-20, 60, 110, 190, 280, 340, 420})
        rays += line(segment({-60, y}, {760, y + 250}), "#ffdc98", random.between(10, 34))
                    .opacity(random.between(.09, .15))
                    .filtered(blur(9));
    return {glow({0, 160}, {460, 320}, sunGlow, .08), rays,
            motes(random, {0, 160, 760, 420}, {.count = 140, .colour = "#ffe6b0", .radius = 1.4}),
            // The valley's haze drifts across the foot of the dam.
            glow({1100, 420}, {300, 50}, "#f8dcb0", .2)};
}

} // namespace level2::art::forecourt
