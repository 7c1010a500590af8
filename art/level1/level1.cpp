// Level 1's timeline, put together from its views and its hints.
#include "art/level1/clues.h"
#include "art/level1/paintings.h"
#include "art/level1/props.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "levels/level1/hint_targets.h"

namespace level1::art {
using namespace level_kit;
namespace {

kit::Symbol hintPages() {
    // The last four pages have a text and no clue picture. dialsClue() is also what the wallet's
    // card shows, so a change to it alters both the hint and the close-up.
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

kit::Symbol root() {
    const HintTargets targets{
        .package = "VRN_1",
        .glows = glowTargets,
        .specialHints = {{StudyGlows, "main1"}, {BedroomGlows, "main2"}, {LumberRoomGlows, "main3"}},
        .pointers = pointerTargets,
        .paths = pathTargets,
    };
    // The number of items is the value of AntiqueBox, so its place in Item matters; the count of
    // close-ups is separate and must be kept up by hand. The end painting is moved before it is
    // enlarged: its point (592, 300) lands on the stage's centre, and a point 100 to the right of
    // that lands 210 to the right.
    return levelRoot({
        .package = "VRN_1",
        .scenes = {"main1", "main2", "main3"},
        .cutScenes = {"zoom1", "zoom2"},
        .puzzles = {"zoom51", "zoom52"},
        .itemCloseUps = 7,
        .items = {.icon = [](int item) { return icon(Item(item)); }, .count = AntiqueBox},
        .hints = hintLayers(targets, hintPages()),
        .title = "title",
        .tasks = {"task1", "task2"},
        .messages = {"txt32", "txt33", "txt34", "txt35", "txt36", "txt37", "txt38", "txt39", "txt42"},
        .emblem = AntiqueBox,
        .startPainting = studyPainting(),
        // Enlarged until the lantern and the clock hang on either side of the panel.
        .endPainting = lumberRoomPainting(true).at(-592, -300).scaled(2.1).at(kit::stage.centre()),
    });
}

const kit::Export rootExport{"VRN_1", "LevelRoot", root};

} // namespace
} // namespace level1::art
