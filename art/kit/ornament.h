// Motifs shared by the whole house. Each is drawn round its own origin.
#pragma once

#include "art/kit/svg.h"

namespace kit {

/// A scrolling tendril, 47 units long, growing rightwards.
Node curl(Colour colour);
/// A three-lobed leaf, 25 units tall.
Node leaf(Colour colour);
/// A leaf between two curls, 94 units wide.
Node flourish(Colour colour);
/// A mount in each corner of a rectangle.
Node cornerMounts(Rect area, Colour colour, double scale);
Node keyhole();

} // namespace kit
