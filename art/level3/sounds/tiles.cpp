// The carved tiles of the lid, the wall and the beasts.
#include "art/level3/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level3::sounds;

/// Two stone tiles slide past each other and drop into each other's places.
Wave tilesSwap() {
    const Curve sliding{{0, 0}, {.04, 1}, {.22, .8}, {.3, 0}};
    return mix({{0, 1, drag("past", 620, sliding)},
                {0, .4, drag("other", 880, sliding)},
                {.29, .7, stoneTap("home", 700, .05)},
                {.31, .45, stoneTap("other home", 820, .04)}});
}

/// Two painted shutters swing open on their pins, and a bright chime rings out.
Wave shuttersOpen() {
    return mix({{0, .5, creak("left", 520, {{0, 40}, {.2, 70}}, swell(.1, .25))},
                {.03, .4, creak("right", 600, {{0, 45}, {.2, 80}}, swell(.1, .25))},
                {.25, .6, knock(480, .06)},
                {.27, .5, knock(540, .05)},
                {.2, 1, chimes("A5 D6 F6 A6", .07, 1.1)},
                {.3, .2, glitter("shutters", swell(.2, .9))}});
}

/// A carved tile tapped and let in a finger's depth.
Wave tileTapped() {
    return mix({{0, 1, stoneTap("tap", 950, .04)}, {0, .3, knock(1250, .02)}});
}

/// Two tiles press in together: a deeper knock, twice, as each finds its seat.
Wave tilesPressed() {
    return mix({{0, 1, stoneTap("first", 380, .08)},
                {0, .5, thud(130, .08)},
                {.09, .9, stoneTap("second", 340, .09)},
                {.09, .5, thud(115, .09)}});
}

const Export tiles{"VRN_3",
                   {{"swap_3", Effect{tilesSwap, Kind::Tap, closeBy}},
                    {"glass_3", Effect{shuttersOpen, Kind::Reward, closeBy}},
                    {"click_3", Effect{tileTapped, Kind::Tap, closeBy}},
                    {"clicks_3", Effect{tilesPressed, Kind::Tap, closeBy}}}};

} // namespace
