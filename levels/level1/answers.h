// The answers of level 1, as frame numbers. The locks read them, and so does the art of every clue.
#pragma once

#include <array>
#include <string_view>

namespace level1 {

/// The five tiles in the bookcase (a6).
inline constexpr std::array bookcaseTiles{4, 5, 3, 2, 1};

/// The six wheels of a14.
inline constexpr std::array FinalArr14{2, 5, 4, 6, 3, 7};

/// The grid of a16, row by row: pieces 1 to 5 among empty cells, as found and as solved.
inline constexpr int gridColumns = 5, gridRows = 6, emptyCell = 6;
// clang-format off
inline constexpr std::array array5{
    6, 6, 6, 6, 6,
    6, 6, 6, 6, 6,
    6, 6, 6, 6, 6,
    1, 2, 3, 4, 5,
    6, 6, 6, 6, 6,
    6, 6, 6, 6, 6};
inline constexpr std::array final_array5{
    6, 3, 6, 6, 6,
    6, 6, 6, 6, 1,
    6, 6, 5, 6, 6,
    2, 6, 6, 6, 6,
    6, 6, 6, 4, 6,
    6, 6, 6, 6, 6};
// clang-format on

/// The four dials of a18, and how many faces each has.
inline constexpr std::array dialAnswer{7, 10, 5, 12};
inline constexpr std::array dialFaces{12, 13, 12, 13};

/// The keypad of a20.
inline constexpr std::string_view keypadCode = "7593";

/// The ring of five tiles on the puzzle box (iner2).
inline constexpr std::array puz_final{5, 4, 1, 3, 2};

/// The four wheels of the casket (iner4).
inline constexpr std::array FinalArr15{5, 9, 3, 6};

/// The toggles of the clockwork (zoom51), stage by stage.
using TogglePattern = std::array<int, 4>;
inline constexpr std::array<TogglePattern, 4> toggleStarts{
    {{1, 2, 1, 1}, {2, 1, 1, 2}, {2, 1, 2, 1}, {1, 1, 1, 2}}};
inline constexpr std::array<TogglePattern, 4> toggleTargets{
    {{2, 1, 3, 2}, {1, 3, 2, 1}, {1, 2, 1, 2}, {2, 3, 2, 1}}};

/// The safe's dial (zoom52): its positions, the step of each button, and where it must stop for each lamp.
inline constexpr int dialPositions = 18;
inline constexpr std::array dialSteps{4, 7, 3};
inline constexpr std::array lampPositions{10, 8, 14, 12, 3, 16, 6};

} // namespace level1
