// The parts of level 1, in which a restorer searches a shuttered house for an antique box.
#pragma once

#include "level_engine/boards/boards.h"
#include "level_engine/level_data.h"
#include "level_engine/views/actions.h"
#include "levels/level1/answers.h"
#include "levels/level1/hint_targets.h"
#include "levels/level1/items.h"
#include "levels/level1/variables.h"

namespace level1 {

using namespace level_engine;

enum Message {
    NeedsClue = 2,
    CandlestickLacks,
    SomethingMissing,
    NeedsKey,
    OutOfReach,
    WrongCombination,
    NeedsBooks,
    NeedsWinding,
    MendPicture = 12,
};

enum Task { OpenLumberRoom = 1, FindBox };

/// The moment between the last move of a puzzle and its opening, and the rest after tiles have slid.
inline constexpr double solvedPause = 120, restAfterSliding = 200;

/// The keys under which the hints of the two full-screen puzzles are paid for.
inline constexpr int toggleHintKey = 20067, lampHintKey = 20068;

Scene study();
Scene bedroom();
Scene lumberRoom();
ItemData items();
std::vector<CutScene> cutScenes();
FullScreenPuzzle toggleLock();
FullScreenPuzzle lampDial();
HintData hints();

} // namespace level1
