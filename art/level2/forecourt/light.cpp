// The forecourt's light: the late sun low from the left, the sky's cool fill, the shade deep in the arch.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {

Node roomLight() {
    return {
        rect(stage, "#2c3454"),
        glow({640, 200}, {900, 420}, "#5a6a98", .9),             // the sky overhead
        glow({60, 300}, {820, 560}, "#c08048", .85).screened(),  // the sun along the front
        glow({520, 600}, {760, 200}, "#b88a50", .75).screened(), // the sunny paving
        glow({800, 300}, {260, 260}, "#806048", .6).screened(),  // the far end of the front
        glow({1180, 470}, {200, 160}, "#906850", .7).screened(), // the parapet
        vignette(stage, .55),
    };
}

Node air() {
    Random random("forecourt air");
    Node rays;
    for (double y : {40, 130, 250, 330})
        rays +=
            line(segment({-40, y}, {900, y + 260}), "#ffd890", 18 + y * .05).opacity(.05).filtered(blur(10));
    return {glow({0, 160}, {460, 320}, sunGlow, .08),
            motes(random, {0, 180, 720, 380}, {.count = 80, .colour = "#ffe2a8", .radius = 1.3}), rays,
            // The valley's haze drifts across the foot of the dam.
            glow({1100, 420}, {300, 50}, "#f8dcb0", .35)};
}

} // namespace level2::art::forecourt
