// Buttons, panels and pages: the sounds heard most often, so the shortest and softest.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

// Mixes short synthesised layers into the sounds of the controls and exports them under their
// names. Each layer in a mix gives its start in seconds, its level and its wave. The export table
// pairs the functions with a kind and a room, and two names share this one.
Wave button() {
    return mix({{0, 1, knock(620, .07)}, {0, .2, clink(1760, .05)}});
}

/// The button, answered by a lower knock.
Wave closing() {
    // The second knock starts before the first has died away, so the two are heard as one gesture.
    return mix({{0, .7, knock(560, .06)}, {.055, 1, knock(370, .09)}});
}

Wave toggle() {
    return latch(1500, .035);
}

Wave panelPopsUp() {
    // The whoosh swells until .11, exactly where the tone and knock come in, so it leads into the
    // pop.
    return mix({{0, .6, whoosh("panel", {{0, 450}, {.16, 1300}}, swell(.11, .2))},
                {.11, 1, sine({{0, 330}, {.06, 587}}, burst(.16))},
                {.11, .4, knock(440, .08)}});
}

Wave leaningCloser() {
    return whoosh("closer", {{0, 320}, {.25, 950}}, swell(.13, .34));
}

Wave mapTurns() {
    // The paper's loudness dips between two peaks, at .05 and .3, which gives two rustles.
    return mix({{0, .7, paper("map", {{0, 0}, {.05, .8}, {.14, .3}, {.3, 1}, {.42, 0}})},
                {0, 1, whoosh("map", {{0, 500}, {.2, 1100}, {.45, 600}}, swell(.2, .48))}});
}

const Export controls{"CL_UI",
                      {{"arrowsnd", Effect{button, Kind::Tap, closeBy}},
                       {"Marrowsnd", Effect{button, Kind::Tap, closeBy}},
                       {"Mclosebtn", Effect{closing, Kind::Tap, closeBy}},
                       {"fix", Effect{toggle, Kind::Tap, indoors}},
                       {"panelpop", Effect{panelPopsUp, Kind::Tap, closeBy}},
                       {"panel", Effect{leaningCloser, Kind::Tap, indoors}},
                       {"levelmove", Effect{mapTurns, Kind::Tap, closeBy}}}};

} // namespace
