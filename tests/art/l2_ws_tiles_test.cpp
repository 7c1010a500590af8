// The workshop's chest, oil can and control board close-ups and the tile board, as their future code will
// look for them: every clip, label and spot by name and big enough for a finger, stages in order with a
// movement between them, a tile grid that a press cannot miss, lamps of each round its own, and rounds
// whose tables can really be won in the number of moves the game counts on.
#include "art/kit/symbol_data.h"
#include "levels/level2/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

std::vector<std::string> tilePaths() {
    std::vector<std::string> paths;
    for (int round = 1; round <= 3; ++round)
        for (int cell = 1; cell <= 9; ++cell)
            paths.push_back("puz42@" + std::to_string(round) + "." + char('a' + round - 1) +
                            std::to_string(cell));
    return paths;
}

bool pressable(const std::string& path) {
    return !path.ends_with("spark") && path.find(".l") == std::string::npos;
}

TEST(WorkshopCloseUps, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    std::vector<std::string> board = tilePaths();
    for (int round = 1; round <= 3; ++round)
        for (const char* lamp : {"l1", "l2", "l3", "l9", "l10", "l11"})
            board.push_back("puz42@" + std::to_string(round) + "." + lamp);
    const Expected contract[] = {
        {"a22", {"mc22"}},
        {"a23", {"obj23"}},
        {"a24", {"mc24@a1.hit", "mc24@a1.spark", "mc24@a2.zoom52", "mc24@a3.obj24"}},
        {"zoom52", board},
    };
    expectContract("VRN_2", contract, pressable);
}

TEST(WorkshopCloseUps, StagesRunInOrderWithAMovementBetween) {
    struct Stages {
        const char* symbol;
        const char* clip;
        int count;
    };
    for (const Stages& each : {Stages{"a22", "mc22", 2}, Stages{"a24", "mc24", 3}}) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << each.clip;
        for (int stage = 2; stage <= each.count; ++stage) {
            const int frame = clip->symbol.frameOf("a" + std::to_string(stage));
            EXPECT_GE(frame - clip->symbol.frameOf("a" + std::to_string(stage - 1)), 6)
                << each.clip << " a" << stage;
        }
        EXPECT_EQ(clip->symbol.frameOf("a" + std::to_string(each.count)), clip->symbol.frames) << each.clip;
    }
}

TEST(TileBoard, EachRoundHasItsOwnNineTilesAndLampsOnAGridThatAPressCannotMiss) {
    const kit::Symbol screen = exported("VRN_2", "zoom52");
    const kit::SymbolData* puzzle = clipAt(screen.data().get(), "puz42");
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->symbol.frames, 3);
    // A round's tiles and lamps live on its frame only, so the next round starts with every lamp dark.
    for (const auto& layer : puzzle->layers)
        EXPECT_EQ(layer->layer.first, layer->layer.last);
    for (int round = 1; round <= 3; ++round) {
        const std::string prefix = "puz42@" + std::to_string(round) + "." + char('a' + round - 1);
        for (int cell = 1; cell <= 9; ++cell) {
            const std::string name = prefix + std::to_string(cell);
            const kit::SymbolData* tile =
                clipAt(puzzle, std::string(1, char('a' + round - 1)) + std::to_string(cell));
            ASSERT_TRUE(tile) << name;
            EXPECT_EQ(tile->symbol.frames, level2::emptyTile) << name;
            const kit::Rect here = screen.boundsOf(name);
            // The cell to the right lies beside it on the same row, and the one below under it.
            if (cell % 3 != 0) {
                const kit::Rect next = screen.boundsOf(prefix + std::to_string(cell + 1));
                EXPECT_LE(here.right(), next.x) << name;
                EXPECT_NEAR(here.y, next.y, 1) << name;
            }
            if (cell <= 6) {
                const kit::Rect below = screen.boundsOf(prefix + std::to_string(cell + 3));
                EXPECT_LE(here.bottom(), below.y) << name;
                EXPECT_NEAR(here.x, below.x, 1) << name;
            }
        }
    }
}

/// The fewest slides from a round's start to its target, with the rules the board plays by.
int fewestMoves(const level2::TileRound& round) {
    const auto won = [&](const std::array<int, 9>& cells) {
        for (int row = 0; row < 3; ++row)
            if (cells[size_t(row * 3 + round.column - 1)] != round.target[size_t(row)])
                return false;
        return true;
    };
    std::map<std::array<int, 9>, int> seen{{round.start, 0}};
    std::queue<std::array<int, 9>> next;
    next.push(round.start);
    while (!next.empty()) {
        const std::array<int, 9> cells = next.front();
        next.pop();
        if (won(cells))
            return seen[cells];
        const int empty = int(std::ranges::find(cells, level2::emptyTile) - cells.begin());
        for (const int step : {-3, 3, -1, 1}) {
            const int from = empty + step;
            if (from < 0 || from > 8 || (step == -1 && empty % 3 == 0) || (step == 1 && empty % 3 == 2))
                continue;
            std::array<int, 9> moved = cells;
            std::swap(moved[size_t(empty)], moved[size_t(from)]);
            if (seen.emplace(moved, seen[cells] + 1).second)
                next.push(moved);
        }
    }
    return -1;
}

TEST(TileBoard, EachRoundCanBeWonInTheMovesTheGameCountsOn) {
    const int expected[] = {11, 21, 11};
    for (size_t round = 0; round < level2::tileRounds.size(); ++round) {
        const level2::TileRound& each = level2::tileRounds[round];
        std::array<int, 9> sorted = each.start;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "round " << round + 1;
        EXPECT_EQ(fewestMoves(each), expected[round]) << "round " << round + 1;
    }
}

} // namespace
