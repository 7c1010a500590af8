// The laboratory: the glass door's panes, the still and its brew, the mortar, and the elixir.
#include "art/level4/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// A leaded pane slides past its neighbour and chinks into place.
Wave paneSwaps() {
    return mix({{0, .5, scrape("came", 1600, swell(.06, .14))},
                {.12, 1, glass(1980, .35)},
                {.125, .45, glass(2870, .2)},
                {.12, .3, knock(950, .03)}});
}

/// Wooden slats or a glass door run along their rail and stop.
Wave runsAlong() {
    const Curve running{{0, 0}, {.08, .8}, {.4, 1}, {.55, 0}};
    return mix({{0, 1, scrape("rail", 420, running)},
                {0, .4, ratchet("slats", 900, {{0, 30}, {.5, 18}}, running)},
                {.52, .7, knock(300, .09)},
                {.53, .3, glass(1400, .15)}});
}

/// Dry leaves or bark let fall into the pan: a crisp rustle and a soft touch on the liquid.
Wave leavesIn() {
    const Curve rustling{{0, 0}, {.05, 1}, {.25, .6}, {.4, 0}};
    return mix({{0, 1, crackle("dry", 1600, rustling).around(3000, .6).below(8000)},
                {0, .5, paper("leaf", rustling)},
                {.3, .5, bubbles("touch", {{0, 300}, {.1, 30}}, 400, 1100, swell(.02, .2))}});
}

/// A little liquid poured from a vial into the pan.
Wave poured() {
    const Curve pouring{{0, 0}, {.1, .9}, {.7, 1}, {1, 0}};
    return mix({{0, .4, glass(1650, .2)}, {.08, 1, pour("dew", pouring)}});
}

/// The pan comes to the boil, or light pours round the ring like water: a rush that rises and rolls.
Wave rushesUp() {
    const Curve rising{{0, 0}, {.4, .5}, {1, 1}, {1.6, .8}, {2, 0}};
    return mix({{0, 1, bubbles("boil", {{0, 20}, {.8, 240}, {1.6, 300}}, 140, 900, rising)},
                {0, .6, wavering(noise("roll", rising).below(500), "surge", .5, 7)},
                {0, .3, noise("steam", rising).above(3000).below(8000)}});
}

/// Salt crystals ground under the pestle in a stone mortar, round and round.
Wave saltCrushed() {
    const Curve grinding{{0, 0}, {.1, 1}, {.35, .5}, {.55, 1}, {.8, .5}, {1, 1}, {1.25, .4}, {1.35, 0}};
    return mix({{0, 1, crackle("crystals", 900, grinding).around(3400, .6).below(9000)},
                {0, .6, resonate(crackle("grain", 400, grinding), {{850, 1, .03}, {1900, .5, .02}})},
                {0, .45, rock("mortar", 340, .1)},
                {0, .4, noise("pestle", grinding).around(700, .7)},
                {1.34, .5, rock("tipped", 380, .06)}});
}

/// The elixir runs from the tap into the flask, and the full flask rises ringing into the light.
Wave elixirRises() {
    const Curve filling{{0, 0}, {.1, .8}, {.8, 1}, {1, 0}};
    return mix({{0, .8, pour("elixir", filling).around({{0, 800}, {1, 1700}}, .5)},
                {.95, .8, glass(1760, 1)},
                {1.1, .6, chimes("A5 D6 F6 A6", .12, 1)},
                {1, .3, glitter("golden", swell(.5, 1.5))}});
}

const Export laboratorySounds{"VRN_4",
                              {{"glassf_4", Effect{paneSwaps, Kind::Tap, closeBy}},
                               {"slide_4", Effect{runsAlong, Kind::Action, indoors}},
                               {"leaf_4", Effect{leavesIn, Kind::Tap, closeBy}},
                               {"wapo_4", Effect{poured, Kind::Action, closeBy}},
                               {"watepo_4", Effect{rushesUp, Kind::Action, indoors}},
                               {"crush_4", Effect{saltCrushed, Kind::Action, closeBy}},
                               {"lify_4", Effect{elixirRises, Kind::Reward, indoors}}}};

} // namespace
