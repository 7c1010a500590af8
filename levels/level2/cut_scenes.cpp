// The drive up to the works, and the water running down the valley at the end.
#include "level_engine/level.h"
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View intro{
    .variable = puzzle48,
    .stages = {{rolls()}, {theEnd(), runs(goTo("main1"))}},
    .cues = {atFrame(2, "car")},
};

/// The continue button leads to the congratulation.
void continuesToEnd(Step& step) {
    step.onFinished = [&level = step.level] { goTo("cong")(level); };
}

const View ending{
    .variable = puzzle49,
    .stages = {{rolls()}, {narrates("text1", "t2"), continuesToEnd}},
    .cues = {{"t1", "waterr"}},
};

} // namespace

std::vector<CutScene> cutScenes() {
    return {{"zoom2", {"cutsc", intro}}, {"zoom3", {"cutsc1", ending}}};
}

} // namespace level2
