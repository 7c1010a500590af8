// What level 4's hints point at. The rules choose among these frames, and the art places them.
#pragma once

#include "level_engine/hints/hint_frame.h"

namespace level4 {

/// What each glow lies on.
inline constexpr level_engine::GlowTarget glowTargets[] = {{1, "main1", "mov1"}};

/// What the free pointer can show.
inline constexpr level_engine::HintTarget pointerTargets[] = {{1, "main1.mov1"}};

/// Where items are dragged to.
inline constexpr level_engine::HintTarget pathTargets[] = {{1, "main1.mov4"}};

} // namespace level4
