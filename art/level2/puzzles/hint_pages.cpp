// The puzzles' goal and hint pages: words for the ring, and for each board of tiles its own target card.
#include "art/level2/puzzles/hint_pages.h"

#include "art/level2/puzzles/tile_board.h"
#include "levels/level2/puzzle_pages.h"

namespace level2::art::puzzles {

std::vector<level_kit::HintPage> puzzleHintPages() {
    std::vector<level_kit::HintPage> pages{
        {RingGoalPage, "txt52"}, {RingHintPage, "txt53"}, {TileGoalPage, "txt54"}};
    // The hint is long, so the card is drawn small under it.
    for (int round = 1; round <= tileHintPages; ++round)
        pages.push_back({.frame = FirstTileHintPage + round - 1,
                         .text = "txt55",
                         .picture = targetCard(round).scaled(.55),
                         .captionHeight = 160});
    return pages;
}

} // namespace level2::art::puzzles
