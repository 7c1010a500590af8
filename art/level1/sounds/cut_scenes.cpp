// What is heard only in the intro and the ending: the car, footsteps, the portal and four voices.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

/// An old engine draws near over gravel and drops to a tickover.
Wave car() {
    const Curve firings{{0, 58}, {.6, 70}, {1, 66}, {1.8, 42}, {2.6, 32}};
    const Curve nearness{{0, 0}, {.25, .6}, {.8, 1}, {1.7, .45}, {2.6, 0}};
    const Body exhaust{{95, .6, .07}, {185, .8, .05}, {330, 1, .035}, {570, .8, .025}, {980, .4, .015}};
    const Curve rolling{{0, 0}, {.8, 1}, {2.2, 0}};
    return mix({{0, 1, resonate(pulses("engine", firings, .12, nearness), exhaust)},
                {0, .08, ratchet("tappets", 1300, firings, nearness)},
                {0, .25, whoosh("tyres", {{0, 900}, {2.6, 450}}, rolling)},
                {0, .25, crackle("gravel", {{0, 700}, {2.7, 90}}, rolling).around(1800, .8).below(5000)}});
}

/// Heel, then sole, with a little grit under it.
Wave footstep(std::string_view seed, double hertz) {
    return mix({{0, 1, knock(hertz, .09)},
                {0, .4, thud(hertz / 2, .1)},
                {.075, .4, knock(hertz * 1.5, .06)},
                {.03, .3, crackle(seed, 1800, swell(.04, .16)).around(1700, .8).below(5000)}});
}

Wave footsteps() {
    return mix({{0, .85, footstep("one", 245)},
                {.5, 1, footstep("two", 220)},
                {1.01, .8, footstep("three", 255)},
                {1.5, .75, footstep("four", 228)}});
}

/// Bells sucked backwards into a blow, then a whirling wind over a beating drone.
Wave portal() {
    const Curve open{{0, 0}, {.7, .7}, {1.6, .65}, {2.7, 1}, {3.3, 0}};
    const Curve whirl{{0, 250},   {.7, 1300},  {1.1, 600}, {1.5, 1500},
                      {1.9, 650}, {2.2, 1300}, {2.4, 800}, {3, 2200}};
    Wave drone;
    for (const double hertz : {73.4, 146.8, 148.6, 220., 311.1, 440., 443.5, 622.3})
        drone.add(0, sine({{0, hertz * .75}, {.8, hertz}}, open), 100 / (100 + hertz));
    return mix({{0, .5, chimes("D5 Ab5 Eb6", 0, .7).reversed()},
                {.68, .7, thud(60, .9)},
                {0, .8, drone.normalised()},
                {0, .7, noise("whirl", open).around(whirl, 3.5).below(3000)},
                {.6, .15, glitter("portal", swell(1.9, 2.5))}});
}

/// "Waah": a tiny mouth opens on a pitch that climbs, strains and falls as the breath runs out.
Wave wail(std::string_view seed, double pitch, double end) {
    return call(seed,
                {.pitch = {{0, pitch * .78}, {end * .2, pitch}, {end * .6, pitch * 1.04}, {end, pitch * .7}},
                 .level = {{0, 0}, {end * .08, .6}, {end * .3, 1}, {end * .75, .8}, {end, 0}},
                 .formants = {{{{0, 650}, {end * .25, 1150}, {end * .8, 1100}, {end, 800}}, 200, 1},
                              {{{0, 1500}, {end * .25, 2500}, {end, 2300}}, 300, .6},
                              {3700, 450, .3}},
                 .tremor = .022,
                 .tremorHertz = 8.5,
                 .roughness = .018,
                 .breath = .15});
}

Wave baby() {
    const Wave gasp = noise("gasp", swell(.1, .16)).around({{0, 1500}, {.16, 2200}}, 4);
    return mix({{0, .5, wail("whimper", 420, .2)},
                {.28, .6, wail("sob", 440, .2)},
                {.58, 1, wail("cry", 480, 1.05)},
                {1.68, .12, gasp},
                {1.9, .8, wail("again", 455, .85)},
                {2.8, .08, gasp},
                {3, .4, wail("fading", 430, .6)}})
        .below(4500);
}

/// "Mi-a-ow": the mouth opens from a hum, and rounds again.
Wave cat() {
    return call("cat", {.pitch = {{0, 520}, {.16, 760}, {.36, 700}, {.75, 470}},
                        .level = {{0, 0}, {.05, .3}, {.19, 1}, {.44, .85}, {.75, 0}},
                        .formants = {{{{0, 600}, {.11, 800}, {.29, 1450}, {.68, 650}}, 190, 1},
                                     {{{0, 3000}, {.13, 3100}, {.32, 2200}, {.68, 1150}}, 330, .6},
                                     {{{0, 4400}, {.68, 3300}}, 600, .15}},
                        .tremor = .006,
                        .roughness = .007});
}

const Export cutScenes{"VRN_1",
                       {{"car_1", Effect{car, Kind::Reward, outdoors}},
                        {"walksound_1", Effect{footsteps, Kind::Action, indoors}},
                        {"portal_1", Effect{portal, Kind::Drama, hall}},
                        {"baby_1", Effect{baby, Kind::Reward, hall}},
                        {"catsound_1", Effect{cat, Kind::Reward, indoors}},
                        {"text1_1", VoiceLine{"text1"}},
                        {"text2_1", VoiceLine{"text2"}}}};

} // namespace
