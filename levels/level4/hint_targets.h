// What level 4's hints point at. The rules choose among these frames, and the art places them.
#pragma once

#include "level_engine/hints/hint_frame.h"

namespace level4 {

/// The glows on the hotspots `mov1` to `mov32` take their numbers; the lure board on the hall's wall has no
/// hotspot, and glows after the four frames that light whole rooms.
inline constexpr int lureBoardGlow = 37;

/// What each glow lies on.
inline constexpr level_engine::GlowTarget glowTargets[] = {
    {1, "main1", "mov1"},   {2, "main1", "mov2"},   {3, "main1", "mov3"},
    {4, "main1", "mov4"},   {5, "main1", "mov5"},   {6, "main1", "mov6"},
    {7, "main1", "mov7"},   {8, "main1", "mov8"},   {9, "main2", "mov9"},
    {10, "main2", "mov10"}, {11, "main2", "mov11"}, {12, "main2", "mov12"},
    {13, "main2", "mov13"}, {14, "main2", "mov14"}, {15, "main2", "mov15"},
    {16, "main2", "mov16"}, {17, "main3", "mov17"}, {18, "main3", "mov18"},
    {19, "main3", "mov19"}, {20, "main3", "mov20"}, {21, "main3", "mov21"},
    {22, "main3", "mov22"}, {23, "main3", "mov23"}, {24, "main3", "mov24"},
    {25, "main3", "mov25"}, {26, "main4", "mov26"}, {27, "main4", "mov27"},
    {28, "main4", "mov28"}, {29, "main4", "mov29"}, {30, "main4", "mov30"},
    {31, "main4", "mov31"}, {32, "main4", "mov32"}, {lureBoardGlow, "main1", "zoom51"},
};

/// What the free pointer can show. A frame with two steps serves two views, or two moments of one view, from
/// the same place in the art.
inline constexpr level_engine::HintTarget pointerTargets[] = {
    {1, "a1.mc1.obj1"},
    {2, "a2.mc2.obj2"},
    {3, "a2.mc2.obj3"},
    {4, "a3.mc3@a1"},
    {5, "a4.mc4@a2.obj5"},
    {6, "a5.mc5@a2.obj11"},
    {7, "a6.mc6@a2.obj12"},
    {8, "a7.mc7@a2.main2"},
    {9, "a8.mc8@a2.main3"},
    {10, "iner1@a6.obj10"},
    {14, "iner4@a2.obj9"},
    {16, "a9.mc9.obj14"},
    {17, "a10.mc10.obj23"},
    {18, "a11.mc11.obj15"},
    {19, "a12.mc12@a2.obj17e"},
    {20, "a13.mc13.obj17"},
    {21, "a13.mc13.obj17a"},
    {22, "a14.mc14.obj18"},
    {23, "a15.mc15@a1"},
    {24, "a15.mc15@a3.obj17b"},
    {25, "a15.mc15@a3.obj17c"},
    {26, "a15.mc15@a3.obj22"},
    {27, "a16.mc16@a2.obj24"},
    {28, "iner6@a3.obj17d"},
    {29, "iner7@a1"},
    {30, "iner7@a2.obj19"},
    {{31, 1}, "iner7@a2.obj20"},
    {{31, 2}, "iner7@a2.obj21"},
    {33, "iner9@a1"},
    {34, "a17.mc17.obj26"},
    {35, "a18.mc18.obj27"},
    {36, "a19.mc19.obj28"},
    {37, "a20.mc20.obj29"},
    {38, "a21.mc21.obj30"},
    {39, "a22.mc22@a2.main4"},
    {40, "a23.mc23@a1"},
    {41, "a23.mc23@a2.lock1"},
    {42, "a23.mc23@a3.obj31"},
    {43, "a24.mc24@a2.zoom52"},
    {44, "a25.mc25@a9.obj46"},
    {45, "a26.mc26.obj34"},
    {46, "a27.mc27.obj35"},
    {47, "a28.mc28.obj36"},
    {48, "a28.mc28.obj37"},
    {49, "a29.mc29.obj38"},
    {50, "a31.mc31@a1"},
    {51, "a31.mc31@a3.obj39"},
    {52, "iner10@a1"},
    {53, "iner10@a2.obj32"},
    {54, "iner12@a1"},
    {55, "iner13@a1.zoom53"},
    {56, "iner13@a2.obj40"},
    {57, "iner13@a2.obj41"},
    {58, "iner14@a2.obj42"},
    {59, "iner14@a2.obj42a"},
    {60, "iner14@a2.obj42b"},
    {61, "iner14@a2.obj42c"},
    {{62, 1}, "iner15@a1"},
    {{62, 2}, "iner15@a2.obj43"},
    {{63, 1}, "iner16@a2.obj44"},
    {{63, 2}, "iner17@a1"},
    {{63, 3}, "iner17@a2.obj45"},
    {78, "main3.oc1@a2.obj47"},
    {81, "main2.main1"},
    {82, "main3.main1"},
    {{83, 1}, "main3.mc22@a2.main4"},
    {{83, 2}, "main1.main3"},
    {84, "a3.mc3@a2.obj4"},
    {85, "a31.mc31@a2.lock1"},
    {88, "main4.main3"},
    {90, "closeBtn"},
    {92, "a15.mc15@a2.lock1"},
};
static_assert(level_engine::eachFrameOnce(pointerTargets));

/// Where items are dragged to. The orb's gems go to the next empty socket, one step for each.
inline constexpr level_engine::HintTarget pathTargets[] = {
    {11, "a4.mc4@a1.spark"},
    {12, "a5.mc5@a1.spark"},
    {13, "a6.mc6@a1.spark"},
    {14, "a7.mc7@a1.spark"},
    {15, "a8.mc8@a1.spark"},
    {16, "iner1@a1.spark"},
    {18, "iner4@a1.spark"},
    {{21, 1}, "a16.mc16@a1.spark1"},
    {{21, 2}, "a16.mc16@a1.spark2"},
    {{21, 3}, "a16.mc16@a1.spark3"},
    {{21, 4}, "a16.mc16@a1.spark4"},
    {{21, 5}, "a16.mc16@a1.spark5"},
    {{21, 6}, "a16.mc16@a1.spark6"},
    {22, "iner6@a1.i3"},
    {23, "iner6@a1.i2"},
    {24, "iner6@a1.i1"},
    {25, "a12.mc12@a1.spark"},
    {26, "a22.mc22@a1.spark"},
    {27, "a24.mc24@a1.spark"},
    {28, "a25.mc25@a1.spark"},
    {29, "a32.mc32@a1.spark"},
    {30, "a32.mc32@a6.spark"},
    {31, "iner14@a1.spark"},
    {32, "iner16@a1.spark"},
    {{34, 1}, "iner1@a2.spark"},
    {{34, 2}, "main3.oc1@a1.spark"},
};
static_assert(level_engine::eachFrameOnce(pathTargets));

/// The pages of the hint box: the clues of the three locks and of the star box's ring, then the goal and the
/// hint of each full-screen board.
enum HintPage {
    SpiceCabinetCluePage = 1,
    StarRingCluePage = 3,
    ApothecaryCluePage,
    StrongboxCluePage,
    LureBoardGoal = 9,
    LureBoardHint,
    GlassDoorGoal,
    GlassDoorHint,
    MosaicLidGoal,
    MosaicLidHint,
};

/// What a clue or a board's hint is paid under. One payment opens every page that shares its key: the spice
/// cabinet's with the ring's, the apothecary's with the strongbox's, the glass door's with the mosaic lid's.
inline constexpr int spiceAndRingKey = 801, apothecaryAndStrongboxKey = 701, lureHintKey = 20067,
                     doorAndLidKey = 20068;

} // namespace level4
