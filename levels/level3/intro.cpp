// The intro: a touch of the wayside stone on a mountain road, and Mira wakes in the fallen court. It has no
// skip, and one left before its end plays again from the start.
#include "level_engine/level.h"
#include "levels/level3/level3.h"

namespace level3 {
namespace {

/// Plays the film from its first frame. Only its end counts it as seen.
StepAction film() {
    return [](Step& step) {
        Level& level = step.level;
        step.scope.onFrame(step.clip, "l1", [&level] { level.sounds.playsoundChar("text1", {}); });
        step.scope.onFrame(step.clip, "s1", [&level] { level.sounds.stopSound(); });
        step.playThrough();
    };
}

const View introFilm{
    .variable = puzzle35,
    .stages = {{film()}, {runs(store(puzzle35, 1)), runs(goTo("main1"))}},
    .cues = {{"p1", "magic"}},
};

} // namespace

CutScene intro() {
    return {"zoom2", {"zm1", introFilm}};
}

} // namespace level3
