// The gate garden's earth and turf, and the vine that lashes the spade.
#include "art/level3/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level3::sounds;

/// The spade bites into wet earth: a cut, a crunch of grit, and the suck as it comes free.
Wave spadeBites() {
    return mix({{0, .8, thud(95, .12)},
                {0, 1, earth("bite", {{0, 0}, {.02, 1}, {.12, .5}, {.3, 0}})},
                {0, .25, bronze(900, .06)},
                {.32, .6, earth("free", {{0, 0}, {.08, .8}, {.2, 0}})},
                {.45, .7, thud(85, .1)},
                {.45, .8, earth("again", {{0, 0}, {.02, 1}, {.1, .4}, {.25, 0}})}});
}

/// Turf torn up, roots snapping as it comes, thrown aside to land softly; crumbs patter down.
Wave turfThrown() {
    const Curve tearing{{0, 0}, {.1, .6}, {.35, 1}, {.5, 0}};
    return mix(
        {{0, 1, crackle("roots", {{0, 200}, {.4, 1400}}, tearing).around(1600, .5)},
         {0, .6,
          resonate(crackle("rootlets", {{0, 30}, {.4, 120}}, tearing), {{900, 1, .02}, {1700, .5, .012}})},
         {0, .5, earth("torn", tearing)},
         {.45, .4, whoosh("thrown", {{0, 400}, {.3, 900}}, swell(.1, .3))},
         {.75, .8, thud(110, .14)},
         {.75, .4, earth("lands", burst(.2))},
         {.8, .3, crackle("crumbs", 300, swell(.05, .35)).around(2200, .6)}});
}

/// A vine drawn round and round the joint, pulled tight, and knotted: the fibre creaks as it bites.
Wave vineKnotted() {
    return mix({{0, .6, fibre("wind", {{0, 20}, {.5, 34}}, {{0, 0}, {.1, .7}, {.5, .8}, {.6, 0}})},
                {.55, 1, fibre("pull", {{0, 14}, {.3, 55}}, {{0, 0}, {.1, 1}, {.3, .8}, {.38, 0}})},
                {.9, .7, fibre("knot", 70, swell(.04, .14))},
                {.92, .3, knock(520, .05)}});
}

const Export garden{"VRN_3",
                    {{"dig_3", Effect{spadeBites, Kind::Action, outdoors}},
                     {"grass_3", Effect{turfThrown, Kind::Action, outdoors}},
                     {"knot_3", Effect{vineKnotted, Kind::Tap, closeBy}}}};

} // namespace
