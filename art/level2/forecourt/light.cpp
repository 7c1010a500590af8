// The forecourt's light: the late sun low from the left, the sky's cool fill, the shade of the archway.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {

Node roomLight() {
    return {
        rect(stage, "#2a3048"),
        glow({640, 300}, {900, 520}, "#5a6890", .9),               // sky fill
        glow({160, 260}, {760, 520}, "#c08848", .95).screened(),   // the sun, from the left
        glow({420, 560}, {620, 220}, "#a07848", .8).screened(),    // warm paving
        glow({1100, 380}, {380, 380}, "#4a5a84", .6),              // the right end falls into shade
        glow(onWall(archway).centre(), {150, 200}, "#1a1a30", .8), // the archway's recess
        glow({1040, 420}, {120, 200}, "#806040", .6).screened(),   // the office door
        vignette(stage, .7),
    };
}

Node air() {
    Random random("forecourt air");
    return {glow({60, 120}, {520, 360}, sunGlow, .22),
            motes(random, {0, 160, 700, 420}, {.count = 70, .colour = "#ffe2a8", .radius = 1.4}),
            // Long low rays from the sun, as separate streaks.
            line("M-40 150 L700 470", "#ffd890", 22).opacity(.06).filtered(blur(9)),
            line("M-40 230 L620 560", "#ffd890", 14).opacity(.05).filtered(blur(7)),
            line("M-40 60 L820 380", "#ffe0a0", 30).opacity(.05).filtered(blur(12))};
}

} // namespace level2::art::forecourt
