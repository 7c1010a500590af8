// Stone set down, dragged and swung, and the bronze of the gate's locks.
#include "art/level3/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level3::sounds;

/// A thing set in its place by hand: stone on stone, with a little bronze in it.
Wave setInPlace() {
    return mix({{0, 1, stoneTap("set", 520, .07)},
                {0, .35, bronze(1650, .12)},
                {.004, .4, thud(150, .06)},
                {.05, .3, stoneTap("seat", 760, .04)}});
}

/// A stone slab grinds unevenly over the paving, catches, and settles with a heavy knock.
Wave slabGrinds() {
    const Curve pushed{{0, 0}, {.12, .9}, {.45, .6}, {.6, 1}, {1.05, .8}, {1.25, 0}};
    return mix({{0, 1, drag("slab", 170, pushed)},
                {0, .35, drag("edge", 420, {{0, 0}, {.3, 0}, {.5, 1}, {.8, 0}})},
                {1.2, .9, stoneTap("settles", 210, .16)},
                {1.2, .7, thud(70, .22)},
                {1.22, .25, crackle("dust", 800, swell(.1, .45)).around(3000, .8)}});
}

/// Bronze struck, and clanking back on itself as it comes to rest.
Wave bronzeClanks() {
    return mix({{0, 1, bronze(610, .55)},
                {0, .35, stoneTap("against", 420, .05)},
                {.11, .45, bronze(455, .35)},
                {.2, .25, bronze(690, .2)},
                {.26, .15, bronze(520, .15)}});
}

/// A heavy stone leaf turns on its pin: the pin groans in its socket, air moves, and the leaf stops.
Wave leafSwings() {
    const Curve turning{{0, 0}, {.25, .7}, {.9, 1}, {1.5, .6}, {1.75, 0}};
    return mix({{0, 1, drag("pin", 95, turning)},
                {0, .4, creak("pivot", 240, {{0, 9}, {.6, 16}, {1.4, 11}}, turning)},
                {.2, .3, whoosh("draught", {{0, 260}, {1.4, 420}}, swell(.9, 1.6))},
                {1.72, .9, stoneTap("stops", 150, .2)},
                {1.72, .8, thud(55, .35)}});
}

/// A block drawn out along its runners, stone on stone, steadily to the end of its travel.
Wave blockDrawn() {
    const Curve pulled{{0, 0}, {.08, .8}, {.7, 1}, {.85, 0}};
    return mix({{0, 1, drag("block", 260, pulled)},
                {0, .25, drag("runner", 640, pulled)},
                {.83, .6, stoneTap("out", 330, .1)},
                {.84, .35, thud(110, .12)}});
}

/// Inside the door a bronze bolt knocks back against its stop.
Wave boltKnocks() {
    return mix({{0, .5, drag("bolt", 700, swell(.04, .11))},
                {.1, 1, knock(190, .12)},
                {.1, .6, bronze(380, .16)},
                {.1, .5, thud(90, .12)},
                {.2, .25, knock(230, .06)}});
}

/// A bronze ring drawn out of its socket, and the chosen block starts along the board.
Wave ringPulled() {
    return mix({{0, .8, bronze(1350, .14)},
                {.02, .4, drag("socket", 900, swell(.03, .08))},
                {.1, 1, drag("board", 300, {{0, 0}, {.08, 1}, {.4, .7}, {.5, 0}})}});
}

const Export stoneAndBronze{"VRN_3",
                            {{"fix_3", Effect{setInPlace, Kind::Tap, closeBy}},
                             {"stone_3", Effect{slabGrinds, Kind::Action, outdoors}},
                             {"metal_3", Effect{bronzeClanks, Kind::Action, outdoors}},
                             {"door_3", Effect{leafSwings, Kind::Action, outdoors}},
                             {"stslide_3", Effect{blockDrawn, Kind::Action, outdoors}},
                             {"hit_3", Effect{boltKnocks, Kind::Action, indoors}},
                             {"puz_3", Effect{ringPulled, Kind::Tap, closeBy}}}};

} // namespace
