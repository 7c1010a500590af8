// The riverside hall: the damp desk, the net, the river step, the cat, and the two doors.
#include "art/level4/sounds/materials.h"

namespace {

using namespace kit::sound;
using namespace level4::sounds;

/// The swollen drawer is pulled and will not come: the oak groans against its runners and stops dead.
Wave drawerSticks() {
    const Curve straining{{0, 0}, {.05, .8}, {.2, 1}, {.3, 0}};
    return mix({{0, 1, creak("swollen", 210, {{0, 22}, {.3, 11}}, straining)},
                {0, .5, scrape("runner", 260, straining)},
                {.29, .9, knock(170, .09)},
                {.3, .4, thud(110, .08)}});
}

/// A quick deft move with a small thing: a swish, and it settles with a light wooden tick.
Wave quickMove() {
    return mix({{0, .45, whoosh("swish", {{0, 900}, {.12, 1800}}, swell(.07, .13))},
                {.1, 1, knock(820, .03)},
                {.115, .35, clink(2600, .02)}});
}

/// The net drops from the beam in heavy folds; its lead weights bump on the boards, the mesh spills open.
Wave netDrops() {
    const Curve falling{{0, 0}, {.1, 1}, {.5, .6}, {1.2, .5}, {1.9, .3}, {2.2, 0}};
    Wave weights;
    for (const auto& [at, level] : std::initializer_list<std::pair<double, double>>{
             {.28, 1}, {.36, .7}, {.5, .8}, {.7, .5}, {.95, .55}, {1.25, .4}, {1.6, .3}, {1.95, .2}})
        weights.add(at, mix({{0, 1, thud(140, .07)}, {0, .6, knock(420, .04)}}), level);
    return mix({{0, .7, cloth("mesh", falling)},
                {0, .35, whoosh("drop", {{0, 400}, {.3, 250}}, swell(.12, .35))},
                {.22, .9, thud(75, .25)},
                {0, .8, weights.normalised()},
                {.4, .3, crackle("cord", 400, {{0, 0}, {.3, 1}, {1.7, 0}}).around(1600, .6)}});
}

/// The rod whips out over the water, the reel runs, and the float lands with a plop.
Wave rodCast() {
    return mix({{0, .8, whoosh("whip", {{0, 500}, {.14, 2600}, {.26, 900}}, swell(.12, .28))},
                {.08, .5, ratchet("reel", 2200, {{0, 45}, {.25, 70}, {.4, 20}}, swell(.2, .42))},
                {.44, .9, bubbles("plop", {{0, 700}, {.05, 40}}, 280, 700, swell(.01, .16))},
                {.44, .4, noise("splash", burst(.12)).around(1300, .7)}});
}

/// A fish hauled up out of the river: the water breaks, drops fall, and it slaps wet on the step.
Wave fishLanded() {
    Wave flaps;
    for (const double at : {.55, .72, .86, 1.05, 1.3})
        flaps.add(at, mix({{0, 1, thud(260, .04)}, {0, .7, noise("slap", burst(.03)).around(1600, .6)}}),
                  1.3 - at * .6);
    return mix({{0, 1, noise("breaks", burst(.35)).around(1100, .5)},
                {0, .8, bubbles("water", {{0, 500}, {.4, 30}}, 300, 1500, swell(.03, .5))},
                {.1, .4, crackle("drops", {{0, 160}, {.5, 20}}, burst(.6)).around(2400, .7)},
                {0, .9, flaps.normalised()}});
}

/// An old tom's hungry "mrr-aow": a low trill that opens wide and falls away.
Wave catMews() {
    return call("mew", {.pitch = {{0, 380}, {.12, 420}, {.3, 640}, {.5, 580}, {.82, 360}},
                        .level = {{0, 0}, {.04, .5}, {.12, .35}, {.3, 1}, {.62, .7}, {.84, 0}},
                        .formants = {{{{0, 500}, {.14, 650}, {.34, 1300}, {.8, 600}}, 200, 1},
                                     {{{0, 2600}, {.3, 2900}, {.8, 1300}}, 350, .55},
                                     {{{0, 4000}, {.8, 3200}}, 600, .15}},
                        .tremor = .03,
                        .tremorHertz = 24,
                        .roughness = .02,
                        .breath = .08});
}

/// A key slides into a lock, iron on brass, and seats with a click.
Wave keyGoesIn() {
    return mix({{0, .5, scrape("wards", 1900, swell(.08, .16)).around(2400, 1)},
                {.02, .35, clink(3200, .02)},
                {.16, 1, latch(1350, .05)},
                {.17, .4, iron(620, .08)}});
}

/// A door swings on old hinges: the latch lets go, the hinge groans, air moves, and it comes to rest.
Wave doorSwings() {
    const Curve swinging{{0, 0}, {.2, .8}, {.7, 1}, {1.2, .5}, {1.4, 0}};
    return mix({{0, .8, latch(900, .04)},
                {.08, 1, creak("hinge", 330, {{0, 10}, {.7, 17}, {1.3, 8}}, swinging)},
                {.15, .3, whoosh("draught", {{0, 240}, {1.2, 400}}, swell(.7, 1.3))},
                {1.36, .7, knock(140, .14)},
                {1.36, .35, thud(80, .16)}});
}

/// Light runs out of the orb along the door's seams: glass bells climb over a swelling hum, and the seal
/// sighs away.
Wave sealFades() {
    const Curve rising{{0, 0}, {.25, .6}, {.5, 1}, {.7, .4}, {.82, 0}};
    Wave hum;
    for (const double hertz : {146.8, 220., 293.7, 295.1, 440.})
        hum.add(0, sine({{0, hertz * .97}, {.5, hertz}}, rising), 150 / (150 + hertz));
    return mix({{0, 1, chimes("D6 A6 F6 D7 A7", .07, .42)},
                {0, .3, hum.normalised()},
                {.1, .3, glitter("seams", swell(.25, .4))},
                {.38, .35, whoosh("seal", {{0, 1400}, {.4, 500}}, swell(.2, .42))}});
}

const Export hallSounds{"VRN_4",
                        {{"stick_4", Effect{drawerSticks, Kind::Action, indoors}},
                         {"swap_4", Effect{quickMove, Kind::Tap, closeBy}},
                         {"bag_4", Effect{netDrops, Kind::Action, indoors}},
                         {"rod_4", Effect{rodCast, Kind::Action, outdoors}},
                         {"fish_4", Effect{fishLanded, Kind::Action, outdoors}},
                         {"meow_4", Effect{catMews, Kind::Action, indoors}},
                         {"insert_4", Effect{keyGoesIn, Kind::Tap, closeBy}},
                         {"dooropen_4", Effect{doorSwings, Kind::Action, indoors}},
                         {"magic_4", Effect{sealFades, Kind::Drama, indoors}}}};

} // namespace
