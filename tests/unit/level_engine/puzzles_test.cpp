// The rules of the puzzles, at the edges that a walkthrough never touches.
#include "level_engine/puzzles/column_swap.h"
#include "level_engine/puzzles/dials.h"
#include "level_engine/puzzles/keypad.h"
#include "level_engine/puzzles/lamp_dial.h"
#include "level_engine/puzzles/rotating_grid.h"
#include "level_engine/puzzles/tile_swap.h"
#include "levels/level1/answers.h"
#include "levels/level3/answers.h"

#include <gmock/gmock.h>

#include <map>
#include <queue>

namespace level_engine {
namespace {

using testing::ElementsAre;

TEST(Dials, EachGoesRoundAtItsOwnLastFace) {
    Dials dials({12, 13});
    // Both dials start at 12. The first has 12 faces and goes round to 1, while the second has one
    // more to go.
    dials.set(std::array{12, 12});
    dials.turn(1);
    dials.turn(2);
    EXPECT_THAT(dials.faces(), ElementsAre(1, 13));
}

TEST(TileSwap, OnlyTwoDifferentNeighboursSwap) {
    // The places form a ring, so 1 may trade with 2 and 4 but not with 3. An empty neighbour list
    // sets no limit, which lets 1 and 3 trade in the last row.
    const TileSwap::Neighbours ring{{2, 4}, {1, 3}, {2, 4}, {3, 1}};
    const struct {
        TileSwap::Neighbours neighbours;
        int second;
        std::vector<int> faces;
    } cases[] = {
        {ring, 4, {4, 2, 3, 1}}, {ring, 3, {1, 2, 3, 4}}, {ring, 1, {1, 2, 3, 4}}, {{}, 3, {3, 2, 1, 4}}};
    for (const auto& [neighbours, second, faces] : cases) {
        TileSwap tiles({1, 2, 3, 4}, neighbours);
        tiles.press(1);
        tiles.press(second);
        EXPECT_EQ(tiles.faces(), faces) << second;
        EXPECT_EQ(tiles.selected(), 0);
    }
}

/// The fewest swaps that put the tiles in order, found by trying every pair of presses from every
/// arrangement reached.
int fewestSwaps(std::vector<int> start, std::span<const int> answer, const TileSwap::Neighbours& neighbours) {
    // The search goes nearest first, so the count under which an arrangement is first entered is
    // its smallest.
    std::map<std::vector<int>, int> seen{{start, 0}};
    std::queue<std::vector<int>> waiting;
    waiting.push(start);
    while (!waiting.empty()) {
        const std::vector<int> faces = waiting.front();
        waiting.pop();
        if (TileSwap(faces).show(answer))
            return seen[faces];
        for (int first = 1; first <= int(faces.size()); ++first)
            for (int second = 1; second <= int(faces.size()); ++second) {
                // A fresh TileSwap for each pair keeps a selection left by one trial out of the
                // next.
                TileSwap tiles(faces, neighbours);
                tiles.press(first);
                if (tiles.press(second) == TileSwap::Outcome::Swapped &&
                    seen.emplace(tiles.faces(), seen[faces] + 1).second)
                    waiting.push(tiles.faces());
            }
    }
    return -1;
}

TEST(TileSwap, TheKeyTilesTakeSixNeighbourSwaps) {
    const TileSwap::Neighbours row{{2}, {1, 3}, {2, 4}, {3}};
    // Four different tiles in a row need at most 3 + 2 + 1 = 6 such swaps, and only a full
    // reversal needs them all.
    EXPECT_EQ(
        fewestSwaps({level3::keyTilesStart.begin(), level3::keyTilesStart.end()}, level3::keyTilesOrder, row),
        6);
}

std::vector<int> weaponWall() {
    // Both rows start alike, with tile 7 under tile 1 and 12 under 6, so each swap has to be made
    // once in each row.
    std::vector<int> faces(level3::weaponWallStart.begin(), level3::weaponWallStart.end());
    faces.insert(faces.end(), level3::weaponWallStart.begin(), level3::weaponWallStart.end());
    return faces;
}

void swap(ColumnSwap& wall, int first, int second) {
    wall.press(first);
    wall.press(second);
}

TEST(ColumnSwap, ColumnsOpenFromTheLeftOnceBothTilesMatch) {
    ColumnSwap wall(weaponWall(), level3::weaponWallOrder);
    EXPECT_THAT(wall.test(), testing::IsEmpty()) << "the start matches no column";
    swap(wall, 1, 6);
    EXPECT_THAT(wall.test(), testing::IsEmpty()) << "the top row alone";
    swap(wall, 7, 12);
    EXPECT_THAT(wall.test(), ElementsAre(1, 6));
    EXPECT_TRUE(wall.isOpen(1) && wall.isOpen(6) && !wall.isOpen(2));

    // Any distance within a row, never across the rows, and never a tile of an open column.
    swap(wall, 2, 8);
    EXPECT_THAT(wall.faces(), ElementsAre(1, 5, 4, 3, 2, 6, 1, 5, 4, 3, 2, 6));
    wall.press(2);
    EXPECT_EQ(wall.press(6), std::nullopt);
    EXPECT_EQ(wall.selected(), 2) << "the open tile took no part";
    // Tile 2 is still selected, so this one press completes its swap with 5.
    EXPECT_EQ(wall.press(5), TileSwap::Outcome::Swapped);
    swap(wall, 8, 11);

    // Left lying, an item is offered again at every test; once taken, never.
    wall.empty(6);
    // Column 6 is left out because its item was taken; column 1 is open with its item still there,
    // so it is listed again.
    EXPECT_THAT(wall.test(), ElementsAre(1, 2, 5));
    swap(wall, 9, 10);
    // Columns 3 and 4 are right in the lower row only, so neither opens.
    EXPECT_THAT(wall.test(), ElementsAre(1, 2, 5));
    EXPECT_FALSE(wall.solved());
    swap(wall, 3, 4);
    EXPECT_THAT(wall.test(), ElementsAre(1, 2, 3, 4, 5));
    // The wall is solved once all columns are open, even with items still lying in five of them.
    EXPECT_TRUE(wall.solved());
}

TEST(RotatingGrid, ArrowsGoClockwiseAndStopAtAPiece) {
    RotatingGrid grid(level1::array5, level1::gridColumns, level1::emptyCell);
    // Around the 5 by 6 grid, arrows 1 to 5 run along the top, 6 to 11 down the right, 12 to 16
    // back along the bottom and 17 to 22 up the left. A line begins at the cell beside its arrow.
    EXPECT_THAT(grid.line(5), ElementsAre(5, 10, 15, 20, 25, 30));
    EXPECT_THAT(grid.line(6), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(grid.line(12), ElementsAre(30, 25, 20, 15, 10, 5));
    EXPECT_THAT(grid.line(17), ElementsAre(26, 27, 28, 29, 30));
    EXPECT_THAT(grid.line(22), ElementsAre(1, 2, 3, 4, 5));

    EXPECT_FALSE(grid.push(9));
    EXPECT_FALSE(grid.push(19));
    EXPECT_TRUE(grid.shows(level1::array5));
    EXPECT_TRUE(grid.push(1) && grid.push(1));
    EXPECT_FALSE(grid.push(1));
    EXPECT_FALSE(grid.push(11));
}

TEST(Keypad, WipesAWrongCodeAndADigitTooMany) {
    Keypad keypad("70", 3);
    for (int digit : {7, 0, 1})
        keypad.type(digit);
    EXPECT_FALSE(keypad.enter());
    // The fourth digit wipes the three before it and is lost itself; otherwise 7 and 0 would make
    // 470.
    for (int digit : {1, 2, 3, 4, 7, 0})
        keypad.type(digit);
    EXPECT_TRUE(keypad.enter());
}

TEST(LampDial, LampsLightOnlyInTurn) {
    LampDial dial(level1::dialPositions, level1::lampPositions);
    // A turn that lights nothing still moves the dial: 7 forward and 9 back leave it two places
    // behind its start, at 17.
    EXPECT_FALSE(dial.turn(7)) << "the second lamp";
    EXPECT_FALSE(dial.turn(-9));
    EXPECT_EQ(dial.position(), 17);
    EXPECT_TRUE(dial.turn(11));
    // A turn of 18 ends on the same lamp, which is neither counted twice nor put out.
    EXPECT_FALSE(dial.turn(18)) << "the first lamp again";
    EXPECT_EQ(dial.lit(), 1);
}

} // namespace
} // namespace level_engine
