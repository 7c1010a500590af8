// Level 2's three full-screen puzzles: the blocks of the tool chest's lid, the inner door's ring tumbler and
// the workshop's control board.
#pragma once

#include "level_engine/level_data.h"
#include "levels/level2/puzzle_pages.h"

namespace level2 {

/// The chest lid (`zoom1`): six blocks to fit into their cut-outs, and then the six things beneath. It is
/// no puzzle of the puzzle bar, with neither skip nor hint price, so it is a view. Leaving it once the
/// sixth thing is taken is the items' `afterUsedUp`.
level_engine::FullScreenView pieceView();
/// The ring tumbler (`zoom51`), which opens the inner door's gauges (a8).
level_engine::FullScreenPuzzle ring();
/// The control board (`zoom52`), which opens the tool chest (a24).
level_engine::FullScreenPuzzle tileBoard();

/// The control board stands at its board 1, 2 or 3, for the hints.
level_engine::Condition tileBoardShows(int board);

/// Adds the hints of the ring and the control board, and the texts of their pages. The chest lid's hands
/// point at its six things, which the level's pointers place.
level_engine::HintData withPuzzleHints(level_engine::HintData hints);

} // namespace level2
