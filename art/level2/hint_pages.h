// The pages of the hint box that show the answers of the locks.
#pragma once

#include "art/level_kit/hint_box.h"

namespace level2::art {

std::vector<level_kit::HintPage> cluePages();

} // namespace level2::art
