// Level 3's two full-screen puzzles: the wall of beasts behind the stone door and the seal's block lock.
#include "level_engine/boards/block_board.h"
#include "level_engine/boards/pair_board.h"
#include "level_engine/level.h"
#include "levels/level3/level3.h"

#include <optional>

namespace level3 {
namespace {

using platform::Clip;

constexpr double pairsSolvedPause = 100;

std::vector<MatchingPairs::Pair> pairs() {
    std::vector<MatchingPairs::Pair> all;
    for (const TilePair& pair : beastPairs)
        all.push_back({pair.first, pair.second});
    return all;
}

// Sixteen carved tiles, of which four pairs are exactly alike. Pairs found are forgotten when the wall is
// left or reset.
class BeastWall final : public PuzzleScript {
public:
    explicit BeastWall(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        board_.reset();
        board_.emplace(level_, board, MatchPairs{.pairs = pairs()}, scope,
                       [this] { level_.puzzles.solve(pairsSolvedPause); });
    }

    void reset() override { board_.reset(); }

private:
    Level& level_;
    std::optional<PairBoard> board_;
};

// The seal's face opened into a walled board of three stone blocks, each slid by a ring on the frame until
// it meets something, and each to be brought onto the studs of its own stone.
class BlockLock final : public PuzzleScript {
public:
    explicit BlockLock(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        board_.reset();
        board_.emplace(
            level_, board,
            SlideBlocks{.goals = {{"t1", "t2", "t4"}, {"p1", "p2", "p3", "p4"}, {"s1", "s2", "s3", "s4"}}},
            scope, [this] { level_.puzzles.solve(0); });
    }

    void reset() override { board_.reset(); }

private:
    Level& level_;
    std::optional<BlockBoard> board_;
};

} // namespace

FullScreenPuzzle beastWall() {
    return {.label = "zoom51",
            .board = "puzmc",
            .script = scriptOf<BeastWall>,
            .variable = puzzle51,
            .backFrame = "main2",
            .videoID1 = 1,
            .zoomID = pairsHintKey,
            .goal = PairsGoalPage,
            .skipMilliseconds = pairsSolvedPause};
}

// Solved or skipped, it returns to the gate with the seal's view open, which draws the bolts.
FullScreenPuzzle blockLock() {
    return {.label = "zoom52",
            .board = "puz41",
            .script = scriptOf<BlockLock>,
            .variable = puzzle52,
            .backFrame = "main3",
            .closeUp = 19,
            .videoID1 = 2,
            .zoomID = blocksHintKey,
            .goal = BlocksGoalPage};
}

} // namespace level3
