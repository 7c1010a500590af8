// The parts of the chest at the foot of the bed, for its close-up to move.
#pragma once

#include "art/level1/bedroom/plan.h"

namespace level1::art::bedroom {

Node chestBody(const Sight& sight);
Node chestLid(const Sight& sight, double degrees);
/// The shade that the lid keeps on the tray.
Node chestGloom(const Sight& sight, double degrees);

/// The height of the tray that the things in the chest lie on.
inline constexpr double trayTop = 43;
Node linenInChest(const Sight& sight);
Node matchboxInChest(const Sight& sight);
Node bookInChest(const Sight& sight);

/// The lock is drawn round its centre at the size of the close-up: this many units to a centimetre.
inline constexpr double lockScale = 7.4;
inline constexpr Position lockCentre{.y = 29};
inline constexpr Rect lockSlot{-282, -70, 564, 140};
inline constexpr Point lockButtonCentre{228, 0};

constexpr Point wheelCentre(int index) {
    return {-241 + 76. * index, 0};
}

Node lockPlate();
/// The right-hand half of the cover over the wheels.
Node lockCover();
/// Round its own centre.
Node lockButton(bool open);
Node solvedWheels();

} // namespace level1::art::bedroom
