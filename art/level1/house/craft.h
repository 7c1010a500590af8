// Woodwork and metalwork fine enough for a close-up, in centimetres. None of it uses a filter, so all of it
// can be projected() and drawn many times over.
#pragma once

#include "art/kit/kit.h"

namespace level1::art::house {

using namespace kit;

/// Grain lines that run along the longer side of an area.
Node graining(Random& random, Rect area);

/// A grained board whose top and left edges catch the light.
Node plank(Random& random, Rect area, Colour colour);

/// A grained panel, sunk and fielded.
Node fieldedPanel(Random& random, Rect area, Colour colour, double bevel = 2);

/// Raises a motif from its ground, with a shadow below and a bright lip above.
Node embossed(const std::function<Node(Colour)>& motif, Colour colour, double height = .3);

/// A cast plate of 10 by 18 with its keyhole on the origin.
Node escutcheon(Colour colour);

/// Rubbed metal or glass, with harder reflections than metal(); the direction runs across it.
Paint burnished(Colour colour, Point direction = rightwards);
/// A flat plate of metal with a band of light across it.
Paint sheen(Colour colour);

using Finish = Paint (*)(Colour, Point);

/// A round thing seen from a little above, so that its rings curve. `tilt` is how flat its circles look.
Node lathed(Profile profile, Colour colour, double tilt = .2, Finish finish = burnished);

} // namespace level1::art::house
