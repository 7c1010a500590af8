// The numbers by which level 1's hint rules and its hint art know each other.
#pragma once

#include "level_engine/hints/hint_frame.h"

namespace level1 {

/// The frames of the scene glows.
enum Glow {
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
    WardrobeGlow,
    MirrorGlow,
    ChestGlow,
    CabinetGlow,
    BoxesGlow,
    DialsGlow,
    CopperLockGlow,
    SafeGlow,
    KeypadGlow,
    StudyGlows = 23,
    BedroomGlows,
    LumberRoomGlows,
};

/// In the order of `Glow`.
inline constexpr level_engine::GlowTarget glowTargets[] = {
    {"main1", "mov1"},  {"main1", "mov5"},  {"main1", "mov7"},  {"main1", "mov2"},  {"main1", "mov3"},
    {"main1", "mov8"},  {"main1", "mov4"},  {"main1", "mov6"},  {"main1", "mov9"},  {"main2", "mov10"},
    {"main2", "mov11"}, {"main2", "mov12"}, {"main2", "mov15"}, {"main2", "mov13"}, {"main2", "mov14"},
    {"main2", "mov16"}, {"main3", "mov17"}, {"main3", "mov18"}, {"main3", "mov19"}, {"main3", "mov20"},
    {"main3", "mov20"},
};

/// The pages of the hint box.
enum Page {
    BookcasePage = 1,
    ChestPage,
    CabinetPage,
    DialsPage,
    KeypadPage,
    PuzzleBoxPage,
    CasketPage,
    ToggleGoalPage = 11,
    ToggleHintPage,
    LampGoalPage,
    LampHintPage,
};

} // namespace level1
