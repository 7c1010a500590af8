// The vault: the portal's chains over their pulleys, and the ring opening onto bright air.
#include "art/level4/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// A chain drawn up over its pulley, link after link, until the weight hangs and the wheel stops.
Wave chainDrawn() {
    const Curve drawing{{0, 0}, {.06, .8}, {.3, 1}, {.5, .8}, {.58, 0}};
    return mix({{0, 1, chain("links", {{0, 16}, {.3, 24}, {.58, 14}}, drawing)},
                {0, .45, pulses("jingle", {{0, 22}, {.3, 32}, {.58, 18}}, .6, drawing).around(2900, 1.5)},
                {0, .2, iron(320, .12)},
                {.55, .6, iron(480, .1)},
                {.55, .2, thud(60, .12)}});
}

/// The ring opens onto bright air: a deep breath of wind is drawn through it and a wide chord blooms.
Wave ringOpens() {
    const Curve opening{{0, 0}, {.08, .8}, {.35, 1}, {.65, .6}, {.8, 0}};
    Wave chord;
    for (const double hertz : {73.4, 146.8, 220., 293.7, 349.2, 440., 587.3})
        chord.add(0, sine({{0, hertz * .98}, {.3, hertz}}, swell(.35, .72)), 120 / (120 + hertz));
    return mix({{0, 1, noise("air", opening).around({{0, 300}, {.35, 1100}, {.8, 700}}, 1.5).below(4000)},
                {0, .2, thud(45, .3)},
                {.05, .6, chord.normalised()},
                {.08, .4, whoosh("through", {{0, 200}, {.5, 1600}}, swell(.3, .7))},
                {.15, .35, noise("bright", swell(.35, .65)).around(2600, 1.2)},
                {.1, .45, glitter("bright", swell(.2, .35))}});
}

/// A combination lock gives: its bolts draw back one after another and the handle drops free.
Wave boltsDrawBack() {
    return mix({{0, .8, latch(1800, .03)},
                {.08, .7, latch(1500, .03)},
                {.16, .6, latch(1300, .03)},
                {.26, 1, iron(380, .2)},
                {.27, .4, thud(110, .1)}});
}

const Export vaultSounds{"VRN_4",
                         {{"chaindr_4", Effect{chainDrawn, Kind::Action, hall}},
                          {"portal_4", Effect{ringOpens, Kind::Drama, hall}},
                          {"solver_4", Effect{boltsDrawBack, Kind::Tap, closeBy}}}};

} // namespace
