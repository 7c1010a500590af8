// A word and the number that follows it change places in Arabic and Hebrew.
#pragma once

#include "art/kit/kit.h"

namespace ui {

/// A group that stands `shift` units further right in the languages that run from right to left.
kit::Symbol shiftedForRightToLeft(const kit::Symbol& content, double shift);

} // namespace ui
