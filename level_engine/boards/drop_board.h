// Tiles that the player drags onto one another to trade their faces.
#pragma once

#include "level_engine/boards/piece_drag.h"
#include "level_engine/puzzles/dropped_tiles.h"

#include <optional>

namespace level_engine {

class Level;

/// Tiles `h1`... of the board, with a frame for each face. One dropped on another trades faces with it, and
/// goes back to its place either way; the borders `v1`... send a tile dragged into them straight home.
struct DropTiles {
    std::string_view tiles = "h", borders = "v";
    int borderCount = 4;
    std::vector<int> start;
    std::span<const int> answer;
    std::optional<platform::Glow> highlight{};
    std::string_view pressSound = "wood", swapSound = "swap";
};

class DropBoard {
public:
    /// Lays the tiles out afresh. `solved` runs once they show the answer, after which none is dragged.
    DropBoard(Level& level, const platform::Clip& board, DropTiles layout, platform::Action solved);
    DropBoard(const DropBoard&) = delete;

    const DroppedTiles& rules() const { return rules_; }

private:
    DroppedTiles measure() const;
    void dropped(platform::Point offset);

    Level& level_;
    const platform::Clip board_;
    const DropTiles layout_;
    platform::Action solved_;
    /// The presses on the tiles, which end once they show the answer.
    platform::Scope presses_;
    Pieces tiles_;
    DroppedTiles rules_;
    PieceDrag drag_;
};

} // namespace level_engine
