// Level 4 as a whole, and the way into its package.
#include "levels/level4/level4.h"

#include "level_engine/game_container.h"
#include "level_engine/views/step.h"

namespace level4 {
namespace {

LevelData levelData() {
    return {
        .soundSuffix = "_4",
        .scenes = {hall(), store(), laboratory(), vault()},
        .cutScenes = cutScenes(),
        .puzzles = {lureBoard(), glassDoor(), mosaic()},
        .items = items(),
        .hints = withPuzzlePages(hints()),
        .tasks = {.count = 3},
        // One point a step; the bar is never forced full.
        .progress = {},
        .music = {.tracks = {{"main1", {"MsoundBg1"}},
                             {"main2", {"MsoundBg1a"}},
                             {"main3", {"MsoundBg1b"}},
                             {"main4", {"MsoundBg1c"}}},
                  .fullVolume = {"main1", "main2", "main3", "main4"}},
        .story = story(),
        .interface = {.messageTexts = {{StoneBird, 30}}},
    };
}

} // namespace

StepAction locked(int message) {
    return locked(always, message);
}

StepAction locked(Condition when, int message) {
    return [=](Step& step) { lockedSpot({.remarks = {{when, message}}, .hit = "hit", .sparkle = 1}).run(step); };
}

} // namespace level4

void createLevel(level_engine::LevelHost& host, std::unique_ptr<level_engine::LevelContainer>& level) {
    level = level_engine::makeContainer(host, level4::levelData());
}
