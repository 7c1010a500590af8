// Tiles whose faces trade places when one is dropped on another, past borders that send a dragged tile home.
#pragma once

#include "level_engine/puzzles/tile_swap.h"
#include "platform/display/geometry.h"

#include <string>
#include <vector>

namespace level_engine {

/// Tiles and faces count from 1. Every rectangle is on the stage, as the tiles lie at home.
class DroppedTiles {
public:
    DroppedTiles(std::vector<int> faces, std::vector<platform::Rect> tiles,
                 std::vector<platform::Rect> borders);

    /// Tiles at rest that touch each other or a border, for which a drop could not tell what it meant.
    std::vector<std::string> faults() const;

    /// Any tile may be picked up while none is held.
    bool grab(int tile);
    /// Moves the held tile this far from home. One that touches a border is dropped back home, with nothing
    /// traded, and this returns false.
    bool moveTo(platform::Point offset);
    /// Lets go of the held tile where it is. It trades faces with the other tile that it covers most, and
    /// the number of that tile is returned; 0 when it covers none.
    int release();

    /// 0 when none is.
    int held() const { return held_; }
    const std::vector<int>& faces() const { return swap_.faces(); }
    bool show(std::span<const int> answer) const { return swap_.show(answer); }

private:
    platform::Rect heldBounds() const;

    TileSwap swap_;
    std::vector<platform::Rect> tiles_, borders_;
    int held_ = 0;
    platform::Point offset_{};
};

} // namespace level_engine
