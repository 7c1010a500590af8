// The frames of a level's hint layers. Every glow and path takes its place from the clip that it points at.
#pragma once

#include "art/level_kit/level.h"
#include "level_engine/hints/hint_frame.h"

namespace level_kit {

/// Lights the hotspots of all the close-ups of a scene, or the clips of the scene that `slots` names.
struct SpecialHint {
    int frame;
    std::string scene;
    std::span<const std::string_view> slots{};
};

struct HintTargets {
    std::string package;
    /// Each on its own frame, from 1 on.
    std::span<const level_engine::GlowTarget> glows{};
    std::vector<SpecialHint> specialHints{};
    /// What the free pointer shows.
    std::span<const level_engine::HintTarget> pointers{};
    /// Where items are dragged to.
    std::span<const level_engine::HintTarget> paths{};
};

/// `box` comes from hintBox().
HintLayers hintLayers(const HintTargets& targets, const kit::Symbol& box);

} // namespace level_kit
