// How many levels there are, and the names that go with a level's number.
#pragma once

#include <string>

namespace shell {

inline constexpr int totalLevels = 50;
/// The levels up to this one ship with the game; the others are downloaded.
inline constexpr int offcount = 4;

/// Names the level in its group file and in the completion map.
inline std::string levelKey(int level) {
    return "Game" + std::to_string(level);
}

inline std::string levelPackageName(int level) {
    return "VRN_" + std::to_string(level);
}

} // namespace shell
