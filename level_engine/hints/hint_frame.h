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

/// What the glow on a frame of `BGHintpath_mc` lies on.
struct GlowTarget {
    int frame;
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

/// Whether no two rows share a frame, and frames 1 to the last all have one, in whatever order they stand.
/// The frames that light a whole room for the special hint have no row, and may stand among them.
constexpr bool eachFrameOnce(std::span<const GlowTarget> glows, std::span<const int> roomFrames = {}) {
    for (int frame = 1; frame <= int(glows.size() + roomFrames.size()); ++frame) {
        int rows = 0;
        for (const GlowTarget& glow : glows)
            rows += glow.frame == frame;
        bool lightsRoom = false;
        for (int room : roomFrames)
            lightsRoom = lightsRoom || room == frame;
        if (rows != (lightsRoom ? 0 : 1))
            return false;
    }
    return true;
}

/// Whether no two targets share a frame and a step.
constexpr bool eachFrameOnce(std::span<const HintTarget> targets) {
    for (std::size_t one = 0; one < targets.size(); ++one)
        for (std::size_t other = one + 1; other < targets.size(); ++other)
            if (targets[one].frame.number == targets[other].frame.number &&
                targets[one].frame.step == targets[other].frame.step)
                return false;
    return true;
}

/// The label of the view that a target lies in, or nothing for the close button.
constexpr std::string_view viewOf(const HintTarget& target) {
    return target.path == "closeBtn" ? std::string_view{}
                                     : target.path.substr(0, target.path.find_first_of(".@"));
}

/// The frames of `InvenHintpath_mc` that point at a scroll arrow and at an item in view.
inline constexpr int scrollArrowFrame = 7, itemInViewFrame = 8;

} // namespace level_engine
