// Level 1 as a whole, and the way into its package.
#include "levels/level1/level1.h"

#include "level_engine/game_container.h"

namespace level1 {
namespace {

// Gathers the rooms, films, puzzles, items and hints into one LevelData, from which createLevel
// makes the container and hands it to the caller through its reference. The parts come from
// functions, so they are built when the level is created. Progress earns 2 points a step up to 80
// and 1 after that: 40 steps and then 20 give the 100.
LevelData levelData() {
    return {
        .soundSuffix = "_1",
        .scenes = {study(), bedroom(), lumberRoom()},
        .cutScenes = cutScenes(),
        .puzzles = {toggleLock(), lampDial()},
        .items = items(),
        .hints = hints(),
        .tasks = {.count = 2, .closingLabel = "zoom2"},
        // Sixty steps make a hundred points.
        .progress = {.early = 2, .turningPoint = 80, .late = 1, .barFull = puzzle20 >= 5},
        .music = {.tracks = {{"main1", {"MsoundBg1"}},
                             {"main2", {"MsoundBg1"}},
                             {"main3", {"MsoundBg1"}},
                             {"zoom1", {"MsoundBg1b", .5}},
                             {"zoom2", {"MsoundBg1d", .5}}},
                  .fullVolume = {"main1", "main2", "main3", "zoom1", "zoom2"}},
        .ended = puzzle28 >= 1,
        .rightToLeftMessagesStay = true,
    };
}

} // namespace
} // namespace level1

void createLevel(level_engine::LevelHost& host, std::unique_ptr<level_engine::LevelContainer>& level) {
    level = level_engine::makeContainer(host, level1::levelData());
}
