// What level 1's hints point at. The rules choose among these frames, and the art places them.
#pragma once

#include "level_engine/hints/hint_frame.h"

namespace level1 {

/// The frames of the scene glows.
enum Glow {
    // The values are frame numbers in the art and count up from here, so a name inserted in the
    // middle shifts those after it.
    CaneStandGlow = 1,
    EaselGlow,
    MouseGlow,
    HearthGlow,
    CupboardGlow,
    CandlestickGlow,
    DrawerGlow,
    BookcaseGlow,
    PadlockGlow,
    BedsideGlow,
    WindowSeatGlow,
    QuiltGlow,
    // From here the frames no longer match the numbers of the spots: this is frame 13 but lies on
    // "mov15", while MirrorGlow is 14 on "mov13" and ChestGlow 15 on "mov14".
    WardrobeGlow,
    MirrorGlow,
    ChestGlow,
    CabinetGlow,
    BoxesGlow,
    ClockGlow,
    BureauGlow,
    // The safe has two glows on the same spot, "mov20". The lumber room's hints use KeypadGlow
    // while puzzle20 is below 2 and this one from then until it reaches 5.
    SafeGlow,
    KeypadGlow,
    // These last three, 23 to 25, belong to a whole room instead of one spot. They have no entry
    // in glowTargets; the bedroom and the lumber room pass theirs on as the scene's special hint.
    StudyGlows = 23,
    BedroomGlows,
    LumberRoomGlows,
};

/// What each glow lies on. The frames come from `Glow`, each once, in any order.
inline constexpr level_engine::GlowTarget glowTargets[] = {
    {CaneStandGlow, "main1", "mov1"}, {EaselGlow, "main1", "mov5"},       {MouseGlow, "main1", "mov7"},
    {HearthGlow, "main1", "mov2"},    {CupboardGlow, "main1", "mov3"},    {CandlestickGlow, "main1", "mov8"},
    {DrawerGlow, "main1", "mov4"},    {BookcaseGlow, "main1", "mov6"},    {PadlockGlow, "main1", "mov9"},
    {BedsideGlow, "main2", "mov10"},  {WindowSeatGlow, "main2", "mov11"}, {QuiltGlow, "main2", "mov12"},
    {WardrobeGlow, "main2", "mov15"}, {MirrorGlow, "main2", "mov13"},     {ChestGlow, "main2", "mov14"},
    {CabinetGlow, "main2", "mov16"},  {BoxesGlow, "main3", "mov17"},      {ClockGlow, "main3", "mov18"},
    {BureauGlow, "main3", "mov19"},   {SafeGlow, "main3", "mov20"},       {KeypadGlow, "main3", "mov20"},
};
// A frame entered twice stops the build.
static_assert(level_engine::eachFrameOnce(glowTargets));

/// What the free pointer can show.
inline constexpr level_engine::HintTarget pointerTargets[] = {
    {1, "a1.obj1"},
    {2, "a2.mc2@a2.obj2"},
    {3, "a3.mc3@a2.obj3"},
    {4, "a3.mc3@a2.obj3a"},
    {5, "a4.mc4@a2.obj4"},
    {6, "a5.obj5"},
    {7, "a6.mc6@a1"},
    {8, "a6.mc6@a5.zoom51"},
    {9, "a6.mc6@a6.obj6"},
    {10, "a7.obj7"},
    {80, "main1.main2"},
    {83, "main1.main3"},

    {11, "a10.obj10"},
    {12, "a11.obj11"},
    {{13, 1}, "a12.mc12@a1"},
    {{13, 2}, "a12.mc12@a2.obj12"},
    {{14, 1}, "a13.mc13@a1"},
    {{14, 2}, "a13.mc13@a2.t1"},
    {15, "a14.mc14@a1"},
    {92, "a14.mc14@a2.lock1"},
    {{16, 1}, "a14.mc14@a3.obj14"},
    {{16, 2}, "a14.mc14@a3.obj14a"},
    {17, "a15.mc15@a1"},
    {57, "a15.mc15@a2.obj15"},
    {18, "a16.mc16@a1"},
    {19, "a16.mc16@a3.obj16"},
    {81, "main2.main1"},

    {20, "a17.obj17"},
    {21, "a17.obj17a"},
    {22, "a17.obj17b"},
    {23, "a17.obj17c"},
    {{24, 1}, "a18.mc18@a1"},
    {{24, 2}, "a18.mc18@a2"},
    {25, "a18.mc18@a4.obj18"},
    {{26, 1}, "a19.mc19@a2"},
    {{26, 2}, "a19.mc19@a3.obj19"},
    {35, "a20.mc20@a1"},
    {{28, 1}, "a20.mc20@a3"},
    {{28, 2}, "a20.mc20@a4.zoom52"},
    {29, "a20.mc20@a5.obj20"},
    {84, "main3.main1"},

    {30, "iner1@a1"},
    {31, "iner2@a1"},
    {32, "iner2@a4.iobj2"},
    {33, "iner3@a1"},
    {34, "iner4@a1"},
    {91, "iner4@a2.lock1"},
    {48, "iner4@a3.iobj4"},
    {36, "iner5@a1"},
    {37, "iner5@a2.iobj5"},
    {38, "iner6@a1"},
    {39, "iner6@a2"},
    {40, "iner7@a1"},
    {90, "closeBtn"},
};
static_assert(level_engine::eachFrameOnce(pointerTargets));

/// Where a hand can drag an item to.
inline constexpr level_engine::HintTarget pathTargets[] = {
    {{11, 1}, "a2.mc2@a1.spark"},    {{11, 2}, "iner2@a2.spark"},
    {12, "a3.mc3@a1.spark"},         {13, "a4.mc4@a1.spark"},
    {{14, 1}, "a6.mc6@a2.gap1"},     {{14, 2}, "a6.mc6@a2.gap2"},
    {{14, 3}, "a6.mc6@a2.gap3"},     {25, "a6.mc6@a4.t1"},
    {{15, 1}, "a8.mc8@a1.spark"},    {{15, 2}, "a8.mc8@a2.spark"},
    {{15, 3}, "a8.mc8@a3.spark"},    {16, "a9.mc9@a1.spark"},
    {17, "a19.mc19@a1.spark"},       {{19, 1}, "main3.box@a1.spark"},
    {{19, 2}, "main3.box@a2.spark"}, {{19, 3}, "main3.box@a3.spark"},
    {{19, 4}, "main3.box@a4.spark"},
};
// Frames must be unique within this table only. Frame 12, for example, is the casket on the window
// seat for the pointer and the lock of "a3" here.
static_assert(level_engine::eachFrameOnce(pathTargets));

/// The pages of the hint box.
enum Page {
    // The first seven pages run from 1 to 7, and the keys that the hint rules pass with them
    // follow suit: page 1 goes with 801 and page 7 with 807.
    BookcasePage = 1,
    ChestPage,
    CabinetPage,
    ClockPage,
    KeypadPage,
    PuzzleBoxPage,
    CasketPage,
    // The full-screen puzzles have two pages each, first the goal and then the hint: 11 and 12 for
    // the toggles, 13 and 14 for the lamps.
    ToggleGoalPage = 11,
    ToggleHintPage,
    LampGoalPage,
    LampHintPage,
};

} // namespace level1
