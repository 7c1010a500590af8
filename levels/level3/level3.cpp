// Level 3 as a whole, and the way into its package.
#include "levels/level3/level3.h"

#include "level_engine/game_container.h"
#include "level_engine/level.h"
#include "level_engine/views/step.h"

namespace level3 {
namespace {

constexpr std::string_view track = "MsoundBg1";

/// The goals of the two full-screen puzzles, on the pages of the hint box.
HintData withGoals(HintData hints) {
    hints.pageTexts.insert({{PairsGoalPage, "txt52"}, {BlocksGoalPage, "txt54"}});
    return hints;
}

LevelData levelData() {
    return {
        .soundSuffix = "_3",
        .scenes = {court(), hall(), gate()},
        .cutScenes = {intro()},
        .puzzles = {beastWall(), blockLock()},
        .items = items(),
        .hints = withGoals(hints()),
        .tasks = {.count = 2, .closingLabel = "cong"},
        // Two points a step up to ninety, then three.
        .progress = {.early = 2, .turningPoint = 90, .late = 3, .barFull = puzzle19 >= 2},
        // Only the court starts the one track; the hall and the garden leave it playing, and the intro is
        // silent but for its own sounds.
        .music = {.tracks = {{"main1", {track}}, {"main2", {track}}, {"main3", {track}}},
                  .keptOnEntry = {"main2", "main3"},
                  .fullVolume = {"main1", "main2", "main3", "zoom2"}},
        .interface = {.itemNameBox = true},
        // A new game sees the court first, and the intro over it.
        .onStart = {{puzzle35 < 1, goTo("zoom2")}},
    };
}

} // namespace

StepAction locked(int message) {
    return locked(always, message);
}

StepAction locked(Condition when, int message) {
    return [=](Step& step) {
        lockedSpot({.remarks = {{when, message}}, .hit = lockedPart(step), .sparkle = 1}).run(step);
    };
}

std::string_view lockedPart(const Step& step) {
    return step.clip.find("ss") ? "ss" : "hit";
}

} // namespace level3

void createLevel(level_engine::LevelHost& host, std::unique_ptr<level_engine::LevelContainer>& level) {
    level = level_engine::makeContainer(host, level3::levelData());
}
