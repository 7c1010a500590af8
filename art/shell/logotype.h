// The game's name, written with a broad pen and cast in gold.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

/// About 580 units wide, with the middle of its baseline at the origin.
kit::Node logotype();
/// The long key that underlines it, centred on the origin.
kit::Node logotypeKey();

} // namespace menu_art
