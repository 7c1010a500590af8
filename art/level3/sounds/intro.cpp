// What the intro hears: the wayside stone waking under Mira's hand, and her one line.
#include "art/level3/sounds/materials.h"

namespace {

using namespace kit::sound;

/// The stone wakes: small bells climb one after another over a rising drone, then a wind whirls up and
/// carries a shimmer away with it. It runs on while she falls, until the court's morning silences it.
Wave stoneWakes() {
    const Curve rising{{0, 0}, {1.2, .5}, {2.4, 1}, {4.5, .7}, {6.4, 0}};
    const Curve whirling{{0, 0}, {1.8, .2}, {2.8, 1}, {4.6, .8}, {6.4, 0}};
    const Curve gusts{{0, 400}, {2.6, 1400}, {3.2, 700}, {3.8, 1600}, {4.4, 800}, {5, 1500}, {6.4, 600}};
    Wave drone;
    for (const double hertz : {73.4, 110., 146.8, 147.7, 220., 293.7})
        drone.add(0, sine({{0, hertz * .94}, {2.4, hertz}}, rising), 110 / (110 + hertz));
    return mix({{0, .9, chimes("D5 F5 A5 D6 F6 A6 D7", .3, 1.3)},
                {0, .5, drone.normalised()},
                {.8, .7, noise("wind", whirling).around(gusts, 3).below(3200)},
                {.8, .3, whoosh("rush", {{0, 300}, {5.6, 900}}, whirling)},
                {1.6, .35, glitter("wakes", swell(3, 5.4))}});
}

const Export intro{"VRN_3",
                   {{"magic_3", Effect{stoneWakes, Kind::Drama, hall}}, {"text1_3", VoiceLine{"text1"}}}};

} // namespace
