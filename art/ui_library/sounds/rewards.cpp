// Finds, hints, tasks, stars and coins. The bells keep to notes that agree with the music's D minor.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

Wave pickedUp() {
    return mix({{0, 1, knock(520, .07)}, {0, .6, cloth("lift", swell(.03, .14))}});
}

/// The first three notes of the theme.
Wave heldUp() {
    return mix({{.05, 1, chimes("A5 D6 E6", .085, 1)}, {.1, .12, glitter("find", swell(.15, .5))}});
}

Wave putAway() {
    return mix({{0, .7, whoosh("away", {{0, 1500}, {.4, 550}}, swell(.18, .42))},
                {.4, 1, knock(330, .1)},
                {.4, .3, chimes("D5", 0, .4)}});
}

Wave hintGlows() {
    return mix({{0, 1, chimes("D6 A6", .11, .9).shaped({{0, .2}, {.05, 1}})},
                {0, .3, glitter("glow", swell(.2, .55))}});
}

Wave handGlides() {
    return mix({{0, 1, chimes("D5 G5 A5 C6 D6", .13, .7)},
                {0, .35, whoosh("hand", {{0, 700}, {.8, 1900}}, swell(.45, .9))}});
}

Wave taskSlidesIn() {
    return mix({{0, .6, paper("task", swell(.15, .4))},
                {0, .7, whoosh("task", {{0, 450}, {.4, 1000}}, swell(.2, .45))},
                {.25, .5, chimes("D5 A5", .1, .9)}});
}

/// Two strokes of a pen, then bells.
Wave taskTicked() {
    const Curve strokes{{0, 0}, {.03, .8}, {.08, .05}, {.13, 1}, {.25, 0}};
    return mix({{.3, .4, scrape("pen", 950, strokes)}, {.55, 1, chimes("F5 A5 C6 F6", .09, 1.3)}});
}

Wave starLands() {
    return mix({{0, .3, whoosh("star", {{0, 900}, {.2, 2400}}, swell(.1, .16))},
                {.13, 1, chimes("D6 A6", .012, .9)},
                {.13, .4, knock(440, .08)},
                {.13, .2, glitter("star", burst(.5))}});
}

/// The theme's opening, turned to the major.
Wave triumph() {
    return mix({{0, .8, chimes("A4 D5 E5 F#5", .14, 1)},
                {.62, 1, chimes("D4 A4 F#5 A5 D6", .025, 2.6)},
                {.62, .2, glitter("triumph", swell(.2, 1.5))}});
}

/// The box is found, but all is not well: the bells fall, and stop on an open question.
Wave uneasyTriumph() {
    return mix({{0, .8, chimes("A5 F5 E5 D5", .24, 1.4)}, {1.05, 1, chimes("D4 A4 F5 E6", .05, 3)}});
}

Wave coins() {
    constexpr struct {
        double time, hertz, level;
    } falls[] = {{0, 2350, 1},    {.07, 2790, .7},  {.17, 2090, .8},
                 {.23, 3130, .5}, {.32, 2630, .45}, {.38, 2350, .3}};
    Wave heap;
    for (const auto& [time, hertz, level] : falls)
        heap.add(time, clink(hertz, .3), level);
    return heap.below(7000);
}

Wave coinBoxJolts() {
    return mix({{0, 1, knock(240, .18)}, {.02, .35, coins()}, {.17, .4, knock(270, .12)}});
}

const Export rewards{"CL_UI",
                     {{"Minventory", Effect{pickedUp, Kind::Tap, closeBy}},
                      {"Mobjnappear", Effect{heldUp, Kind::Action, hall}},
                      {"Mitemcollect", Effect{putAway, Kind::Tap, indoors}},
                      // A glow often starts this twice at once.
                      {"Mglowsnd1", Effect{hintGlows, Kind::Tap, hall}},
                      {"Mglowsnd2", Effect{handGlides, Kind::Tap, hall}},
                      {"taskopen", Effect{taskSlidesIn, Kind::Action, indoors}},
                      {"tasktick", Effect{taskTicked, Kind::Reward, hall}},
                      {"starfix", Effect{starLands, Kind::Action, hall}},
                      {"congg", Effect{triumph, Kind::Drama, hall}},
                      {"conggsad", Effect{uneasyTriumph, Kind::Drama, hall}},
                      {"coin", Effect{coins, Kind::Action, indoors}},
                      {"ballhit", Effect{coinBoxJolts, Kind::Action, indoors}}}};

} // namespace
