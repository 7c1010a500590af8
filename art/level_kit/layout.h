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

/// The middle of the close button of a close-up or an item close-up.
inline constexpr kit::Point closeUpButton{closeUpWindow.right(), closeUpWindow.y + 10};

/// The middle of the button that leaves a full-screen puzzle.
inline constexpr kit::Point puzzleCloseButton{1218, 50};

// The inventory strip stands along the right edge, between its two scroll arrows.
inline constexpr kit::Rect stripArea{1162, 0, 118, 720};
inline constexpr int slotCount = 34, slotsInView = 5;
inline constexpr double slotSize = 86, slotPitch = 94;
inline constexpr kit::Rect stripWindow{stripArea.x, 62, stripArea.width, (slotsInView * slotPitch)};
inline constexpr kit::Point scrollUpButton{1221, stripWindow.y - 31},
    scrollDownButton{1221, stripWindow.bottom() + 31};

/// The middle of a slot, counting from 1, while the strip stands at its start.
constexpr kit::Point slotCentre(int slot) {
    return {1213, stripWindow.y + (slot - .5) * slotPitch};
}

} // namespace level_kit
