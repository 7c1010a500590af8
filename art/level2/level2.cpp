// Level 2's timeline, put together from its views.
#include "art/level2/hint_pages.h"
#include "art/level2/items/items.h"
#include "art/level2/puzzles/hint_pages.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "art/level_kit/level.h"
#include "levels/level2/hint_targets.h"
#include "levels/level2/items.h"
#include "levels/level2/special_hints.h"

namespace level2::art {
using namespace level_kit;
namespace {

/// The locks' clues, then the full-screen puzzles' goals and hints.
std::vector<HintPage> hintPages() {
    // The clue pages form the start of the list, so the puzzle pages can only land behind them,
    // and hintBox() is handed the pages in this order.
    std::vector<HintPage> pages = cluePages();
    // The inserter grows the vector as it copies; writing through pages.begin() instead would
    // overwrite the clue pages.
    std::ranges::copy(puzzles::puzzleHintPages(), std::back_inserter(pages));
    return pages;
}

// Builds the hint targets first, because hintLayers() needs them inside the description given to
// levelRoot(). The package name stands in both structures and again in the export below, so a
// change must reach all three.
kit::Symbol root() {
    // Each glow group is paired with a scene by its name, and these names must match the spelling
    // in .scenes below. Only main6 carries a third value, its slots.
    const HintTargets targets{
        .package = "VRN_2",
        .glows = glowTargets,
        .specialHints = {{ForecourtGlows, "main1"},
                         {OfficeGlows, "main2"},
                         {CourtGlows, "main3"},
                         {WorkshopGlows, "main4"},
                         {LampRoomGlows, "main5"},
                         {StoreGlows, "main6", storeSlots}},
        .pointers = pointerTargets,
        .paths = pathTargets,
    };
    return levelRoot({
        .package = "VRN_2",
        .scenes = {"main1", "main2", "main3", "main4", "main5", "main6"},
        .cutScenes = {"zoom2", "zoom3"},
        .views = {"zoom1"},
        .puzzles = {"zoom51", "zoom52"},
        .itemCloseUps = 5,
        .items = {.icon = items::icon, .count = items::itemCount, .emptyFrame = 39},
        .hints = hintLayers(targets, hintBox(hintPages())),
        .title = "title",
        .tasks = {"task1", "task2", "task3"},
        .messageFrames = 22,
        .messages = {"txt31", "txt32", "txt33", "txt34", "txt35", "txt36", "txt37",
                     "txt38", "txt39", "txt40", "txt41", "txt42", "txt43", "txt44",
                     "txt45", "txt46", "txt47", "txt48", "txt49", "txt50", "txt51"},
        .emblem = LockingPin,
    });
}

// Passes the function root itself, not the node it returns.
const kit::Export rootExport{"VRN_2", "LevelRoot", root};

} // namespace
} // namespace level2::art
