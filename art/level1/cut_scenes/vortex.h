// The whirl of light that the antique box lets out.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

inline constexpr double vortexRadius = 250;

/// Spiral streaks of light round the origin, seen from above, without a ground.
Node spiralArms(int streaks, double thickness);
/// The eight moons of the box's lid, in a ring.
Node ringOfMoons(double radius, Colour colour);
/// Turns once in so many frames, for ever.
Symbol spinning(const Picture& picture, int frames);

} // namespace level1::art::cut_scenes
