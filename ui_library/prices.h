// What help costs, in coins: for the shell that charges it, the tags that tell it and their art.
#pragma once

namespace ui_library {

/// The higher price applies from level 6 on; for a hint and a puzzle skip, only in a full-screen puzzle.
struct Price {
    int low, high = low;
};

inline constexpr int lastCheapLevel = 5;

inline constexpr Price hintPrice{5, 10};
inline constexpr Price specialHintPrice{10};
inline constexpr Price puzzleSkipPrice{10, 25};
inline constexpr Price levelSkipPrice{25};
inline constexpr Price walkthroughPrice{10, 25};
inline constexpr Price solutionPrice{10, 20};

/// What a rewarded advert pays.
inline constexpr int advertReward = 5;

} // namespace ui_library
