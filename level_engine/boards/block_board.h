// Blocks slid about a walled board by pull-rings on its frame, for a full-screen puzzle.
//
//     void setUp(const Clip& board, Scope& scope) override {
//         board_.emplace(level_, board, SlideBlocks{.goals = {{"t1", "t2", "t4"}, ...}}, scope,
//                        [this] { level_.puzzles.solve(0); });
//     }
//
// The board holds the blocks `q1`..., each with the parts `h1`... of its shape where it is not one
// rectangle; the walls `h1`...; the rings `n1` to `n4` (up, right, down, left), whose frame 2 shows one
// pulled; and the studs of each block's goal. A tap selects the block whose shape is under the finger; a
// ring slides it until the next step would meet a wall or a block. While one slides only the board ignores
// presses: the puzzle's interface stays live. The win is tested as each slide stops and at every release.
// Art that the rules cannot play fairly is reported as a fault. Build it anew at every set-up.
#pragma once

#include "level_engine/puzzles/sliding_blocks.h"
#include "platform/display/scope.h"

namespace level_engine {

class Level;

struct SlideBlocks {
    std::string_view blocks = "q";
    int blockCount = 3;
    /// The parts of a block's shape.
    std::string_view parts = "h";
    std::string_view walls = "h";
    int wallCount = 8;
    std::string_view rings = "n";
    /// The studs of each block's goal, on the board.
    std::vector<std::vector<std::string_view>> goals;
    platform::Glow highlight{.colour = 0xFFFF33, .blur = 10};
    std::string_view pullSound = "puz";
    /// A block slides this far at each of its steps, 300 units a second.
    double step = 5, stepMilliseconds = 1000. / 60;
    /// How long a ring stays pulled.
    double ringMilliseconds = 50;
};

class BlockBoard {
public:
    /// `solved` runs once every block lies on its goal, after which nothing more slides.
    BlockBoard(Level& level, const platform::Clip& board, SlideBlocks layout, platform::Scope& scope,
               platform::Action solved);
    BlockBoard(const BlockBoard&) = delete;
    /// A reset may drop the board in mid-slide, while the visit goes on.
    ~BlockBoard();

    const SlidingBlocks& rules() const { return rules_; }

private:
    static constexpr int rest = 1, pulled = 2;

    platform::Clip block(int number) const { return board_.child(layout_.blocks, number); }
    platform::Clip ring(int number) const { return board_.child(layout_.rings, number); }
    /// In the board's own space, as the blocks move.
    platform::Rect measure(const platform::Clip& clip) const;
    SlidingBlocks measureRules() const;

    void press(platform::Point onStage);
    void pull(int direction);
    void select(int number);
    void startSliding();
    void advance();
    void stopSliding();
    void testWin();

    Level& level_;
    const platform::Clip board_;
    const SlideBlocks layout_;
    platform::Scope& scope_;
    platform::Action solved_;
    SlidingBlocks rules_;
    std::vector<platform::Point> homes_;
    platform::Timer slide_, ringsBack_;
    bool solvedOnce_ = false;
};

} // namespace level_engine
