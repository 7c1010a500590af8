// The whirl of light that the antique box lets out.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

inline constexpr double vortexRadius = 250, degreesBetweenArms = 72;

/// Five like arms of so many streaks each, round the origin, seen from above and without a ground.
Node spiralArms(int streaks, double thickness);
/// The eight moons of the box's lid, in a ring.
Node ringOfMoons(double radius, Colour colour);

} // namespace level1::art::cut_scenes
