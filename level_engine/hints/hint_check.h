// A level's hint rules and the frames of its hint layers must agree, or a hint would show in the wrong view.
#pragma once

#include "level_engine/level_data.h"

namespace level_engine {

/// Throws, naming the rule's view and the target, when a glow, hand or path of a rule has no frame of its own
/// or lies in another view than the one the hint is shown in.
void checkHints(const HintData& hints);

} // namespace level_engine
