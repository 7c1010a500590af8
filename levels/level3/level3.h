// The parts of level 3, in which a plant collector finds her way out of a ruin that the forest has taken.
#pragma once

#include "level_engine/boards/boards.h"
#include "level_engine/level_data.h"
#include "level_engine/views/actions.h"
#include "levels/level3/answers.h"
#include "levels/level3/hint_targets.h"
#include "levels/level3/items.h"
#include "levels/level3/special_hints.h"
#include "levels/level3/variables.h"

namespace level3 {

using namespace level_engine;

/// What Mira thinks. Messages 3, 6, 7 and 10 are never shown.
enum Message {
    DoorWontMove = 1,
    PictureFirst,
    SomethingBelongs = 4,
    NeedsOwnKey,
    WedgedDeep = 8,
    DrainPlugged,
    EmptyHollow = 11,
    HeldInCrust,
    Thorns,
    DugBefore,
};

enum Task { FindArmouryKey = 1, OpenGate };

/// The pages of the hint box: the two clues, then each full-screen puzzle's goal and its hint.
enum Page { WallPage = 1, KeyPage, PairsGoalPage = 11, PairsHintPage, BlocksGoalPage, BlocksHintPage };

/// The keys under which the hints of the two full-screen puzzles are paid for.
inline constexpr int pairsHintKey = 20067, blocksHintKey = 20068;

/// Both guardians hold their three weapons.
inline const Condition guardiansArmed = puzzle12 >= 3 && puzzle13 >= 3;

/// A spot that tells what is missing, and sparkles where.
StepAction locked(int message);
/// The same, only while its condition holds.
StepAction locked(Condition when, int message);
/// The child of a stage clip that takes the presses of its locked spot.
std::string_view lockedPart(const Step& step);

Scene court();
Scene hall();
Scene gate();
ItemData items();
CutScene intro();
FullScreenPuzzle beastWall();
FullScreenPuzzle blockLock();
HintData hints();

} // namespace level3
