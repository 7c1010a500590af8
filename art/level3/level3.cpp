// Level 3's timeline, put together from its views.
#include "art/level3/hint_pages.h"
#include "art/level3/items/items.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "art/level_kit/level.h"
#include "levels/level3/hint_targets.h"
#include "levels/level3/items.h"
#include "levels/level3/special_hints.h"

namespace level3::art {
using namespace level_kit;
namespace {

/// Keeps presses out while two tiles of the armoury's wall change places.
kit::Symbol cover() {
    kit::Symbol tp;
    // The touch area spans the whole stage, not just the wall, and no picture is added with it, so
    // the cover itself draws nothing.
    tp.add(kit::touchArea(kit::stage));
    return tp;
}

kit::Symbol root() {
    // Built first because `hintLayers` takes it below. The names main1 to main3 are written out
    // again in `.scenes`, so a scene renamed in one list must be renamed in the other.
    const HintTargets targets{
        .package = "VRN_3",
        .glows = glowTargets,
        .specialHints = {{CourtGlows, "main1", courtSlots},
                         {HallGlows, "main2", hallSlots},
                         {GateGlows, "main3", gateSlots}},
        .pointers = pointerTargets,
        .paths = pathTargets,
    };
    // `itemCount` is the highest item number, not the number of pictures: 5 and 8 count towards
    // the 26, though `items::icon` gives an empty node for them. `emptyFrame`, 35, lies beyond
    // them all.
    return levelRoot({
        .package = "VRN_3",
        .scenes = {"main1", "main2", "main3"},
        .cutScenes = {"zoom2"},
        .puzzles = {"zoom51", "zoom52"},
        .itemCloseUps = 4,
        .items = {.icon = items::icon, .count = items::itemCount, .emptyFrame = items::emptyFrame},
        .hints = hintLayers(targets, hintBox(hintPages())),
        .title = "title",
        .tasks = {"task1", "task2"},
        .messageFrames = 14,
        .messages = {"txt31", "txt32", "txt34", "txt35", "txt38", "txt39", "txt41", "txt42", "txt43",
                     "txt44"},
        .emblem = Seal,
        .overlays = {{"tp", cover()}},
    });
}

const kit::Export rootExport{"VRN_3", "LevelRoot", root};

} // namespace
} // namespace level3::art
