// Level 3's two full-screen puzzles: the wall of beasts behind the stone door and the seal's block lock.
#include "level_engine/level.h"
#include "levels/level3/level3.h"

namespace level3 {
namespace {

using platform::Clip;

// The wall of beasts: sixteen carved tiles, of which four pairs are exactly alike.
class BeastWall final : public PuzzleScript {
public:
    explicit BeastWall(Level& level) : level_(level) {}

    void setUp(const Clip& /*board*/, platform::Scope& /*scope*/) override { level_.input.enabletrue(); }

private:
    Level& level_;
};

// The seal's face opened into a board of three stone blocks, slid by pulling bronze rings.
class BlockLock final : public PuzzleScript {
public:
    explicit BlockLock(Level& level) : level_(level) {}

    void setUp(const Clip& /*board*/, platform::Scope& /*scope*/) override { level_.input.enabletrue(); }

private:
    Level& level_;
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
            .skipMilliseconds = 100};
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
