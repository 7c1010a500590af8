// The wood and metal of the house: doors, drawers, boxes and locks.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

/// Something settles into its place.
Wave fits() {
    return mix({{0, .5, knock(540, .05)}, {.045, 1, knock(390, .1)}, {.045, .25, clink(1650, .05)}});
}

Wave keyPressed() {
    return latch(1900, .028);
}

/// The key slides in over the wards, turns against the spring and throws the bolt.
Wave keyTurns() {
    return mix({{0, .4, ratchet("wards", 2300, 42, swell(.06, .14))},
                {.12, .25, scrape("spring", 880, swell(.1, .17))},
                {.24, 1, latch(1250, .06)}});
}

Wave boltSlides() {
    return mix({{0, .45, scrape("bolt", 760, swell(.2, .36))},
                {0, .3, ratchet("bolt", 1700, {{0, 25}, {.3, 50}}, swell(.2, .36))},
                {.34, 1, latch(980, .03)}});
}

Wave tumblersFall() {
    return mix({{0, .5, latch(1800, .03)},
                {.11, .6, latch(1550, .03)},
                {.22, .7, latch(1350, .03)},
                {.38, 1, latch(900, .07)},
                {.45, .25, clink(1175, .6)}});
}

/// Wood runs smoothly over wood and comes to rest. It also serves for papers pushed across a desk.
Wave slides() {
    const Curve speed{{0, 0}, {.1, .7}, {.35, 1}, {.72, 0}};
    return mix({{0, 1, scrape("rails", 330, speed)},
                {0, .5, whoosh("rails", {{0, 700}, {.35, 1300}, {.7, 800}}, speed)},
                {.64, .45, knock(260, .11)}});
}

Wave smallDoorOpens() {
    const Curve slips{{0, 70}, {.25, 190}, {.4, 160}, {.6, 85}};
    return mix({{0, 1, latch(1100, .03)},
                {.08, .5, creak("cupboard", 520, slips, {{0, 0}, {.12, .8}, {.35, 1}, {.62, 0}})}});
}

Wave heavyDoorOpens() {
    const Curve slips{{0, 25}, {.25, 80}, {.5, 170}, {.65, 130}, {1, 38}};
    return mix({{0, 1, latch(720, .07)},
                {.07, .5, thud(95, .2)},
                {.1, .65, creak("door", 370, slips, {{0, 0}, {.12, .8}, {.55, 1}, {1, 0}})},
                {.1, .2, whoosh("draught", 300, swell(.5, 1.1))}});
}

/// An outer door groans on hinges that nobody has oiled.
Wave frontDoor() {
    const Curve slips{{0, 28}, {.3, 125}, {.45, 100}, {.6, 210}, {.95, 60}};
    return mix({{0, .6, knock(190, .12)},
                {.03, 1, creak("front", 330, slips, {{0, 0}, {.15, .8}, {.55, 1}, {.95, 0}})}});
}

/// One edge lands before the other.
Wave boxLands() {
    return mix({{0, 1, knock(240, .22)},
                {0, .5, thud(90, .2)},
                {.085, .55, knock(320, .15)},
                {.15, .25, knock(410, .1)}});
}

/// Behind the locked door the box rattles twice by itself, and hums.
Wave boxStirs() {
    const Curve fits{{0, 0}, {.08, .7}, {.35, .05}, {.6, 1}, {1.05, 0}};
    const Body box{{230, 1, .1}, {370, .9, .08}, {560, .7, .06}, {890, .5, .04}};
    return mix({{0, 1, resonate(pulses("rattle", 17, .35, fits), box).below(1200)},
                {0, .2, sine(293.7, swell(.7, 1.4))},
                {0, .15, sine({{0, 400}, {1.2, 415.3}}, swell(.8, 1.4))}});
}

const Export furniture{"VRN_1",
                       {{"fix_1", Effect{fits, Kind::Tap, indoors}},
                        {"click_1", Effect{keyPressed, Kind::Tap, closeBy}},
                        {"sound5_1", Effect{keyTurns, Kind::Action, indoors}},
                        {"keyslide_1", Effect{boltSlides, Kind::Action, indoors}},
                        {"locks_1", Effect{tumblersFall, Kind::Action, indoors}},
                        {"slide_1", Effect{slides, Kind::Action, indoors}},
                        {"cub_1", Effect{smallDoorOpens, Kind::Action, indoors}},
                        {"door_1", Effect{heavyDoorOpens, Kind::Action, indoors}},
                        {"wood_1", Effect{frontDoor, Kind::Action, indoors}},
                        {"boxdrop_1", Effect{boxLands, Kind::Action, indoors}},
                        {"boxsound_1", Effect{boxStirs, Kind::Action, hall}}}};

} // namespace
