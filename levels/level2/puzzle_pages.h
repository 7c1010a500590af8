// The pages of the hint box that the full-screen puzzles show, which their art draws too.
#pragma once

namespace level2 {

/// The keys under which the hints of the ring and the tile boards are paid for.
inline constexpr int ringHintKey = 20067, tileHintKey = 20068;

/// Each puzzle's goal, and its hints. The tile boards share one text, and each page shows its own board's
/// target card.
enum PuzzlePage { RingGoalPage = 11, RingHintPage, TileGoalPage, FirstTileHintPage };
inline constexpr int tileHintPages = 3;

} // namespace level2
