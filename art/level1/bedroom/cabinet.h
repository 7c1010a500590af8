// The parts of the wall cabinet, for its close-up to move. Its origin is the middle of its front.
#pragma once

#include "art/level1/bedroom/plan.h"

namespace level1::art::bedroom {

inline constexpr Colour lacquer = "#24485c";
inline constexpr Rect cabinetOpening{-32, -36.5, 64, 73};

Node cabinetCase(const Sight& sight);
Node cabinetDoors(const Sight& sight, double degrees);

} // namespace level1::art::bedroom
