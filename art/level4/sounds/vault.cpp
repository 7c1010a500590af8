// The vault: the portal's chains over their pulleys, and the ring opening onto bright air.
#include "art/level4/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// A chain drawn up over its pulley, link after link, until the weight hangs and the wheel stops.
Wave chainDrawn() {
    const Curve drawing{{0, 0}, {.1, .8}, {.5, 1}, {1, .8}, {1.2, 0}};
    return mix({{0, 1, chain("links", {{0, 14}, {.5, 22}, {1.2, 12}}, drawing)},
                {0, .45, pulses("jingle", {{0, 20}, {.5, 30}, {1.2, 16}}, .6, drawing).around(2900, 1.5)},
                {0, .2, iron(320, .2)},
                {1.15, .6, iron(480, .4)},
                {1.15, .2, thud(60, .3)}});
}

/// The ring opens onto bright air: a deep breath of wind is drawn through it and a wide chord blooms.
Wave ringOpens() {
    const Curve opening{{0, 0}, {.3, .7}, {1.2, 1}, {2.6, .7}, {3.6, 0}};
    Wave chord;
    for (const double hertz : {73.4, 146.8, 220., 293.7, 349.2, 440., 587.3})
        chord.add(0, sine({{0, hertz * .98}, {1, hertz}}, swell(1.4, 3.6)), 120 / (120 + hertz));
    return mix({{0, 1, noise("air", opening).around({{0, 300}, {1.2, 1100}, {3.6, 600}}, 1.5).below(4000)},
                {0, .3, thud(45, .6)},
                {.2, .6, chord.normalised()},
                {.4, .4, whoosh("through", {{0, 200}, {2, 1600}}, swell(1.2, 3))},
                {.6, .35, noise("bright", swell(1.4, 3.2)).around(2600, 1.2)},
                {.8, .45, glitter("bright", swell(1.4, 2.8))}});
}

const Export vaultSounds{"VRN_4",
                         {{"chaindr_4", Effect{chainDrawn, Kind::Action, hall}},
                          {"portal_4", Effect{ringOpens, Kind::Drama, hall}}}};

} // namespace
