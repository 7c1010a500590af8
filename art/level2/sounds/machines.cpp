// What runs on the mains: the knife switch, the tape printer, the gears, the shutter, the valve and the beam.
#include "art/level2/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level2::sounds;

/// The copper blade tears out of its jaws, swings down through its arc and slams home; the pilot lamp hums.
Wave knifeSwitch() {
    return mix({{0, .5, grate("blade", 2100, swell(.05, .14))},
                {.1, .25, whoosh("arc", {{0, 500}, {.25, 1100}}, swell(.2, .3))},
                {.36, 1, latch(760, .035)},
                {.4, .4, crackle("spark", 900, burst(.06)).above(2500)},
                {.42, .2, hum(100, {{0, 0}, {.08, 1}, {.5, .7}, {.8, 0}})}});
}

/// The motor spins up, the type hammer taps out a line, and the strip feeds out of the mouth.
Wave tapePrints() {
    const Curve running{{0, 0}, {.25, 1}, {1.7, 1}, {2, 0}};
    Wave taps;
    const double beats[]{.35, .47, .56, .71, .8, .92, 1.1, 1.19, 1.31, 1.43};
    for (const double at : beats)
        taps.add(at, latch(1500, .018));
    return mix({{0, .2, hum(75, running)},
                {0, .25, ratchet("rollers", 900, {{0, 20}, {.3, 60}}, running)},
                {0, .9, taps.normalised()},
                {.3, .3, paper("strip", {{0, 0}, {.3, .6}, {1.3, 1}, {1.7, 0}})},
                {1.75, .6, clink(1200, .1)}});
}

/// The roll drops on the spindle with a hollow knock; its end is drawn through the rollers.
Wave tapeThreaded() {
    return mix({{0, 1, knock(310, .12)},
                {0, .4, clink(1400, .08)},
                {.2, .6, paper("tape", {{0, 0}, {.1, .8}, {.45, 1}, {.7, 0}})},
                {.25, .4, ratchet("thread", 1100, {{0, 14}, {.4, 26}}, swell(.3, .6))},
                {.85, .45, clink(1750, .06)}});
}

/// Under the plinth a big wheel takes up the slack, and the statue's drum grinds round.
Wave gearsTurn() {
    const Curve turning{{0, 0}, {.4, .6}, {1.4, 1}, {2.2, .8}, {2.8, 0}};
    return mix({{0, 1, clank("take-up", 160, .4)},
                {.1, .6, ratchet("gear", 780, {{0, 4}, {1, 9}, {2.6, 7}}, turning)},
                {.15, .7, grind("drum", 120, turning)},
                {.2, .15, squeal("axle", 260, {{0, 9}, {2, 16}}, turning)}});
}

/// The crank turns, the slats clatter up a hand's width, and the shutter jams in its guides.
Wave shutterJams() {
    const Curve lifting{{0, 0}, {.08, .8}, {.4, 1}, {.48, 0}};
    return mix({{0, .35, ratchet("crank", 1400, 22, swell(.1, .45))},
                {0, .8, rattle("slats", 640, {{0, 18}, {.4, 30}}, lifting)},
                {.46, 1, clank("jam", 330, .2)},
                {.5, .4, rattle("shudder", 520, 40, burst(.18))}});
}

/// A motor hums, and a steel shutter runs up its guides and stops.
Wave shutterRuns() {
    const Curve running{{0, 0}, {.15, .8}, {.9, 1}, {1.05, 0}};
    return mix({{0, .3, hum(100, {{0, 0}, {.2, 1}, {1, 1}, {1.2, 0}})},
                {0, .7, rattle("runs", 700, {{0, 24}, {.5, 38}, {1, 30}}, running)},
                {0, .35, grate("guides", 1250, running)},
                {1.02, 1, latch(820, .05)},
                {1.05, .35, clank("home", 380, .2)}});
}

/// The valve's filament warms: a tick, and a hum that rises as it glows.
Wave valveGlows() {
    const Curve warming{{0, 0}, {.5, .6}, {1.1, 1}, {1.5, 0}};
    return mix({{0, .5, clink(2400, .03)},
                {.03, 1, hum(100, warming)},
                {.03, .5, sine({{0, 180}, {1.2, 300}}, warming)},
                {.2, .05, sine(2640, swell(1, 1.4))}});
}

/// The arc strikes, and the beam's lamp sings as it comes up to full.
Wave beamShines() {
    const Curve glowing{{0, 0}, {.5, .7}, {1.1, 1}, {2, .8}, {2.6, 0}};
    Wave chord;
    for (const double hertz : {146.8, 293.7, 295.1, 440., 587.3, 880.})
        chord.add(0, sine({{0, hertz * .97}, {.6, hertz}}, glowing), 150 / (150 + hertz));
    return mix({{0, .7, crackle("arc", {{0, 2000}, {.2, 300}}, burst(.3)).above(1500)},
                {0, .5, thud(80, .2)},
                {.05, .8, chord.normalised()},
                {.05, .3, hum(50, glowing)},
                {.4, .12, glitter("beam", swell(1.2, 2.2))}});
}

const Export machines{"VRN_2",
                      {{"switch_2", Effect{knifeSwitch, Kind::Action, outdoors}},
                       {"print_2", Effect{tapePrints, Kind::Action, indoors}},
                       {"tape_2", Effect{tapeThreaded, Kind::Action, indoors}},
                       {"gear_2", Effect{gearsTurn, Kind::Action, outdoors}},
                       {"roll_2", Effect{shutterJams, Kind::Action, indoors}},
                       {"sld_2", Effect{shutterRuns, Kind::Action, indoors}},
                       {"gloww_2", Effect{valveGlows, Kind::Action, indoors}},
                       {"laser_2", Effect{beamShines, Kind::Reward, outdoors}}}};

} // namespace
