// The things Pell opens in his hands: the rod bag, boxes, the book, the list, the egg and the tin bird.
#include "art/level4/sounds/materials.h"

#include <tuple>

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// One hollow bamboo section knocked against another.
Wave cane(double hertz) {
    return mix(
        {{0, 1, strike({{hertz, 1, .09}, {hertz * 2.7, .45, .05}, {hertz * 4.1, .2, .03}}, .6 / hertz)},
         {0, .2, noise("cane", burst(.01)).around(hertz * 3, .8)}});
}

/// Three bamboo sections slide out of the bag onto the cloth, clacking against each other as they roll.
Wave sectionsSlideOut() {
    Wave clacks;
    for (const auto& [at, hertz, level] :
         std::initializer_list<std::tuple<double, double, double>>{{.25, 640, 1},
                                                                   {.34, 720, .6},
                                                                   {.6, 580, .9},
                                                                   {.72, 650, .5},
                                                                   {.85, 700, .8},
                                                                   {.93, 620, .4},
                                                                   {1.0, 680, .35}})
        clacks.add(at, cane(hertz), level);
    return mix({{0, .6, cloth("bag", {{0, 0}, {.1, 1}, {.8, .5}, {1.05, 0}})},
                {.05, .4, scrape("out", 500, {{0, 0}, {.1, 1}, {.7, .6}, {.95, 0}})},
                {0, 1, clacks.normalised()}});
}

/// The sections pushed home into one another: a hollow squeeze and a knock as each joint seats.
Wave pushedHome() {
    return mix({{0, .5, scrape("joint", 800, swell(.08, .16))},
                {.14, 1, cane(520)},
                {.14, .5, thud(180, .06)},
                {.22, .4, cane(610)}});
}

/// A leather cover or clasp opens: the hinge creaks softly and the boards fall open with a page's flutter.
Wave bookOpens() {
    return mix({{0, .6, latch(1800, .03)},
                {.04, .7, creak("spine", 260, {{0, 24}, {.3, 12}}, swell(.14, .32))},
                {.12, .6, paper("leaves", swell(.14, .34))},
                {.3, .6, thud(160, .08)}});
}

/// The tin case's catch snaps and the lid springs up with a tinny ring.
Wave tinSprings() {
    return mix(
        {{0, 1, latch(2300, .02)},
         {.02, .8, strike({{1240, 1, .18}, {2960, .6, .12}, {4410, .35, .08}, {5700, .2, .05}}, .0004)},
         {.03, .35, whoosh("lid", {{0, 1500}, {.1, 2500}}, swell(.04, .1))},
         {.12, .4, clink(1900, .05)}});
}

/// The list unrolls across the table, the paper crackling as it flattens.
Wave listUnrolls() {
    const Curve unrolling{{0, 0}, {.06, 1}, {.4, .7}, {.6, 0}};
    return mix({{0, 1, paper("roll", unrolling)},
                {0, .5, crackle("flat", 500, unrolling).around(2500, .6)},
                {.58, .3, knock(600, .03)}});
}

/// A long iron key drops out onto the bench and bounces twice.
Wave keyDrops() {
    return mix({{0, .2, scrape("slides", 1400, swell(.05, .1))},
                {.1, 1, iron(1900, .2)},
                {.1, .5, knock(520, .05)},
                {.22, .5, iron(2050, .12)},
                {.29, .25, iron(1850, .08)}});
}

/// The casket's catch lifts and its wooden lid swings open.
Wave casketOpens() {
    return mix({{0, 1, latch(1200, .05)},
                {.08, .8, creak("lid", 440, {{0, 16}, {.4, 9}}, swell(.2, .45))},
                {.46, .5, knock(350, .08)}});
}

/// Turned wood: the halves twist against each other with a squeak and part with a hollow pop.
Wave twistsApart() {
    return mix({{0, .8, creak("thread", 720, {{0, 30}, {.25, 45}}, swell(.16, .26))},
                {.26, 1, knock(460, .05)},
                {.26, .5, noise("pop", burst(.03)).around(900, 1.2)}});
}

/// One phrase of the tin bird: a bright warble from a tiny whistle, over a clockwork tick.
Wave tinBirdSings() {
    return mix({{0, 1,
                 sine({{0, 2800}, {.03, 3600}, {.055, 3000}, {.085, 3900}, {.11, 3300}, {.14, 4100}},
                      {{0, 0}, {.01, 1}, {.12, .8}, {.15, 0}})},
                {0, .3, noise("whistle", {{0, 0}, {.01, 1}, {.13, .6}, {.15, 0}}).around(3600, 2)},
                {0, .25, pulses("clockwork", 30, .05, swell(.02, .15)).around(4500, 2)}});
}

/// Something fitted where it belongs, in the hand: a soft knock as it seats and a small click after.
Wave fitsInPlace() {
    return mix({{0, 1, knock(520, .05)}, {.02, .45, clink(2600, .03)}, {.04, .3, latch(3000, .02)}});
}

/// A small carved wooden thing set down on wood.
Wave woodSetDown() {
    return mix({{0, 1, knock(640, .05)}, {.01, .35, knock(900, .03)}, {0, .3, thud(200, .04)}});
}

const Export thingSounds{"VRN_4",
                         {{"bamboo_4", Effect{sectionsSlideOut, Kind::Action, closeBy}},
                          {"punch_4", Effect{pushedHome, Kind::Tap, closeBy}},
                          {"bookop_4", Effect{bookOpens, Kind::Tap, closeBy}},
                          {"metalbox_4", Effect{tinSprings, Kind::Tap, closeBy}},
                          {"paperscroll_4", Effect{listUnrolls, Kind::Tap, closeBy}},
                          {"keyd_4", Effect{keyDrops, Kind::Tap, closeBy}},
                          {"woodenbox_4", Effect{casketOpens, Kind::Tap, closeBy}},
                          {"for_4", Effect{twistsApart, Kind::Tap, closeBy}},
                          {"coop_4", Effect{tinBirdSings, Kind::Tap, closeBy}},
                          {"wood_4", Effect{woodSetDown, Kind::Tap, closeBy}},
                          {"fix_4", Effect{fitsInPlace, Kind::Tap, closeBy}}}};

} // namespace
