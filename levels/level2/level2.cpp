// Level 2 as a whole, and the way into its package.
#include "levels/level2/level2.h"
#include "levels/level2/puzzles.h"

#include "level_engine/game_container.h"

namespace level2 {
namespace {

/// Where the music plays out loud while no close-up is open: the rooms, the piece view and the intro.
constexpr std::string_view loud[] = {"main1", "main2", "main3", "main4", "main5", "main6", "zoom1", "zoom2"};

LevelData levelData() {
    return {
        .soundSuffix = "_2",
        .scenes = {forecourt(), office(), court(), workshop(), lampRoom(), store()},
        .cutScenes = cutScenes(),
        .puzzles = {ring(), tileBoard()},
        .views = {pieceView()},
        .items = items(),
        .hints = withPuzzleHints(hints()),
        .tasks = {.count = 3, .closingLabel = "zoom3"},
        // Sixty-five steps at one point, then two points a step.
        .progress = {.early = 1, .turningPoint = 65, .late = 2, .barFull = puzzle34 >= 1},
        // The store is silent. The views above the rooms keep the music of the room they were entered from.
        .music = {.tracks = {{"main1", {"MsoundBg2"}},
                             {"main2", {"MsoundBg2"}},
                             {"main3", {"MsoundBg2"}},
                             {"main4", {"MsoundBg2"}},
                             {"main5", {"MsoundBg2"}}},
                  .keptOnEntry = {"zoom1", "zoom2", "zoom3", "zoom51", "zoom52"},
                  .fullVolume = {std::begin(loud), std::end(loud)}},
        .interface = {.messageTexts = {{RelayClicked, 36}}},
        .ended = puzzle49 >= 1,
        .rightToLeftMessagesStay = true,
    };
}

} // namespace
} // namespace level2

void createLevel(level_engine::LevelHost& host, std::unique_ptr<level_engine::LevelContainer>& level) {
    level = level_engine::makeContainer(host, level2::levelData());
}
