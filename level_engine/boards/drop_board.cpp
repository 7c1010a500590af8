// Dragging a tile onto another to trade faces.
#include "level_engine/boards/drop_board.h"

#include "level_engine/level.h"
#include "platform/fault.h"

#include <utility>

namespace level_engine {

using platform::Clip;

// Joins the drag of a tile to the rules that decide whether it may be lifted, may move on and has
// landed on another. `PieceDrag` reports each event by offset from the tile's home, `rules_`
// answers from bounds measured once at the start, and the clips are redrawn after a trade. Faults
// found by the rules are reported, but the board still runs.
DropBoard::DropBoard(Level& level, const Clip& board, DropTiles layout, platform::Action solved)
    : level_(level), board_(board), layout_(std::move(layout)), solved_(std::move(solved)),
      presses_(level.stage), tiles_(board, layout_.tiles, layout_.start.size()), rules_(measure()),
      drag_(level, tiles_, layout_.highlight, layout_.pressSound,
            {.grab = [this](int tile) { return rules_.grab(tile); },
             .moveTo = [this](platform::Point offset) { return rules_.moveTo(offset); },
             .dropped = [this](int /*tile*/, platform::Point offset) { dropped(offset); },
             .cancelled = [this] { rules_.release(); }}) {
    for (const std::string& fault : rules_.faults())
        platform::reportFault(board_.path() + ": " + fault);
    tiles_.show(rules_.faces());
    drag_.listen(presses_);
}

// Called while the board is being built, so it may use only members declared before `rules_`.
// Tiles and borders are numbered from 1, and the vectors keep that order.
DroppedTiles DropBoard::measure() const {
    std::vector<platform::Rect> tiles, borders;
    for (int tile = 1; tile <= int(layout_.start.size()); ++tile)
        tiles.push_back(tiles_[tile].bounds());
    for (int border = 1; border <= layout_.borderCount; ++border)
        borders.push_back(board_.child(layout_.borders, border).bounds());
    return {layout_.start, tiles, borders};
}

// A tile let go over another trades faces with it; both keep their places.
void DropBoard::dropped(platform::Point offset) {
    // The finger may have gone on since the last move, and the tile is already home by now, so the
    // rules get the final offset before they judge the drop.
    rules_.moveTo(offset);
    if (!rules_.release())
        return;
    level_.sounds.playsoundk(layout_.swapSound);
    tiles_.show(rules_.faces());
    if (rules_.show(layout_.answer)) {
        // The presses end before `solved_` runs, so a solved board cannot be disturbed.
        presses_.clear();
        solved_();
    }
}

} // namespace level_engine
