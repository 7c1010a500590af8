// Swapping overlapping tiles along curved paths.
#include "level_engine/boards/touch_swap_board.h"

#include "level_engine/level.h"
#include "platform/fault.h"

namespace level_engine {

using platform::Clip;
using platform::Point;

// Lets overlapping tiles trade faces along curved paths. The boxes of tiles and points are
// measured first, and the neighbours found from them tell TileSwap which swaps are allowed. A swap
// goes through travel to a timed settle, while a cancelled choice settles directly. The members
// are initialised in the order they are declared, which matters because measure needs the board,
// layout and tiles, and the swap rules need its result.
TouchSwapBoard::TouchSwapBoard(Level& level, const Clip& board, TouchSwap layout, platform::Scope& scope,
                               platform::Action solved)
    : level_(level), board_(board), layout_(std::move(layout)), scope_(scope), solved_(std::move(solved)),
      presses_(level.stage), tiles_(board, layout_.tiles, layout_.start.size()), touching_(measure()),
      swap_(layout_.start, touching_.neighbours()) {
    for (const std::string& fault : touching_.faults())
        platform::reportFault(board_.path() + ": " + fault);
    // Taken while the tiles lie at rest. Each glide and each settle relies on these places, never
    // on where a tile happens to be.
    for (int tile = 1; tile <= int(layout_.start.size()); ++tile)
        homes_.push_back(tiles_[tile].position());
    showFaces();
    tiles_.listen(presses_, platform::Trigger::Press, [this](int tile) { press(tile); });
}

// Runs in the initialiser list, before the homes and swap rules exist, so it may use only the
// board, the layout and the tiles. Box 0 belongs to tile 1.
TouchingTiles TouchSwapBoard::measure() const {
    std::vector<platform::Rect> tiles, points;
    for (int tile = 1; tile <= int(layout_.start.size()); ++tile)
        tiles.push_back(tiles_[tile].bounds());
    for (int point = 1; point <= layout_.pointCount; ++point)
        points.push_back(board_.child(layout_.points, point).bounds());
    return {tiles, points};
}

void TouchSwapBoard::press(int tile) {
    level_.sounds.playsoundk(layout_.pressSound);
    // In front of its siblings, so that an overlapping neighbour does not cover it.
    tiles_[tile].parent().addChild(tiles_[tile]);
    if (layout_.highlight)
        tiles_[tile].setGlow(layout_.highlight);
    // Must come before swap_.press, which can change the selection.
    const int first = swap_.selected();
    switch (swap_.press(tile)) {
    case TileSwap::Outcome::Selected:
        return;
    case TileSwap::Outcome::Cancelled:
        return settle();
    case TileSwap::Outcome::Swapped:
        return travel(first, tile);
    }
}

// Each tile glides to the other's place, bent toward a point of its own, and both jump home as they arrive.
void TouchSwapBoard::travel(int first, int second) {
    // Only the board is switched off, so that the skip and the way back stay live.
    board_.setInput(false);
    level_.sounds.playsoundk(layout_.swapSound);
    const auto [firstPoint, secondPoint] = touching_.pathPoints(first, second);
    const auto glide = [&](int tile, int point, int to) {
        const Point from = homes_[tile - 1], goal = homes_[to - 1];
        // Point 0 means there is none, and the midpoint of the homes stands in: between x 100 and
        // x 300 the bend is at 200.
        const Point bend = point ? board_.child(layout_.points, point).position() : (from + goal) * .5;
        scope_.tween(tiles_[tile], layout_.seconds,
                     {.x = goal.x,
                      .y = goal.y,
                      .via = halfWayBentToward(from, bend, goal),
                      .ease = platform::Ease::Linear});
    };
    glide(first, firstPoint, second);
    glide(second, secondPoint, first);
    // The tween counts in seconds and the timer in milliseconds, so .5 becomes 500.
    scope_.after(layout_.seconds * 1000, [this] { settle(); });
}

void TouchSwapBoard::settle() {
    for (int tile = 1; tile <= int(homes_.size()); ++tile) {
        // A tween still running would pull the tile away from home again.
        scope_.stopTweens(tiles_[tile]);
        tiles_[tile].setPosition(homes_[tile - 1]);
    }
    tiles_.highlight(0, {});
    // The new frames are set together with the jump home, so each face appears where its tile had
    // just arrived.
    showFaces();
    board_.setInput(true);
    if (swap_.show(layout_.answer)) {
        // Presses end before the callback runs, so a solved board takes no further swap even
        // though its input is on again.
        presses_.clear();
        solved_();
    }
}

void TouchSwapBoard::showFaces() const {
    tiles_.show(swap_.faces());
    for (int tile = 1; tile <= int(homes_.size()); ++tile)
        tiles_[tile][layout_.marker].setVisible(swap_.faces()[tile - 1] == layout_.answer[tile - 1]);
}

} // namespace level_engine
