// The answers of level 2's locks, for every picture that hints at them: the clue, its close-up and the dials.
#pragma once

#include <array>

namespace level2::art {

/// The office door: five dice faces, left to right.
inline constexpr std::array<int, 5> officeDoorCode{5, 4, 6, 3, 2};
/// The inner door: the water's height in each of its four gauge glasses, left to right.
inline constexpr std::array<int, 4> innerDoorCode{5, 3, 4, 2};

} // namespace level2::art
