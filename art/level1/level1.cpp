// Level 1's timeline, put together from its views, and where each of its hints points.
#include "art/level1/clues.h"
#include "art/level1/props.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/hint_frames.h"
#include "levels/level1/hint_targets.h"

namespace level1::art {
using namespace level_kit;
namespace {

const std::vector<HintTarget> pointers{
    {1, "a1", "obj1"},
    {2, "a2", "mc2@a2.obj2"},
    {3, "a3", "mc3@a2.obj3"},
    {4, "a3", "mc3@a2.obj3a"},
    {5, "a4", "mc4@a2.obj4"},
    {6, "a5", "obj5"},
    {7, "a6", "mc6@a1"},
    {8, "a6", "mc6@a5.zoom51"},
    {9, "a6", "mc6@a6.obj6"},
    {10, "a7", "obj7"},
    {80, "main1", "main2"},
    {83, "main1", "main3"},

    {11, "a10", "obj10"},
    {12, "a11", "obj11"},
    {{13, 1}, "a12", "mc12@a1"},
    {{13, 2}, "a12", "mc12@a2.obj12"},
    {{14, 1}, "a13", "mc13@a1"},
    {{14, 2}, "a13", "mc13@a2.t1"},
    {15, "a14", "mc14@a1"},
    {92, "a14", "mc14@a2.lock1"},
    {{16, 1}, "a14", "mc14@a3.obj14"},
    {{16, 2}, "a14", "mc14@a3.obj14a"},
    {17, "a15", "mc15@a1"},
    {57, "a15", "mc15@a2.obj15"},
    {18, "a16", "mc16@a1"},
    {19, "a16", "mc16@a3.obj16"},
    {81, "main2", "main1"},

    {20, "a17", "obj17"},
    {21, "a17", "obj17a"},
    {22, "a17", "obj17b"},
    {23, "a17", "obj17c"},
    {{24, 1}, "a18", "mc18@a1"},
    {{24, 2}, "a18", "mc18@a2"},
    {25, "a18", "mc18@a4.obj18"},
    {{26, 1}, "a19", "mc19@a2"},
    {{26, 2}, "a19", "mc19@a3.obj19"},
    {35, "a20", "mc20@a1"},
    {{28, 1}, "a20", "mc20@a3"},
    {{28, 2}, "a20", "mc20@a4.zoom52"},
    {29, "a20", "mc20@a5.obj20"},
    {84, "main3", "main1"},

    {30, "iner1", "@a1"},
    {31, "iner2", "@a1"},
    {32, "iner2", "@a4.iobj2"},
    {33, "iner3", "@a1"},
    {34, "iner4", "@a1"},
    {91, "iner4", "@a2.lock1"},
    {48, "iner4", "@a3.iobj4"},
    {36, "iner5", "@a1"},
    {37, "iner5", "@a2.iobj5"},
    {38, "iner6", "@a1"},
    {39, "iner6", "@a2"},
    {40, "iner7", "@a1"},
    {90},
};

const std::vector<HintTarget> paths{
    {{11, 1}, "a2", "mc2@a1.spark"},
    {{11, 2}, "iner2", "@a2.spark"},
    {12, "a3", "mc3@a1.spark"},
    {13, "a4", "mc4@a1.spark"},
    {14, "a6", "mc6@a2.tt"},
    {25, "a6", "mc6@a4.t1"},
    {{15, 1}, "a8", "mc8@a1.spark"},
    {{15, 2}, "a8", "mc8@a2.spark"},
    {{15, 3}, "a8", "mc8@a3.spark"},
    {16, "a9", "mc9@a1.spark"},
    {17, "a19", "mc19@a1.spark"},
    {{19, 1}, "main3", "box@a1.spark"},
    {{19, 2}, "main3", "box@a2.spark"},
    {{19, 3}, "main3", "box@a3.spark"},
    {{19, 4}, "main3", "box@a4.spark"},
};

kit::Symbol hintPages() {
    return hintBox({
        {BookcasePage, "arrangeLikeThis", bookcaseClue()},
        {ChestPage, "setLikeThis", wheelsClue()},
        {CabinetPage, "arrangeLikeThis", gridClue()},
        {DialsPage, "setLikeThis", dialsClue()},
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
        .pointers = pointers,
        .paths = paths,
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
