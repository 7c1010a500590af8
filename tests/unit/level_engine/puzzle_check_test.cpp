// A full-screen puzzle without a script stops its level from loading, and the error names it.
#include "level_engine/views/puzzle_frame.h"

#include <gtest/gtest.h>

namespace level_engine {
namespace {

class Board final : public PuzzleScript {
public:
    explicit Board(Level& /*level*/) {}
    void setUp(const platform::Clip& /*board*/, platform::Scope& /*scope*/) override {}
    void reset() override {}
};

FullScreenPuzzle puzzle(std::string_view label, std::unique_ptr<PuzzleScript> (*script)(Level&)) {
    return {.label = label,
            .board = "board",
            .script = script,
            .variable = {},
            .backFrame = "main1",
            .videoID1 = 1,
            .zoomID = 1,
            .goal = 1};
}

TEST(PuzzleCheck, NamesThePuzzleThatHasNoScript) {
    const FullScreenPuzzle puzzles[] = {puzzle("zoom51", scriptOf<Board>), puzzle("zoom52", nullptr)};
    EXPECT_NO_THROW(checkPuzzles(std::span(puzzles).first(1)));
    try {
        checkPuzzles(puzzles);
        ADD_FAILURE() << "a puzzle without a script passed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the full-screen puzzle zoom52 has no script");
    }
}

} // namespace
} // namespace level_engine
