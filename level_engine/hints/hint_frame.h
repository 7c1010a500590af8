// The frames of the hint layers, as both a level's rules and its art know them.
#pragma once

#include <span>
#include <stdexcept>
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

/// What a frame of the pointer or the path layer leads to.
struct HintTarget {
    HintFrame frame;
    /// The label of a view and a path in it. "a3.mc3@a2.obj3" is `obj3` as it lies at the second stage of
    /// `mc3`, and "iner1@a1" is what takes a press at that item's first stage. "closeBtn" needs no view.
    std::string_view path;
};

/// The frame of the one target whose path ends in these words. Any other words do not compile.
consteval HintFrame frameFor(std::span<const HintTarget> targets, std::string_view words) {
    HintFrame frame;
    int matches = 0;
    for (const HintTarget& target : targets)
        if (target.path.ends_with(words)) {
            frame = target.frame;
            ++matches;
        }
    return matches == 1 ? frame : throw std::logic_error("not exactly one such hint target");
}

/// The frames of `InvenHintpath_mc` that point at a scroll arrow and at an item in view.
inline constexpr int scrollArrowFrame = 7, itemInViewFrame = 8;

} // namespace level_engine
