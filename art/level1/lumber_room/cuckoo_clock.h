// The cuckoo clock high on the chimney breast, in centimetres from the middle of its lower front edge.
#pragma once

#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {

inline constexpr Rect dialBay{-38, -27, 76, 25};
inline constexpr double dialRadius = 8.4;
inline constexpr Point cuckooHatch{0, -51}, keyInBeak{-7.6, -59.4}, barPlace{0, -7.2};
inline constexpr double shuttersOpen = 128;

/// Dials are counted from 0.
constexpr Point dialCentre(int dial) {
    return {18.4 * (dial - 1.5), -15};
}

/// With its weights, and with the bay and the hatch bare.
Node clockCase(const Sight& clock);
Node dialBezel();
Node dialFace(int number);
Node shutters(const Sight& clock, double degrees);
/// The bar that holds the shutters.
Node shutterBar();
Node barRests();
Node hatchDoors(const Sight& clock, double degrees);
/// Out of its hatch, on its perch.
Node cuckoo();
Node hangingKey();

} // namespace level1::art::attic
