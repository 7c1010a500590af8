// The light that the bedroom's close-ups share.
#include "art/level1/bedroom/sight.h"

namespace level1::art::bedroom {

using level_kit::closeUpWindow;

// Provides what the close-ups share: a blurred, plum-tinted distance, a light map and hazy air.
// Callers hand one Lighting to both closeUpView and closeUpAir, which keeps the glow on objects
// and the dust around the same two lights.
Node setBack(const Node& distance, double softness) {
    return {level_kit::outOfFocus(distance, plum, softness), rect(closeUpWindow, plum).opacity(.32)};
}

level_kit::View closeUpView(Lighting lighting) {
    return {Node{
        rect(stage, "#242840"),
        glow(lighting.moon, {600, 560}, "#54709f", lighting.moonStrength),
        glow(lighting.lamp, {680, 580}, "#c88438", lighting.lampStrength).screened(),
        glow(lighting.focus, {470, 360}, lighting.focusColour, .75).screened(),
        level_kit::vignette(closeUpWindow),
    }};
}

Node closeUpAir(Lighting lighting) {
    Random random("air");
    // Strength sets both the haze and the dust: .5 gives a glow of .085 and 15 motes, and 0 gives
    // no motes.
    const auto round = [&](Point source, Colour colour, double strength) {
        const Rect reach{source.x - 190, source.y - 150, 380, 340};
        return Node{
            glow(source, {340, 300}, colour, .17 * strength),
            motes(random, reach, {.count = int(30 * strength), .colour = tone(colour, .6), .radius = 1.8})};
    };
    return {round(lighting.lamp, "#ffb050", lighting.lampStrength),
            round(lighting.moon, "#8fc0f0", lighting.moonStrength)};
}

} // namespace level1::art::bedroom
