// The safe's inner door, which its close-up shows small and the puzzle shows full size.
#pragma once

#include "art/kit/kit.h"

namespace level1::art::puzzles {

/// Round the middle of the dial.
inline constexpr kit::Rect lampDoorArea{-510, -554, 1020, 1108};

/// With its dial, lamps and buttons, as the player finds it or leaves it.
kit::Node lampDoor(bool solved);

} // namespace level1::art::puzzles
