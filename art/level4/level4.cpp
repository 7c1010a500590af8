// Level 4's timeline, put together from its views.
#include "art/level4/hint_pages.h"
#include "art/level4/items/items.h"
#include "art/level4/story/ending.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "art/level_kit/level.h"
#include "levels/level4/hint_targets.h"
#include "levels/level4/items.h"
#include "levels/level4/special_hints.h"

namespace level4::art {
using namespace level_kit;
namespace {

// Assembles the level's root symbol from parts drawn elsewhere. The root builder first gathers the
// hint targets, then hands them, the item art and the names of scenes, views and puzzles to
// levelRoot. Parts are tied together by name within one package, so a name here has to match its
// export.
ItemArt itemArt() {
    ItemArt art{.icon = [](int item) { return items::icon(item); },
                .count = items::itemCount,
                .emptyFrame = items::emptyFrame};
    art.stacked = {Gem, Counterweight};
    return art;
}

kit::Symbol root() {
    // Built first because hintLayers below takes it; its four scene names repeat those in the
    // scenes list, so change both together.
    const HintTargets targets{
        .package = "VRN_4",
        .glows = glowTargets,
        .specialHints = {{HallGlows, "main1", hallSlots},
                         {StoreGlows, "main2", storeSlots},
                         {LaboratoryGlows, "main3", laboratorySlots},
                         {VaultGlows, "main4", vaultSlots}},
        .pointers = pointerTargets,
        .paths = pathTargets,
    };
    // The puzzle names zoom51, zoom52 and zoom53 are the exports of the lure board, glass door and
    // mosaic lid. The story runs 1 to 3 and 4 to 12 cover all twelve pages without gap or overlap;
    // page 4, say, looks up "story4".
    return levelRoot({
        .package = "VRN_4",
        .scenes = {"main1", "main2", "main3", "main4"},
        .views = {"zoom1"},
        .puzzles = {"zoom51", "zoom52", "zoom53"},
        .itemCloseUps = 17,
        .items = itemArt(),
        .hints = hintLayers(targets, hintPages()),
        .title = "title",
        .tasks = {"task1", "task2", "task3"},
        .messageFrames = 18,
        .messages = {"txt30", "txt32", "txt33", "txt34", "txt35", "txt37", "txt38", "txt40", "txt41", "txt42",
                     "txt43", "txt44", "txt45", "txt46", "txt47"},
        .emblem = Orb,
        .endPainting = story::endingPainting(),
        .storyPages = 12,
        .storyRuns = {{1, 3}, {4, 12}},
        .storyPicture = [](int page) { return kit::exported("VRN_4", "story" + std::to_string(page)); },
    });
}

const kit::Export rootExport{"VRN_4", "LevelRoot", root};

} // namespace
} // namespace level4::art
