// Entering the answers of level 1's puzzles, however their pieces have been left.
#pragma once

#include "tests/support/recorded_game.h"

namespace support {

/// Solves the puzzle on show. A lock with wheels is set, but not opened.
void enterKnownAnswer(RecordedGame& game);

} // namespace support
