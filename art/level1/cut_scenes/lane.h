// The lane that runs away from the workshop's street into the town, and the lamps of both.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

/// A cast-iron lamp post, its foot on the origin, 240 tall.
Node lampPost();

/// What the street light falls on, and what shines by itself or hangs in the air.
struct Lane {
    Node built, glowing;
};

/// Between the corner house at x 60 and the shop at x 486, running back from the pavement at y 560.
Lane laneIntoTown(Random& random);

} // namespace level1::art::cut_scenes
