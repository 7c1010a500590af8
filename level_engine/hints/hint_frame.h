// The frames of the hint layers, as both a level's rules and its art know them.
#pragma once

#include <string_view>

namespace level_engine {

/// Where one frame serves several steps, its clip `step` has a frame for each.
struct HintFrame {
    constexpr HintFrame(int number = 0, int step = 1) : number(number), step(step) {}

    int number, step;
};

/// What a glow of `BGHintpath_mc` lies on.
struct GlowTarget {
    std::string_view scene, clip;
};

/// The frames of `InvenHintpath_mc` that point at a scroll arrow and at an item in view.
inline constexpr int scrollArrowFrame = 7, itemInViewFrame = 8;

/// A special hint's frame has this many glow holders.
inline constexpr int specialGlowCount = 9;

} // namespace level_engine
