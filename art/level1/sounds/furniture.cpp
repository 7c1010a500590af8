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
    return mix({{0, .4, ratchet("wards", 2300, 42, swell(.07, .16))},
                {.16, .25, scrape("spring", 880, swell(.14, .22))},
                {.32, 1, latch(1250, .06)}});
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

/// A drawer or a panel runs on its wooden rails, up to a stop.
Wave slides() {
    return mix(
        {{0, 1, scrape("rails", 250, {{0, 0}, {.08, .8}, {.35, 1}, {.62, 0}})}, {.56, .8, knock(210, .13)}});
}

Wave smallDoorOpens() {
    const Curve slips{{0, 70}, {.25, 190}, {.4, 160}, {.6, 85}};
    return mix({{0, 1, latch(1100, .03)},
                {.08, .5, creak("cupboard", 520, slips, {{0, 0}, {.12, .8}, {.35, 1}, {.62, 0}})}});
}

Wave heavyDoorOpens() {
    const Curve slips{{0, 22}, {.35, 70}, {.7, 150}, {.9, 120}, {1.35, 35}};
    return mix({{0, 1, latch(720, .07)},
                {.07, .6, thud(85, .2)},
                {.15, .65, creak("door", 310, slips, {{0, 0}, {.15, .8}, {.75, 1}, {1.4, 0}})},
                {.2, .2, whoosh("draught", 300, swell(.6, 1.4))}});
}

/// An outer door: the handle, a short groan, and the leaf against its stop.
Wave frontDoor() {
    return mix({{0, .7, latch(800, .06)},
                {.1, .55, creak("front", 260, {{0, 30}, {.3, 105}, {.6, 50}}, swell(.3, .65))},
                {.7, 1, knock(130, .25)}});
}

/// One edge lands before the other.
Wave boxLands() {
    return mix({{0, 1, knock(175, .22)},
                {0, .7, thud(80, .2)},
                {.085, .55, knock(230, .15)},
                {.15, .2, knock(290, .1)}});
}

/// A small box is lifted and set down, and something shifts inside it.
Wave boxHandled() {
    return mix({{0, .4, scrape("box", 380, swell(.08, .22))},
                {.22, 1, knock(280, .14)},
                {.27, .35, knock(640, .06)},
                {.33, .25, clink(1480, .25)}});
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
                        {"boxsound_1", Effect{boxHandled, Kind::Action, indoors}}}};

} // namespace
