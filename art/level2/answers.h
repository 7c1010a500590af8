// The answers of level 2's locks. The clue pictures draw them from here, and the level's code reads the same
// table, so that a clue and its lock cannot drift apart. Each answer is a frame of a dial or tile, from 1.
#pragma once

#include <array>

namespace level2 {

/// The strongbox under the office desk: weather signs 1 sun, 2 cloud, 3 rain, 4 wind, 5 snow, 6 lightning.
inline constexpr std::array<int, 5> strongboxCode{6, 2, 4, 3, 5};
inline constexpr int weatherSignCount = 6;

/// The printer's setting drum: the segment with this many wave bands stands at each place, left to right.
inline constexpr std::array<int, 4> drumOrder{3, 4, 1, 2};

} // namespace level2
