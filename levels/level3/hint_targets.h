// What level 3's hints point at. The rules choose among these frames, and the art places them.
#pragma once

#include "level_engine/hints/hint_frame.h"

namespace level3 {

/// The frames of the scene glows: one on the hotspot of each close-up, by its number, and one on the wall of
/// beasts, which opens from the stone door and has no hotspot.
enum Glow {
    PoleGlow = 1,
    RiverStoneGlow,
    BonesGlow,
    ColumnDrumGlow,
    BasinGlow,
    NicheGlow,
    VineGlow,
    SpadeBladeGlow,
    TabletGlow,
    AltarGlow,
    ThornBushGlow,
    WarriorGlow,
    HuntressGlow,
    CasketNicheGlow,
    DoorRingGlow,
    BranchGlow,
    BuriedBoxGlow,
    ArmouryGlow,
    GateSocketGlow,
    BeastWallGlow,
};

/// What each glow lies on.
inline constexpr level_engine::GlowTarget glowTargets[] = {
    {PoleGlow, "main1", "mov1"},        {RiverStoneGlow, "main1", "mov2"},
    {BonesGlow, "main1", "mov3"},       {ColumnDrumGlow, "main1", "mov4"},
    {BasinGlow, "main1", "mov5"},       {NicheGlow, "main1", "mov6"},
    {VineGlow, "main2", "mov7"},        {SpadeBladeGlow, "main2", "mov8"},
    {TabletGlow, "main2", "mov9"},      {AltarGlow, "main2", "mov10"},
    {ThornBushGlow, "main2", "mov11"},  {WarriorGlow, "main2", "mov12"},
    {HuntressGlow, "main2", "mov13"},   {CasketNicheGlow, "main2", "mov14"},
    {DoorRingGlow, "main3", "mov15"},   {BranchGlow, "main3", "mov16"},
    {BuriedBoxGlow, "main3", "mov17"},  {ArmouryGlow, "main3", "mov18"},
    {GateSocketGlow, "main3", "mov19"}, {BeastWallGlow, "main2", "mc14@a2.zoom51"},
};
static_assert(level_engine::eachFrameOnce(glowTargets));

/// What the free pointer can show.
inline constexpr level_engine::HintTarget pointerTargets[] = {
    {1, "iner1@a3.obj26"},
    {2, "a1.obj1"},
    {3, "a2.obj2"},
    {4, "a3.mc3@a2.obj3"},
    {5, "a4.mc4@a2.obj4"},
    {6, "a5.mc5@a2.obj6"},
    {7, "a6.mc6@a2.obj7"},
    {8, "a7.obj9"},
    {9, "a8.obj10"},
    {10, "a9.obj11"},
    {11, "a10.mc10@a1"},
    {12, "a10.mc10@a2.obj12"},
    {13, "a11.mc11@a2.obj13"},
    {14, "iner3@a3.obj18"},
    {15, "iner4@a1"},
    {16, "a15.obj15"},
    {17, "a16.obj16"},
    {18, "a17.mc17@a2"},
    {19, "a17.mc17@a5.obj17"},
    {20, "a18.mc18@a3"},
    {21, "a18.mc18@a5.obj19"},
    {22, "a18.mc18@a5.obj20"},
    {23, "a18.mc18@a5.obj21"},
    {24, "a18.mc18@a5.obj22"},
    {25, "a18.mc18@a5.obj23"},
    {26, "a18.mc18@a5.obj24"},
    {40, "a19.mc19@a2.zoom52"},
    {75, "a14.mc14@a2.obj14"},
    {76, "iner4@a2.obj25"},
    {81, "main2.main1"},
    {83, "main1.main3"},
    {84, "main1.main2"},
    {90, "closeBtn"},
};
static_assert(level_engine::eachFrameOnce(pointerTargets));

/// The one drag path runs from the item's cell to whatever takes it in the open view, a step for each.
inline constexpr int dragPath = 20;
inline constexpr level_engine::HintTarget pathTargets[] = {
    {{dragPath, 1}, "a3.mc3@a1.spark"},    {{dragPath, 2}, "a4.mc4@a1.spark"},
    {{dragPath, 3}, "a5.mc5@a1.spark"},    {{dragPath, 4}, "a6.mc6@a1.spark"},
    {{dragPath, 5}, "a11.mc11@a1.spark"},  {{dragPath, 6}, "a12.mc12@a1.q1"},
    {{dragPath, 7}, "a12.mc12@a1.q2"},     {{dragPath, 8}, "a12.mc12@a1.q3"},
    {{dragPath, 9}, "a13.mc13@a1.s1"},     {{dragPath, 10}, "a13.mc13@a1.s2"},
    {{dragPath, 11}, "a13.mc13@a1.s3"},    {{dragPath, 12}, "a17.mc17@a1.spark"},
    {{dragPath, 13}, "a17.mc17@a3.spark"}, {{dragPath, 14}, "a18.mc18@a1.spark"},
    {{dragPath, 15}, "a18.mc18@a2.spark"}, {{dragPath, 16}, "a19.mc19@a1.spark"},
    {{dragPath, 17}, "iner1@a1.spark"},    {{dragPath, 18}, "iner1@a2.spark"},
    {{dragPath, 19}, "iner3@a1.spark"},    {{dragPath, 20}, "iner3@a2.spark"},
};
static_assert(level_engine::eachFrameOnce(pathTargets));

/// The two picture locks' clues are sold together, the key's tiles and the armoury's wall.
inline constexpr int clueKey = 801;

} // namespace level3
