// The pages that a walkthrough and a puzzle's solution open. Both are empty when the settings name none.
#pragma once

#include "platform/settings.h"

namespace shell {

std::string walkthroughLink(const platform::Settings& settings, int level);
std::string solutionLink(const platform::Settings& settings, int level, int puzzle);

} // namespace shell
