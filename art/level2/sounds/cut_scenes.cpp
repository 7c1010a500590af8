// The climb up to the works, and Edda's last words.
#include "art/level2/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level2::sounds;

/// A small engine labours up the last bend in low gear, changes down, pulls up in the dust, and the
/// handbrake goes on.
Wave carClimbs() {
    const Curve firings{{0, 78}, {.8, 96}, {1.1, 60}, {1.35, 88}, {2.2, 84}, {2.7, 40}, {3.6, 34}};
    const Curve nearness{{0, 0}, {.3, .55}, {1.6, 1}, {2.6, .8}, {3.3, .55}, {3.8, 0}};
    const Body exhaust{{140, .6, .06}, {260, .8, .045}, {450, 1, .03}, {780, .8, .02}, {1300, .4, .012}};
    const Curve pullingIn{{0, 0}, {.4, 1}, {1, 0}};
    return mix({{0, 1, resonate(pulses("small engine", firings, .1, nearness), exhaust)},
                {0, .07, ratchet("valves", 1600, firings, nearness)},
                {0, .2, whoosh("climb", {{0, 700}, {3, 500}}, nearness)},
                {2.1, .3, crackle("dust", {{0, 800}, {.8, 150}}, pullingIn).around(1900, .8).below(5000)},
                {3, .35, ratchet("handbrake", 2300, 30, swell(.12, .25))}});
}

const Export cutScenes{
    "VRN_2", {{"car_2", Effect{carClimbs, Kind::Reward, outdoors}}, {"text1_2", VoiceLine{"text1"}}}};

} // namespace
