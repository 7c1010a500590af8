// The vault at the end, with the ring open, as a painting.
#pragma once

#include "art/kit/kit.h"

namespace level4::art::story {

/// Fills the stage: for behind the congratulation.
kit::Node endingPainting();

} // namespace level4::art::story
