// What level 3's hints point at. The rules choose among these frames, and the art places them.
#pragma once

#include "level_engine/hints/hint_frame.h"

#include <array>

namespace level3 {

inline constexpr std::array<level_engine::GlowTarget, 0> glowTargets{};
inline constexpr std::array<level_engine::HintTarget, 0> pointerTargets{}, pathTargets{};

} // namespace level3
