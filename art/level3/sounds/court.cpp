// The fallen court: the old bones, the basin and its spout, and the bowl of sour juice.
#include "art/level3/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level3::sounds;

/// The stone comes down on a dry leg bone, which splits lengthwise; splinters skitter over the paving.
Wave boneSplits() {
    return mix({{0, .7, stoneTap("blow", 300, .08)},
                {0, .5, thud(120, .1)},
                {.01, 1, crack("split", .16)},
                {.07, .45, crack("along", .1)},
                {.12, .55, splinters("splinters", 7, .25, 2600)},
                {.2, .2, crackle("grit", 900, swell(.1, .4)).around(3300, .8)}});
}

/// The bung goes through, and the water begins to turn over the drain with a gulp and a slow swirl.
Wave waterTurns() {
    const Curve swirling{{0, 0}, {.2, .7}, {.9, 1}, {1.6, .8}, {1.9, 0}};
    const Curve round{{0, 500}, {.4, 900}, {.75, 600}, {1.1, 1000}, {1.45, 650}, {1.8, 950}};
    return mix({{0, .7, knock(180, .1)},
                {.03, .6, thud(80, .18)},
                {.1, .9, bubbles("gulp", {{0, 40}, {.3, 5}}, 180, 500, swell(.04, .35))},
                {.15, 1, noise("swirl", swirling).around(round, 2.5).below(2500)},
                {.2, .7, bubbles("turning", {{0, 20}, {1.7, 70}}, 300, 1100, swirling)}});
}

/// Water gushes out of the spout and falls splashing into the stone runnel.
Wave spoutGushes() {
    const Curve gushing{{0, 0}, {.25, .8}, {.6, 1}, {2.2, .9}, {2.7, 0}};
    return mix({{0, 1, stream("spout", gushing)},
                {0, .5, crackle("splash", {{0, 200}, {2, 350}}, gushing).around(1200, .5)},
                {0, .35, noise("runnel", gushing).below(280)}});
}

/// A soft, heavy fruit dropped into a clay bowl: a dull knock of the clay, and a roll.
Wave fruitDropped() {
    return mix({{0, 1, thud(170, .09)},
                {0, .55, clay(620, .16)},
                {.12, .25, clay(650, .08)},
                {.12, .2, thud(200, .05)}});
}

/// Pulp crushed against the clay with the shard, and stirred round: wet, with the shard scraping.
Wave pulpStirred() {
    const Curve strokes{{0, 0}, {.15, 1}, {.35, .4}, {.55, 1}, {.75, .4}, {.95, 1}, {1.15, .5}, {1.3, 0}};
    return mix({{0, .8, thud(140, .08)},
                {0, .6, bubbles("crush", {{0, 300}, {.2, 40}}, 220, 900, swell(.03, .25))},
                {.1, 1, bubbles("pulp", 120, 200, 800, strokes)},
                {.1, .5, noise("juice", strokes).around(750, .9)},
                {.1, .35, resonate(crackle("shard", 600, strokes), {{620, 1, .05}, {1430, .5, .03}})}});
}

const Export court{"VRN_3",
                   {{"bone_3", Effect{boneSplits, Kind::Action, closeBy}},
                    {"pour_3", Effect{waterTurns, Kind::Action, outdoors}},
                    {"water_3", Effect{spoutGushes, Kind::Drama, outdoors}},
                    {"drop_3", Effect{fruitDropped, Kind::Tap, closeBy}},
                    {"mix_3", Effect{pulpStirred, Kind::Action, closeBy}}}};

} // namespace
