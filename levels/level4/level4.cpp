// Level 4 as a whole, and the way into its package.
#include "levels/level4/level4.h"
#include "levels/level4/story.h"

#include "level_engine/game_container.h"
#include "level_engine/views/step.h"

namespace level4 {
namespace {

LevelData levelData() {
    return {
        .soundSuffix = "_4",
        .scenes = leadingToTheEnding({withOpening(hall()), store(), laboratory(), vault()}),
        .cutScenes = cutScenes(),
        .puzzles = {lureBoard(), glassDoor(), mosaic()},
        .views = views(),
        .items = items(),
        .hints = withPuzzlePages(hints()),
        .tasks = {.count = 3},
        // One point a step; the bar is never forced full.
        .progress = {},
        // A track for each room. The ending keeps the vault's, turned down under its pages.
        .music = {.tracks = {{"main1", {"MsoundBg1"}},
                             {"main2", {"MsoundBg1a"}},
                             {"main3", {"MsoundBg1b"}},
                             {"main4", {"MsoundBg1c"}}},
                  .keptOnEntry = {endingLabel},
                  .fullVolume = {"main1", "main2", "main3", "main4"}},
        .story = story(),
        .interface = {.messageTexts = {{StoneBird, 30}}},
        .ended = endingRead(),
        .onStart = resumedEnding(),
    };
}

} // namespace

StepAction locked(int message) {
    return locked(always, message);
}

StepAction locked(Condition when, int message) {
    return [=](Step& step) {
        lockedSpot({.remarks = {{when, message}}, .hit = "hit", .sparkle = 1}).run(step);
    };
}

} // namespace level4

void createLevel(level_engine::LevelHost& host, std::unique_ptr<level_engine::LevelContainer>& level) {
    level = level_engine::makeContainer(host, level4::levelData());
}
