// Wet cobbles, for the forecourt of the house and the street at home.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

/// From a line across the stage down to its bottom edge, growing from a stone of the given height.
Node cobbles(Random random, double top, double farthestStone, Colour dark, Colour light);

/// A light's reflection in wet stones, running down from a point.
Node wetGleam(Random& random, Point top, Radii size, Colour colour);

} // namespace level1::art::cut_scenes
