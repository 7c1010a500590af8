// What the years have done to the house: damp, fallen plaster, ivy and cobwebs.
#pragma once

#include "art/level1/house/shell.h"

namespace level1::art::house {

/// Brown streaks running down from the top of the stage.
Node dampStains(Random& random);

/// Paper peeled back to the plaster, and plaster fallen back to the brick. It hangs from the cornice.
Node fallenPlaster(Random& random, const Wall& wall, Rect area);

struct Vine {
    Point root;
    int leaves;
    double heading = 90; ///< Straight down.
};

/// Ivy, nine units to a leaf.
Node vine(Random& random, Vine growth);

/// A quarter web of radius 105 in the corner at the origin, with a few threads broken.
Node cobweb(Random& random);

} // namespace level1::art::house
