// Where the interface leaves room for a level's pictures, in drawing units.
#pragma once

#include "art/kit/geometry.h"

namespace level_kit {

/// The inventory strip and the buttons stay outside this, so everything to press in a room lies inside it.
inline constexpr kit::Rect playArea{100, 70, 1060, 650};

/// A close-up or an item close-up fills this window. The frame covers 14 units of its edge, and the close
/// button 50 units of its top right corner.
inline constexpr kit::Rect closeUpWindow{170, 84, 920, 610};

/// A full-screen puzzle keeps its controls inside this, clear of the puzzle interface.
inline constexpr kit::Rect puzzleArea{130, 70, 1020, 640};

} // namespace level_kit
