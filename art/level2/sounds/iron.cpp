// The iron and steel of the works: the grating, the doors, the locks and the cases that open.
#include "art/level2/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level2::sounds;

/// Something fits into its place, or a dial clicks round: brass on brass, and a little wood.
Wave fits() {
    return mix({{0, .55, clink(2100, .05)}, {.03, 1, clink(1480, .08)}, {.03, .4, knock(620, .06)}});
}

/// One detent of the printer's drum.
Wave detent() {
    return mix({{0, 1, clink(2600, .025)}, {0, .4, knock(900, .02)}});
}

/// The bar clanks down on the grating, bites under the rim, and the rust groans.
Wave barLevers() {
    return mix({{0, 1, clank("bar", 680, .28)},
                {.06, .45, clank("rim", 230, .2)},
                {.22, .5, grate("bite", 1150, swell(.12, .28))},
                {.5, .55, squeal("rust", 430, {{0, 18}, {.3, 45}}, {{0, 0}, {.15, 1}, {.4, 0}})}});
}

/// The grating tears out of its frame, swings over and falls on its back on the paving.
Wave gratingFalls() {
    return mix({{0, .6, squeal("frame", 310, {{0, 12}, {.4, 30}}, {{0, 0}, {.2, 1}, {.45, 0}})},
                {.35, .3, whoosh("swing", {{0, 250}, {.35, 600}}, swell(.3, .42))},
                {.75, 1, clank("grating", 170, .7)},
                {.75, .8, thud(70, .35)},
                {.77, .5, stoneKnock("paving", 260, .12)},
                {.93, .35, clank("bounce", 210, .3)},
                {1.02, .2, clank("settle", 260, .2)}});
}

/// The handle turns, and a steel cabinet door swings open, booming as it goes.
Wave cabinetOpens() {
    return mix({{0, 1, latch(880, .06)},
                {.1, .45, squeal("cabinet", 900, {{0, 40}, {.3, 95}, {.5, 60}}, swell(.2, .55))},
                {.12, .35, sine({{0, 150}, {.3, 138}, {.6, 146}}, burst(.7))},
                {.66, .35, clank("stop", 540, .12)}});
}

/// Bolts draw back, and a tall door swings in on old hinges.
Wave doorSwings() {
    const Curve slips{{0, 22}, {.3, 70}, {.6, 140}, {.8, 110}, {1.1, 35}};
    return mix({{0, .45, grate("bolts", 820, swell(.18, .3))},
                {.3, 1, latch(640, .07)},
                {.38, .5, thud(90, .22)},
                {.42, .6, creak("door", 300, slips, {{0, 0}, {.15, .8}, {.6, 1}, {1.1, 0}})},
                {.45, .2, whoosh("draught", 320, swell(.5, 1.1))}});
}

/// A steel lid or a small iron door swings up on its hinge and comes to rest.
Wave lidSwings() {
    return mix({{0, 1, latch(980, .04)},
                {.07, .5, squeal("hinge", 1250, {{0, 60}, {.2, 150}, {.45, 90}}, swell(.15, .48))},
                {.54, .5, clank("rest", 520, .14)},
                {.54, .3, knock(300, .08)}});
}

/// Five brass tumblers drop one after another, and the bolt jumps back.
Wave dialsGive() {
    Wave tumblers;
    const double pitches[]{1900, 1720, 1560, 1420, 1300};
    for (int i = 0; i < 5; ++i)
        tumblers.add(i * .075, latch(pitches[i], .022), .5 + i * .06);
    return mix({{0, .8, tumblers.normalised()}, {.44, 1, latch(860, .06)}, {.5, .25, clink(1175, .5)}});
}

/// A steel key goes into the locker, turns past the wards, and a heavy catch gives.
Wave lockerKeyTurns() {
    return mix({{0, .4, ratchet("locker", 2500, 48, swell(.05, .12))},
                {.13, .3, grate("cam", 980, swell(.1, .18))},
                {.26, 1, latch(1050, .05)},
                {.31, .4, sine({{0, 210}, {.2, 198}}, burst(.35))}});
}

/// A key pushed into a padlock, turned, and the shackle springs.
Wave padlockOpens() {
    return mix({{0, .4, ratchet("padlock", 2900, 55, swell(.04, .1))},
                {.1, .3, grate("padlock", 1300, swell(.07, .14))},
                {.2, 1, latch(1350, .045)},
                {.25, .35, clink(2250, .2)}});
}

/// The crowbar bites into the lid; a nail squeals out and the board cracks free.
Wave boardPrised() {
    return mix({{0, .9, clink(1600, .09)},
                {0, .6, knock(340, .08)},
                {.12, .6, squeal("nail", 1700, {{0, 40}, {.35, 180}}, {{0, 0}, {.1, .7}, {.4, 1}, {.5, 0}})},
                {.58, 1, crackle("split", 1800, burst(.14)).around(1300, .7)},
                {.58, .8, knock(260, .16)},
                {.66, .4, knock(410, .1)}});
}

/// A lens screwed home in its brass ring: the thread, then the seat.
Wave lensScrewed() {
    return mix(
        {{0, .5, ratchet("thread", 3100, {{0, 22}, {.2, 30}}, swell(.12, .24))}, {.24, 1, clink(1850, .09)}});
}

const Export iron{"VRN_2",
                  {{"fix_2", Effect{fits, Kind::Tap, closeBy}},
                   {"clickk_2", Effect{detent, Kind::Tap, closeBy}},
                   {"rod_2", Effect{barLevers, Kind::Action, outdoors}},
                   {"crash_2", Effect{gratingFalls, Kind::Action, outdoors}},
                   {"steelcub_2", Effect{cabinetOpens, Kind::Action, outdoors}},
                   {"door_2", Effect{doorSwings, Kind::Action, outdoors}},
                   {"cub_2", Effect{lidSwings, Kind::Action, indoors}},
                   {"locks_2", Effect{dialsGive, Kind::Action, indoors}},
                   {"torch_2", Effect{lockerKeyTurns, Kind::Action, indoors}},
                   {"sound5_2", Effect{padlockOpens, Kind::Action, indoors}},
                   {"crowbar_2", Effect{boardPrised, Kind::Action, indoors}},
                   {"metal_2", Effect{lensScrewed, Kind::Tap, closeBy}}}};

} // namespace
