// The studio's logo, and the four cues of the title animation, which overlap into one sting.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

/// A wick catches, the moth opens its wings twice, and bells spell the name. All is over in two seconds.
Wave studioLogo() {
    return mix({{.03, .4, whoosh("wick", {{0, 300}, {.15, 900}, {.4, 400}}, swell(.1, .4))},
                {.25, .25, cloth("wings", {{0, 0}, {.2, 1}, {.42, .1}, {.6, .6}, {.8, 0}})},
                {.42, 1, chimes("D4 A4 E5 A5 D6", .09, 1.5)},
                {.55, .12, glitter("name", swell(.25, .7))}})
        .shaped({{1.2, 1}, {1.75, 0}});
}

/// The air tears, and then the far end of the bolt arrives in rolls, duller and duller.
Wave thunder() {
    const Curve rolls{{0, 0}, {.06, 1}, {.35, .5}, {.6, .85}, {1.1, .3}, {1.45, .45}, {2.2, .15}, {3.4, 0}};
    return mix({{0, .45, crackle("tear", {{0, 3000}, {.5, 200}}, burst(.7)).below({{0, 3500}, {.6, 900}})},
                {.02, 1, crackle("rolls", {{0, 500}, {3, 120}}, rolls).below({{0, 1200}, {2.5, 300}})},
                {.02, .5, noise("rumble", rolls).below(150)}});
}

/// The key whirls, slows and comes to rest on a chord.
Wave spinningKey() {
    Wave whirl;
    double time = 0;
    for (double turn = .07; time < .6; time += turn, turn *= 1.2)
        whirl.add(time, whoosh("turn", 2000 - time * 1300, swell(turn * .6, turn * 1.3)));
    return mix({{0, .6, whirl.normalised()},
                {0, .2, glitter("key", swell(.4, .7))},
                {.66, 1, chimes("D5 A5 D6 E6", .045, 1.8)}});
}

Wave wingbeats(std::string_view seed, double perSecond) {
    Wave wings;
    for (int beat = 0; beat < 9; ++beat)
        wings.add(beat / perSecond, noise(std::string(seed) + char(beat), swell(.018, .085)));
    return wings.around({{0, 1300}, {1, 600}}, .9).below(3500).shaped({{0, .7}, {.15, 1}, {1.2, 0}});
}

Wave pigeons() {
    const Wave coo = call("coo", {.pitch = {{0, 330}, {.12, 440}, {.45, 350}},
                                  .level = {{0, 0}, {.08, 1}, {.2, .5}, {.28, .8}, {.48, 0}},
                                  .formants = {{420, 140, 1}},
                                  .tremor = .04,
                                  .tremorHertz = 27});
    return mix({{0, 1, wingbeats("first", 9.5)},
                {.14, .7, wingbeats("second", 8.2)},
                {.31, .5, wingbeats("third", 10.6)},
                {.05, .25, coo}});
}

/// A hoarse, falling scream from high up, and its echo off the hill.
Wave eagle() {
    const Wave scream = call("eagle", {.pitch = {{0, 1700}, {.08, 2350}, {.3, 2250}, {1, 1600}},
                                       .level = {{0, 0}, {.06, 1}, {.35, .7}, {1, 0}},
                                       .formants = {{{{0, 2400}, {1, 1700}}, 500, 1}, {4200, 900, .25}},
                                       .tremor = .025,
                                       .tremorHertz = 62,
                                       .roughness = .03,
                                       .breath = .5});
    return mix({{0, 1, scream}, {.38, .2, scream.below(1800)}});
}

const Export sting{"Shell",
                   {{"logo", Effect{studioLogo, Kind::Reward, indoors}},
                    {"thunder", Effect{thunder, Kind::Drama, outdoors}},
                    {"spining", Effect{spinningKey, Kind::Action, hall}},
                    {"piegeon", Effect{pigeons, Kind::Tap, outdoors}},
                    {"egale", Effect{eagle, Kind::Tap, outdoors}}}};

} // namespace
