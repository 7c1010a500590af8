// The pages of the hint box that tell the goals of the ring tumbler and the control board, and give their
// hints.
#pragma once

#include "art/level_kit/hint_box.h"

namespace level2::art::puzzles {

std::vector<level_kit::HintPage> puzzleHintPages();

} // namespace level2::art::puzzles
