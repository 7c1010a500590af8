// Level 1's timeline, put together from its views and its hints.
#include "art/level1/clues.h"
#include "art/level1/props.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "levels/level1/hint_targets.h"

namespace level1::art {
using namespace level_kit;
namespace {

kit::Symbol hintPages() {
    return hintBox({
        {BookcasePage, "arrangeLikeThis", bookcaseClue()},
        {ChestPage, "setLikeThis", wheelsClue()},
        {CabinetPage, "arrangeLikeThis", gridClue()},
        {ClockPage, "setLikeThis", dialsClue()},
        {KeypadPage, "enterThisCode", keypadClue()},
        {PuzzleBoxPage, "arrangeLikeThis", ringClue()},
        {CasketPage, "setLikeThis", casketClue()},
        {ToggleGoalPage, "txt52"},
        {ToggleHintPage, "txt53"},
        {LampGoalPage, "txt54"},
        {LampHintPage, "txt55"},
    });
}

/// Lets the level bake and run while some of its views are still being drawn.
void standInForMissingViews() {
    const auto standIn = [](const std::string& label, const kit::Symbol& view) {
        if (!kit::isExported("VRN_1", label))
            kit::Export("VRN_1", label, [view] { return view; });
    };
    kit::Symbol film(30), intro, ending;
    int frame = 1;
    for (const char* label :
         {"a1", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "ss5", "ss6", "ss8", "ss9", "a2", "a3", "a4"})
        film.label(label, frame++);
    film.add("t1", kit::touchArea({100, 100, 100, 100}));
    film.add("t2", kit::touchArea({300, 100, 100, 100}));
    intro.add("cutsc", film);
    ending.add("cutsc1", film);
    standIn("zoom1", intro);
    standIn("zoom2", ending);
    for (const char* label : {"main1", "main3", "zoom51", "zoom52", "a1", "a2", "a3", "a4", "a5", "a6", "a7",
                              "a8", "a9", "a17", "a18", "a19", "a20"})
        standIn(label, kit::Symbol());
}

kit::Symbol root() {
    const HintTargets targets{
        .package = "VRN_1",
        .glows = glowTargets,
        .specialHints = {{StudyGlows, "main1", 1, 9},
                         {BedroomGlows, "main2", 10, 16},
                         {LumberRoomGlows, "main3", 17, 20}},
        .pointers = pointerTargets,
        .paths = pathTargets,
    };
    const HintLayers hints = hintLayers(targets, hintPages());
    standInForMissingViews();
    return levelRoot({
        .package = "VRN_1",
        .scenes = {"main1", "main2", "main3"},
        .cutScenes = {"zoom1", "zoom2"},
        .puzzles = {"zoom51", "zoom52"},
        .closeUps = 20,
        .itemCloseUps = 7,
        .items = {.icon = [](int item) { return icon(Item(item)); }, .count = AntiqueBox},
        .hints = hints,
        .title = "title",
        .tasks = {"task1", "task2"},
        .messages = {"txt32", "txt33", "txt34", "txt35", "txt36", "txt37", "txt38", "txt39", "txt42"},
        .emblem = AntiqueBox,
    });
}

const kit::Export rootExport{"VRN_1", "LevelRoot", root};

} // namespace
} // namespace level1::art
