// The vault's light: one small lantern by the stair on the left; everything else sinks into blue dark, so
// the wet stone and the ceiling's gold catch only its warm side.
#include "art/level4/vault/vault.h"

namespace level4::art::vault {

Node roomLight() {
    return {
        // The ambient reaches past the frame, over the vault a close-up looks up into.
        rect({-640, -720, 2560, 2160}, "#1e2442"), glow(lanternAt, {760, 560}, "#e8a058", .95).screened(),
        // What little else there is: a cold blue seeping off the wet stone on the right.
        glow({1080, 380}, {420, 380}, "#34508c", .6).screened(),
        // Across the vault the lantern still just warms the strongbox's iron against the blue.
        glow(strongboxArea.centre(), {190, 170}, "#6a5044", .55).screened(),
        // The lantern reaches the hamper and the floor before the ring, faintly.
        glow({900, 640}, {420, 120}, "#8a6048", .45).screened(),
        glow(lanternAt + Point{60, 60}, {320, 260}, "#ffc890", .7).screened(),
        // Its warm pool on the wall behind, the shelves and the stair's foot.
        glow(lanternAt + Point{40, 20}, {260, 220}, "#ffb468", .9).screened(),
        glow({lanternAt.x + 60, 660}, {300, 80}, "#d08848", .7).screened(),
        // The painted sky overhead gives back a cold blue.
        glow({640, 40}, {700, 160}, "#4a64b0", .55).screened(),
        // The ring stands nearest the light's reach: its left side warm.
        glow({520, 360}, {300, 260}, "#b07850", .6).screened(),
        rect(stage, linear({{0, black, 0}, {.35, black, .06}, {.7, black, .2}, {1, black, .38}}, rightwards)),
        vignette(stage, .6)};
}

Node air(std::string_view seed, Rect area) {
    Random random(seed);
    return {glow(lanternAt, {160, 120}, lanternWarm, .4).screened(),
            motes(random, {area.x, area.y, area.width * .5, area.height},
                  {.count = 40, .colour = "#ffd8a0", .radius = 1.1}),
            // The damp hangs in a faint mist over the floor.
            rect({area.x, area.bottom() - area.height * .3, area.width, area.height * .3},
                 linear({{0, "#8090b0", 0}, {1, "#8090b0", .12}}))};
}

} // namespace level4::art::vault
