// Tiles that the player swaps two at a time where their boxes overlap, each gliding along a curve.
#pragma once

#include "level_engine/boards/pieces.h"
#include "level_engine/puzzles/touching_tiles.h"

#include <optional>

namespace level_engine {

class Level;

/// Tiles `a1`... of the board, with a frame for each face and a marker `mc` that shows while the tile shows
/// its goal. A tile swaps only with one whose box overlaps its own, by way of the points `s1`... that lie in
/// both: each tile's path bends toward a point of its own.
struct TouchSwap {
    std::string_view tiles = "a", marker = "mc", points = "s";
    int pointCount;
    std::vector<int> start;
    std::span<const int> answer;
    std::optional<platform::Glow> highlight{};
    double seconds = .5;
    std::string_view pressSound = "wood", swapSound = "swap";
};

class TouchSwapBoard {
public:
    /// Lays the tiles out afresh. `solved` runs once every tile shows its goal, after which none is pressed.
    TouchSwapBoard(Level& level, const platform::Clip& board, TouchSwap layout, platform::Scope& scope,
                   platform::Action solved);
    TouchSwapBoard(const TouchSwapBoard&) = delete;

    const TileSwap& rules() const { return swap_; }

private:
    TouchingTiles measure() const;
    void press(int tile);
    void travel(int first, int second);
    void settle();
    void showFaces() const;

    Level& level_;
    const platform::Clip board_;
    const TouchSwap layout_;
    platform::Scope& scope_;
    platform::Action solved_;
    /// The presses on the tiles, which end once the door is solved.
    platform::Scope presses_;
    Pieces tiles_;
    const TouchingTiles touching_;
    TileSwap swap_;
    std::vector<platform::Point> homes_;
};

} // namespace level_engine
