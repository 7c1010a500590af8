// Turns a level's tables into something that the shell can run.
#pragma once

#include "level_engine/level_container.h"
#include "level_engine/level_data.h"

namespace level_engine {

/// The art is the symbol "LevelRoot" of the host's domain.
std::unique_ptr<LevelContainer> makeContainer(LevelHost& host, LevelData data);

} // namespace level_engine
