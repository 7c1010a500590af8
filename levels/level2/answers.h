// The answers of level 2, as frame numbers. The locks will read them, and so does the art of every clue.
#pragma once

#include <array>

namespace level2 {

/// The office door: five dice faces, left to right.
inline constexpr std::array<int, 5> officeDoorCode{5, 4, 6, 3, 2};
/// The inner door: the water's height in each of its four gauge glasses, left to right.
inline constexpr std::array<int, 4> innerDoorCode{5, 3, 4, 2};

/// The strongbox under the office desk: weather signs 1 sun, 2 cloud, 3 rain, 4 wind, 5 snow, 6 lightning.
inline constexpr std::array<int, 5> strongboxCode{6, 2, 4, 3, 5};
inline constexpr int weatherSignCount = 6;

/// The printer's setting drum: the segment with this many wave bands stands at each place, left to right.
inline constexpr std::array<int, 4> drumOrder{3, 4, 1, 2};

/// The five moon dials of the almanac box (a21), six phases each, from new to waning.
inline constexpr int moonPhases = 6;
inline constexpr std::array almanacDials{3, 6, 4, 2, 5};

/// The beam head's nine mirror tiles (a31), row by row, as the projector in the court shows them (a20).
inline constexpr std::array beamTiles{1, 4, 3, 2, 5, 6, 7, 8, 9};

/// The inner door's tumbler (zoom51): three rings, outer `n1` to inner `n3`, each turned by its knob `m1` to
/// `m3` one eighth of a turn clockwise per tap.
inline constexpr double ringTapDegrees = 45;
/// Each ring's angle when the puzzle opens, in degrees clockwise.
inline constexpr std::array<double, 3> ringStartAngles{15, -30, 60};
/// For each of the four stages, the taps on `m1`, `m2`, `m3` counted from the start angles that bring the
/// stage's marker of every ring under its window. Marker s of a ring is the one with s notches.
inline constexpr std::array<std::array<int, 3>, 4> ringTaps{{{3, 5, 2}, {2, 5, 4}, {4, 1, 1}, {5, 4, 5}}};

/// The workshop's tile board (zoom52): tools 1 spanner, 2 hammer, 3 oil can, 4 saw, 5 pliers, 6 file, 7 gear,
/// 8 chisel, and 9 the empty cell. Each round starts from its pictures in cells 1 to 9, row by row, and is
/// won when its column (1 left to 3 right) shows its three tools from the top down.
inline constexpr int emptyTile = 9;
struct TileRound {
    std::array<int, 9> start;
    int column;
    std::array<int, 3> target;
};
inline constexpr std::array<TileRound, 3> tileRounds{{
    {{9, 2, 4, 6, 5, 8, 3, 1, 7}, 2, {3, 2, 6}},
    {{7, 6, 1, 8, 9, 5, 3, 2, 4}, 3, {3, 2, 7}},
    {{7, 6, 1, 8, 9, 5, 3, 2, 4}, 1, {3, 2, 6}},
}};

} // namespace level2
