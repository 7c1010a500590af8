// Tiles that change places only with the tiles whose boxes overlap theirs, each travelling on a curve that
// bends toward one of the points the two share.
#pragma once

#include "level_engine/puzzles/tile_swap.h"
#include "platform/display/geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace level_engine {

/// Tiles and points count from 1. Every rectangle is on the stage, as the tiles lie at home.
class TouchingTiles {
public:
    TouchingTiles(std::vector<platform::Rect> tiles, std::vector<platform::Rect> points);

    /// For `TileSwap`: each tile's partners, by rising number.
    const TileSwap::Neighbours& neighbours() const { return neighbours_; }
    /// Of the points that lie in both tiles' boxes, the two farthest apart, so that the tiles pass each other
    /// on either side: the first tile's path bends toward the lower-numbered. 0 where the two share fewer.
    std::pair<int, int> pathPoints(int first, int second) const;

    /// What would keep a player from the answer or spoil a swap: touching tiles with fewer than two points
    /// between them, and tiles that cannot be reached from tile 1. Empty for a fair layout.
    std::vector<std::string> faults() const;

private:
    std::vector<platform::Rect> tiles_, points_;
    TileSwap::Neighbours neighbours_;
};

/// The point that a path from `from` to `to` passes half-way when it bends toward `toward`, as a quadratic
/// curve with that point for its handle does.
platform::Point halfWayBentToward(platform::Point from, platform::Point toward, platform::Point to);

} // namespace level_engine
