// Entering the answers of a level's puzzles, however their pieces have been left.
#pragma once

#include "tests/support/level_plan.h"

#include <span>

namespace support {

/// Solves the puzzle on show with the plan's answer. A lock with wheels is set, but not opened.
void enterKnownAnswer(RecordedGame& game, const LevelPlan& plan);

// ---- One way for each kind of puzzle

/// Each button `n` + number turns the face of the same number, `faces` + number.
/// Within `board`, which must name the stage clip where a close-up's panel shares a dial's name.
void turnDials(RecordedGame& game, std::string_view faces, std::span<const int> answer,
               std::string_view board = "panell");
/// Swaps only neighbours among the tiles `family` + number of the board, which every board allows: in a row,
/// or in a grid of that many columns.
void sortTiles(RecordedGame& game, std::string_view board, std::span<const int> answer, int columns = 0,
               std::string_view family = "n");
/// On the keypad `puzz`.
void typeCode(RecordedGame& game, std::string_view code);
/// Presses the puzzle's reset button and plays a script of tests/play.
void resetAndPlay(RecordedGame& game, const std::string& script);

} // namespace support
