// Blocks on a walled board, each slid one way at a time until the next step would meet a wall or another
// block.
#pragma once

#include "platform/display/geometry.h"

#include <string>
#include <vector>

namespace level_engine {

/// Blocks count from 1. Every rectangle is in one space, as the blocks lie at the start. Rectangles that
/// only touch along an edge do not meet, for collisions and goals alike.
class SlidingBlocks {
public:
    enum Direction { Still, Up, Right, Down, Left };

    struct Block {
        /// Its shape: one rectangle, or several for a block that is not one, as an L.
        std::vector<platform::Rect> parts;
        /// The marks that the whole of the block must lie over at once.
        std::vector<platform::Rect> goal;
    };

    SlidingBlocks(std::vector<Block> blocks, std::vector<platform::Rect> walls, double step = 5);

    /// What keeps the board from playing fair: a block that starts in a wall or another block, a goal wider
    /// than its block, or a board solved from the start. Empty for a fair board.
    std::vector<std::string> faults() const;

    /// The block whose shape is at the point, or 0.
    int blockAt(platform::Point point) const;
    /// Both are ignored while a block slides. Each may start a slide: a direction pulled with no block
    /// selected waits for the next block to be selected. True when a slide starts.
    bool select(int block);
    bool pull(Direction direction);
    /// Moves the sliding block one step, or less to come up flush against what lies ahead. False once it has
    /// stopped there, and then the direction is spent; the block stays selected.
    bool advance();
    /// Ends a slide where it is.
    void stop() { pending_ = Still; }

    bool sliding() const { return selected_ && pending_ != Still; }
    int selected() const { return selected_; }
    Direction pending() const { return pending_; }
    /// How far the block lies from where it started.
    platform::Point offset(int block) const { return offsets_[block - 1]; }
    /// Each block lies over all of its goal.
    bool solved() const;

private:
    std::vector<platform::Rect> shape(int block) const;
    /// The box round the whole block, where it lies.
    platform::Rect whole(int block) const;
    bool blocked(int block) const;
    /// How far the sliding block may go before it meets something.
    double roomAhead(int block) const;

    std::vector<Block> blocks_;
    std::vector<platform::Rect> walls_;
    double step_;
    std::vector<platform::Point> offsets_;
    int selected_ = 0;
    Direction pending_ = Still;
};

} // namespace level_engine
