// The parts of level 4, in which a traveller shut in an alchemist's riverside house brings her home.
#pragma once

#include "level_engine/boards/boards.h"
#include "level_engine/level_data.h"
#include "level_engine/views/actions.h"
#include "levels/level4/answers.h"
#include "levels/level4/hint_targets.h"
#include "levels/level4/items.h"
#include "levels/level4/special_hints.h"
#include "levels/level4/variables.h"

namespace level4 {

using namespace level_engine;

/// What Pell thinks. Messages 1, 6 and 9 are never shown.
enum Message {
    TiedFast = 2,
    FishRising,
    CatWontBudge,
    NeedsOwnKey,
    SealedHard = 7,
    EmptyHollows,
    WrongIngredients = 10,
    PartsMissing,
    NotFinished,
    NeedsWindingKey,
    ClueFirst,
    NoHandle,
    KeystoneDark,
    WrongCombination,
    StoneBird, ///< Shows the text 30, not 48.
};

enum Task { WinCatKey = 1, UnsealLaboratory, StartPortal };

/// The pages of the story: the opening, then the ending.
enum StoryPage { FirstOpeningPage = 1, LastOpeningPage = 3, FirstEndingPage = 4, LastEndingPage = 12 };

/// A spot that tells what is missing, and sparkles where.
StepAction locked(int message);
/// The same, only while its condition holds.
StepAction locked(Condition when, int message);

Scene hall();
Scene store();
Scene laboratory();
Scene vault();
ItemData items();
FullScreenPuzzle lureBoard();
FullScreenPuzzle glassDoor();
FullScreenPuzzle mosaic();
/// The hint box's pages of the three puzzles' goals, and what the lure board's hint shows.
HintData withPuzzlePages(HintData hints);
std::vector<CutScene> cutScenes();
StoryData story();
HintData hints();

} // namespace level4
