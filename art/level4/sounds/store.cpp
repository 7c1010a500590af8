// The store room: the chisel on rock, the spice cabinet, the dials, and the orb waking.
#include "art/level4/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// Iron struck on iron set against rock or clay: a hard ring, a knock of stone, and grit. Also a weight
/// hooked onto a chain.
Wave ironOnStone() {
    return mix({{0, 1, iron(880, .14)},
                {0, .7, rock("bite", 420, .08)},
                {.003, .3, thud(160, .05)},
                {.01, .25, crackle("chips", 1800, burst(.12)).around(3200, .8)}});
}

/// The rock gives way: a crack runs through it, it falls apart in two, and chips skitter over the floor.
Wave rockSplits() {
    return mix({{0, 1, split("crack", .22)},
                {.05, .6, rock("halves", 330, .2)},
                {.08, .35, thud(80, .25)},
                {.18, .6, rock("settles", 300, .1)},
                {.12, .6, pieces("chips", 9, .3, 1500)},
                {.15, .25, crackle("dust", 700, swell(.1, .5)).around(2800, .8)}});
}

/// Two small cabinet doors swing open on dry hinges and knock back against their stops, an iron hasp
/// rattling as they go.
Wave cabinetOpens() {
    return mix({{0, .8, latch(1500, .03)},
                {.02, .3, iron(540, .12)},
                {.05, 1, creak("left", 620, {{0, 14}, {.3, 22}}, swell(.16, .36))},
                {.12, .6, creak("right", 700, {{0, 18}, {.3, 26}}, swell(.14, .3))},
                {.38, .6, knock(420, .06)},
                {.44, .45, knock(470, .05)}});
}

/// The orb wakes: the six gems ring up one after another, the glass hums, and a soft white glow swells.
Wave orbWakes() {
    const Curve glowing{{0, 0}, {.9, .3}, {1.8, 1}, {3, .7}, {3.8, 0}};
    Wave gems;
    int count = 0;
    for (const double hertz : {1175., 1397., 1760., 2349., 2794., 3520.})
        gems.add(.14 * count++, glass(hertz, .9));
    Wave hum;
    for (const double hertz : {220., 293.7, 349.2, 440., 441.3})
        hum.add(0, sine({{0, hertz * .5}, {1.6, hertz}}, glowing), 200 / (200 + hertz));
    return mix({{0, 1, gems.normalised()},
                {.5, .3, hum.normalised()},
                {.9, .35, glitter("clears", swell(1.4, 2.9))},
                {.7, .25, whoosh("breath", {{0, 300}, {2, 1200}}, swell(1.2, 2.8))}});
}

/// A small thing set in its place: glass or brass into a fitted hollow, with a click as it seats.
Wave seats() {
    return mix({{0, .6, glass(2100, .18)},
                {0, .8, clink(2600, .04)},
                {.02, .5, knock(700, .04)},
                {.05, .35, latch(3000, .02)}});
}

/// A dial or a small button turned one notch.
Wave notch() {
    return mix({{0, 1, latch(2400, .018)}, {0, .35, knock(900, .02)}});
}

const Export storeSounds{"VRN_4",
                         {{"stoneattach_4", Effect{ironOnStone, Kind::Action, closeBy}},
                          {"robro_4", Effect{rockSplits, Kind::Action, indoors}},
                          {"cub_4", Effect{cabinetOpens, Kind::Action, indoors}},
                          {"maglow_4", Effect{orbWakes, Kind::Drama, indoors}},
                          {"objectfix_4", Effect{seats, Kind::Tap, closeBy}},
                          {"click1_4", Effect{notch, Kind::Tap, closeBy}}}};

} // namespace
