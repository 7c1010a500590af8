// Tiles that the player drags onto one another to trade their faces.
#pragma once

#include "level_engine/boards/pieces.h"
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
    void press(int tile);
    void moved();
    void release();
    void sendHome();

    Level& level_;
    const platform::Clip board_;
    const DropTiles layout_;
    platform::Action solved_;
    /// The presses on the tiles, which end once they show the answer, and what listens while one is held.
    platform::Scope presses_, drag_;
    Pieces tiles_;
    DroppedTiles rules_;
    /// The tile in the finger, or 0, and where it lies at home, in its parent and on the stage.
    int inHand_ = 0;
    platform::Point home_{}, homeOnStage_{};
};

} // namespace level_engine
