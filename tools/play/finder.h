// Finds the clips that a script names, and the points at which a finger reaches them.
#pragma once

#include "tools/play/game.h"

namespace play {

/// Every clip that a list of instance names or `item:N` matches: the shown ones first, then by the fewest
/// levels skipped, then from the top.
std::vector<platform::Clip> matches(const Game& game, const std::string& pattern);

/// A point at which a press reaches the clip, or else something inside it: its middle when that serves.
std::optional<platform::Point> reach(const platform::Clip& clip);

/// Why no press reaches the pattern's clip.
std::string obstacle(const Game& game, const std::string& pattern);

} // namespace play
