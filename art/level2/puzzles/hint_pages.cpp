// The puzzles' goal and hint pages: words for the ring, and for each board of tiles its own target card.
#include "art/level2/puzzles/hint_pages.h"

#include "art/level2/puzzles/tile_board.h"
#include "levels/level2/puzzle_pages.h"

namespace level2::art::puzzles {

std::vector<level_kit::HintPage> puzzleHintPages() {
    std::vector<level_kit::HintPage> pages{
        {RingGoalPage, "txt52"}, {RingHintPage, "txt53"}, {TileGoalPage, "txt54"}};
    // The card, paper and all, is taller than a page's picture may be.
    for (int round = 1; round <= tileHintPages; ++round)
        pages.push_back({FirstTileHintPage + round - 1, "txt55", targetCard(round).scaled(.75)});
    return pages;
}

} // namespace level2::art::puzzles
