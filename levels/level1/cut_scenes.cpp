// The night drive to the house, and what happens when the box comes home.
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// Plays the opening and closing films as views on the level timeline. Their stages start the clip,
// show the narration and finally jump to another frame: the intro to the study at "main1", the
// ending to "cong". The cues run alongside, tied to labels that the clip passes.
const View intro{
    .variable = puzzle27,
    .stages = {{rolls()},
               {narrates("text1", "t1")},
               {narrates("text2", "t2")},
               {theEnd(), runs(goTo("main1"))}},
    .cues = {{"t1", "car"},
             {"ss5", "walksound"},
             {"t2", "wood"},
             {"t3", "walksound"},
             {"t4", "wood"},
             {"t5", "slide"},
             {"ss9", "boxsound"},
             {"t6", "slide"},
             {"t7", "slide"},
             {"t8", "car"}},
};

// The level counts as ended once puzzle28 is 1, so the first stage of this view is enough for
// that.
const View ending{
    .variable = puzzle28,
    .stages = {{rolls()}, {theEnd(), runs(goTo("cong"))}},
    .cues = {{"t1", "car"},
             {"ss6", "walksound"},
             {"t2", "wood"},
             {"t3", "walksound"},
             {"t4", "boxdrop"},
             {"t5", "portal"},
             {.at = "t6", .sound = "baby", .stopsMusic = true},
             {"ss8", "catsound"}},
};

} // namespace

std::vector<CutScene> cutScenes() {
    return {{"zoom1", {"cutsc", intro}}, {"zoom2", {"cutsc1", ending}}};
}

} // namespace level1
