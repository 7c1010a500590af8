// Dusk in the court: the sun has gone behind the left wall; the afterglow warms the tops of the statues,
// lavender shade fills everything below, and the workshop's lamp spills through the archway.
#include "art/level2/court/court.h"

namespace level2::art::court {

Node roomLight() {
    const Point carrierHead = camera({basinMiddle.x, plinthHeight + 160, basinMiddle.z});
    const Point archFoot = camera({sideX, 0, (archNear + archFar) / 2});
    return {
        rect(stage, "#2c2848"),
        glow({640, 380}, {760, 460}, "#544c7c", .9),                              // lavender shade
        glow({560, 120}, {760, 200}, "#b07058", .9).screened(),                   // afterglow on the tops
        glow(carrierHead + Point{-20, 30}, {120, 160}, "#c08050", .8).screened(), // the water-carrier
        glow({640, 135}, {520, 26}, "#c08060", .8).screened(),                    // the coping's crest
        glow({404, 220}, {60, 70}, "#b07860", .8).screened(),                     // the niche figures' heads
        glow({711, 220}, {60, 70}, "#b07860", .8).screened(),
        glow({899, 220}, {60, 70}, "#b07860", .8).screened(),
        glow({640, 520}, {520, 140}, "#4a4870", .8),                            // the paving
        glow(archFoot + Point{-30, -90}, {140, 220}, "#a05a30", .8).screened(), // the workshop's lamp
        glow(archFoot + Point{-120, 10}, {200, 50}, "#804830", .6).screened(),
        vignette(stage, .75),
    };
}

Node air() {
    Random random("court air");
    return {glow({640, 130}, {700, 60}, "#f0a080", .14),  // haze along the wall's crest
            glow({640, 420}, {700, 120}, "#8a80c0", .08), // cool mist low over the paving
            motes(random, {200, 150, 800, 300}, {.count = 40, .colour = "#ffd8c0", .radius = 1.2})};
}

} // namespace level2::art::court
