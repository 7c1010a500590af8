// The thirteen items of level 4 that open for a closer look.
#pragma once

#include "levels/level4/level4.h"

namespace level4 {

/// Each close-up with the item that opens it.
std::vector<ItemCloseUp> itemCloseUps();

} // namespace level4
