// Paper, cloth and flame.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

// Two peaks, 1 at .05 and .8 at .3, with a dip to .2 between them, make it sound like two folds
// opening one after the other.
Wave noteUnfolds() {
    return paper("note", {{0, 0}, {.05, 1}, {.17, .2}, {.3, .8}, {.55, 0}});
}

// The knock comes at .94, while the paper is fading to nothing at 1, so that the roller stops as
// the last of the sheet runs out.
Wave scrollUnrolls() {
    return mix({{0, 1, paper("scroll", {{0, 0}, {.1, .7}, {.6, 1}, {1, 0}})},
                {0, .5, scrape("roller", 420, swell(.5, .95))},
                {.94, .5, knock(480, .06)}});
}

/// The spine gives, a few leaves follow the cover, and it lands.
Wave bookOpens() {
    // Each of the three peaks is a turning leaf. The curve starts at .22 in the mix and ends at
    // .22 + .4 = .62, so the leaves are down before the thud of the cover at .66.
    const Curve leaves{{0, 0}, {.06, .8}, {.12, .2}, {.18, 1}, {.25, .2}, {.3, .6}, {.4, 0}};
    return mix({{0, .35, creak("spine", 700, {{0, 45}, {.2, 110}}, swell(.08, .2))},
                {.22, .8, paper("leaves", leaves)},
                {.05, .4, whoosh("cover", 600, swell(.38, .6))},
                {.66, .7, thud(210, .11)}});
}

// The low noise enters at .55, while the cloth is still falling from its second peak at .48, so
// that no gap opens between the pull and the settling.
Wave quiltPulledBack() {
    return mix({{0, 1, cloth("quilt", {{0, 0}, {.16, 1}, {.32, .45}, {.48, .8}, {.8, 0}})},
                {.55, .35, noise("settles", swell(.06, .3)).below(280)}});
}

/// The cord runs through its hem, and the neck falls open.
Wave bagOpens() {
    // The creak climbs from 90 to 260 over .25, and the neck starts at .28: the cord has finished
    // tightening its note before the cloth gives way.
    return mix({{0, .6, creak("cord", 820, {{0, 90}, {.25, 260}}, swell(.16, .3))},
                {0, .5, cloth("cord", swell(.16, .32))},
                {.28, 1, cloth("neck", {{0, 0}, {.08, 1}, {.18, .4}, {.26, .6}, {.42, 0}})}});
}

Wave cardDrawnOut() {
    return mix({{0, 1, whoosh("card", {{0, 600}, {.2, 1900}, {.4, 1100}}, swell(.18, .42))},
                {0, .3, paper("card", swell(.1, .3))}});
}

// One level curve drives all three layers, a low rumble, a faint hiss and sparse snaps ringing in
// two resonances, so they rise and die together. A caller shapes the whole fire with that curve
// alone.
Wave flame(std::string_view seed, const Curve& level) {
    return mix({{0, 1, crackle(seed, 1500, level).below(450)},
                {0, .1, noise(seed, level).around(2200, .6).below(5000)},
                {0, 1, resonate(crackle(seed, 45, level), {{1500, 1, .012}, {2900, .7, .01}})}});
}

/// The head rasps along the box, flares with a hiss and settles.
Wave matchStruck() {
    // The flare at .14 and the flame at .16 start under the tail of the rasp, so that the strike
    // runs straight into the fire. The last filter works on the whole mix.
    return mix({{0, 1, crackle("rasp", 2600, swell(.1, .16)).around({{0, 1700}, {.15, 3200}}, 1.2)},
                {.14, .7,
                 noise("flare", {{0, 0}, {.05, 1}, {.25, .4}, {.7, 0}}).around({{0, 3000}, {.6, 1200}}, .8)},
                {.16, .6, flame("match", swell(.15, 1.1))}})
        .below(6500);
}

/// The paper warms, and its writing comes up with a shimmer.
Wave noteScorches() {
    return mix({{0, 1, flame("note", {{0, 0}, {.25, 1}, {1.1, .8}, {1.8, 0}})},
                {.5, .14, chimes("D6 E6 A6", .2, 1.1)}});
}

const Export softThings{"VRN_1",
                        {{"paper_1", Effect{noteUnfolds, Kind::Tap, indoors}},
                         {"sound2_1", Effect{scrollUnrolls, Kind::Tap, indoors}},
                         {"bookop_1", Effect{bookOpens, Kind::Tap, indoors}},
                         {"blanket_1", Effect{quiltPulledBack, Kind::Tap, indoors}},
                         {"bag_1", Effect{bagOpens, Kind::Tap, indoors}},
                         {"whoosh1_1", Effect{cardDrawnOut, Kind::Tap, indoors}},
                         {"matchbox_1", Effect{matchStruck, Kind::Action, indoors}},
                         {"burn_1", Effect{noteScorches, Kind::Action, indoors}}}};

} // namespace
