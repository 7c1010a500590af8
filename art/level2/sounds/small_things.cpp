// The small things of the keeper's rooms: wood, glass, tar, cardboard and paper.
#include "art/level2/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level2::sounds;

/// A walnut block lifted out of its tray.
Wave blockLifted() {
    return mix({{0, 1, knock(1150, .03)}, {.012, .35, knock(780, .04)}});
}

/// A mirror tile taps its neighbour and slides over.
Wave tileSwaps() {
    return mix({{0, 1, chimes("A6", 0, .08)},
                {0, .6, clink(3300, .03)},
                {.03, .35, scrape("tile", 1200, swell(.06, .14))}});
}

/// Straw pushed aside, or a wooden lid run along its grooves.
Wave slidesAside() {
    const Curve speed{{0, 0}, {.1, .8}, {.35, 1}, {.6, 0}};
    return mix({{0, .8, scrape("groove", 380, speed)},
                {0, .7, crackle("straw", 1400, speed).around(2200, .7).below(6000)},
                {.55, .4, knock(290, .1)}});
}

/// A knife through old tar, and the seal peels off stickily.
Wave tarPeels() {
    const Curve peel{{0, 0}, {.08, 1}, {.25, .7}, {.4, .9}, {.5, 0}};
    return mix({{0, .5, noise("blade", swell(.05, .12)).around(3400, 1.2)},
                {.08, 1, crackle("tar", {{0, 300}, {.4, 90}}, peel).around(900, .5)},
                {.08, .4,
                 resonate(pulses("tar", {{0, 40}, {.4, 18}}, .5, peel), {{420, 1, .02}, {700, .5, .015}})}});
}

/// A cap pulled off a cardboard tube, or a wax plug forced out: the air gives with a pop.
Wave capPops() {
    return mix({{0, .4, cloth("tube", swell(.08, .14))},
                {.13, 1, sine({{0, 900}, {.05, 420}}, burst(.08))},
                {.13, .5, knock(520, .06)},
                {.16, .2, whoosh("air", 1500, swell(.03, .12))}});
}

/// A cloth cover, stiff with age, swings open on its leaves and lies flat.
Wave bookOpens() {
    return mix({{0, .4, cloth("cover", swell(.12, .3))},
                {.05, .3, creak("binding", 820, {{0, 60}, {.2, 130}}, swell(.1, .22))},
                {.2, .8, paper("leaves", {{0, 0}, {.05, .9}, {.12, .3}, {.2, 1}, {.35, 0}})},
                {.55, .6, thud(230, .1)}});
}

const Export smallThings{"VRN_2",
                         {{"click1_2", Effect{blockLifted, Kind::Tap, closeBy}},
                          {"swap_2", Effect{tileSwaps, Kind::Tap, closeBy}},
                          {"slide_2", Effect{slidesAside, Kind::Action, indoors}},
                          {"gum_2", Effect{tarPeels, Kind::Tap, indoors}},
                          {"capop_2", Effect{capPops, Kind::Tap, indoors}},
                          {"bookop_2", Effect{bookOpens, Kind::Tap, indoors}}}};

} // namespace
