// The answers of level 3, as frame numbers and board cells. The puzzles read them, and so does the art of
// every clue.
#pragma once

#include <array>

namespace level3 {

/// The buried box's lid (panel 17): four tiles in a row, each a quarter of the armoury key, 1 its bow to 4
/// its bit. They start reversed and are solved in order.
inline constexpr std::array<int, 4> keyTilesStart{4, 3, 2, 1};
inline constexpr std::array<int, 4> keyTilesOrder{1, 2, 3, 4};

/// The armoury's painted wall (panel 18): weapons 1 bow, 2 short sword, 3 round shield, 4 spear, 5 quiver,
/// 6 hand axe, one a column. Each row starts reversed; column n is matched when both its tiles show weapon n.
inline constexpr int weaponCount = 6;
inline constexpr std::array<int, 6> weaponWallStart{6, 5, 4, 3, 2, 1};
inline constexpr std::array<int, 6> weaponWallOrder{1, 2, 3, 4, 5, 6};
/// The item that hangs behind each column once it opens, left to right.
inline constexpr std::array<int, 6> weaponBehindColumn{22, 21, 20, 19, 23, 24};

/// The wall of beasts (zoom51): sixteen tiles `a1` to `a16`, row by row; the four pairs that look alike, each
/// with the eye `b1` to `b4` that opens when it is found.
struct TilePair {
    int first;
    int second;
};
inline constexpr std::array<TilePair, 4> beastPairs{{{6, 14}, {2, 9}, {8, 10}, {5, 12}}};

/// The seal's block lock (zoom52): 6 by 6 cells of 80 units, (x, y) from the top left.
inline constexpr int blockBoardCells = 6;
inline constexpr double blockCell = 80;
struct Cell {
    int x;
    int y;
};
/// The four stone pillars `h5` to `h8`.
inline constexpr std::array<Cell, 4> blockPillars{{{2, 2}, {3, 2}, {3, 4}, {4, 4}}};
/// Each block's cells where it starts and where it belongs, `q1` to `q3`.
struct BlockGoal {
    std::array<Cell, 3> start;
    std::array<Cell, 3> goal;
    int cells;
};
inline constexpr std::array<BlockGoal, 3> blocks{{
    {{{{5, 5}}}, {{{3, 3}}}, 1},
    {{{{4, 1}, {4, 2}, {5, 2}}}, {{{0, 0}, {0, 1}, {1, 1}}}, 3},
    {{{{4, 0}, {5, 0}, {5, 1}}}, {{{1, 3}, {2, 3}, {2, 4}}}, 3},
}};
/// A shortest solution, as the hint shows it: the block (1 to 3) and the ring pulled, 1 up, 2 right, 3 down,
/// 4 left.
struct BlockMove {
    int block;
    int ring;
};
inline constexpr std::array<BlockMove, 10> blockSolution{
    {{1, 1}, {1, 4}, {2, 3}, {1, 2}, {3, 4}, {2, 1}, {3, 3}, {2, 4}, {3, 2}, {3, 1}}};

} // namespace level3
