// Stone, lime and plaster struck and scrubbed, and the water that comes back to the valley.
#include "art/level2/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level2::sounds;

/// A steel head on something hard and brittle. Short, for the brush follows close behind it.
Wave hammerStrikes() {
    return mix({{0, .6, clink(1900, .05)}, {0, 1, stoneKnock("blow", 420, .07)}, {0, .6, thud(110, .09)}});
}

/// The crust cracks across, and comes away in slabs that drop into the basin.
Wave crustBreaks() {
    return mix({{0, 1, crackle("crack", {{0, 3000}, {.15, 400}}, burst(.2)).around(1600, .6)},
                {0, .4, stoneKnock("crack", 700, .06)},
                {.24, .9, stoneKnock("slab", 240, .12)},
                {.24, .5, thud(90, .14)},
                {.4, .6, stoneKnock("slab2", 310, .1)},
                {.52, .4, stoneKnock("chip", 520, .06)},
                {.28, .25, crackle("grit", 600, swell(.1, .5)).around(3200, .8)}});
}

/// One stroke of a wire brush, out and back.
Wave brushStroke() {
    const Curve stroke{{0, 0}, {.05, 1}, {.1, .5}, {.16, .9}, {.23, 0}};
    return mix({{0, 1, noise("bristles", stroke).around(4800, 1.1).below(9000)},
                {0, .6, crackle("wires", 4000, stroke).above(2500)},
                {0, .3, grind("lime", 600, stroke)}});
}

/// The base's stone grinds aside on its runner and stops against the plinth.
Wave stoneSlides() {
    const Curve pushed{{0, 0}, {.15, .8}, {.7, 1}, {1.05, 0}};
    return mix({{0, 1, grind("slab", 150, pushed)},
                {1, .8, stoneKnock("stops", 200, .14)},
                {1, .5, thud(75, .2)},
                {1.02, .2, crackle("dust", 700, swell(.1, .4)).around(2800, .8)}});
}

/// The chain falls off the spokes, the great wheel starts to turn, and water roars through the sluice.
Wave sluiceRuns() {
    const Curve roar{{0, 0}, {.4, .45}, {1.4, 1}, {3.2, .9}, {4, 0}};
    return mix({{0, .8, clank("pin", 760, .2)},
                {.08, .7, rattle("chain", 880, {{0, 40}, {.4, 22}}, {{0, 0}, {.05, 1}, {.5, .6}, {.6, 0}})},
                {.6, .9, clank("chain-down", 210, .35)},
                {.7, .35, squeal("wheel", 210, {{0, 6}, {1.5, 14}}, {{0, 0}, {.4, 1}, {1.6, .6}, {2.2, 0}})},
                {.9, 1, rush("sluice", {{0, 200}, {2, 900}}, roar)}});
}

/// A thump in the dam, a burst, and the river pours down the spillway, steady and wide.
Wave spillwayPours() {
    const Curve pour{{0, 0}, {.3, .8}, {1, 1}, {4, .95}, {5.2, 0}};
    return mix({{0, .8, thud(60, .5)},
                {.05, .6, whoosh("burst", {{0, 400}, {.5, 1500}, {1, 800}}, swell(.35, 1.2))},
                {.1, 1, rush("spillway", {{0, 300}, {2, 1200}}, pour)},
                {.6, .4, rush("below", 500, {{0, 0}, {1.2, .7}, {3.6, 1}, {4.6, 0}}).below(1200)}});
}

const Export stoneAndWater{"VRN_2",
                           {{"hammer_2", Effect{hammerStrikes, Kind::Action, closeBy}},
                            {"breaks_2", Effect{crustBreaks, Kind::Action, outdoors}},
                            {"clean_2", Effect{brushStroke, Kind::Tap, closeBy}},
                            {"stone_2", Effect{stoneSlides, Kind::Action, outdoors}},
                            {"water_2", Effect{sluiceRuns, Kind::Drama, hall}},
                            {"waterr_2", Effect{spillwayPours, Kind::Drama, outdoors}}}};

} // namespace
