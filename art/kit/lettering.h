// Marks that read the same in every language: numerals on a dial, the game's name. Words belong in a Caption.
#pragma once

#include "art/kit/path.h"

namespace kit {

/// The outline of a short text, centred on the origin. The font is a Pango description without a size.
Path lettering(const std::string& text, double size, const std::string& font = "Noto Serif Bold");

} // namespace kit
