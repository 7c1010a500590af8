// Water and whatever moves as it does: bubbles, and a level that wavers.
#pragma once

#include "art/kit/sound/wave.h"

#include <string_view>

namespace kit::sound {

/// One bubble: a sine that dies away as it rises, to `1 + rise` times its first pitch.
Wave chirp(double hertz, double seconds, double rise);

/// How each bubble of `bubbles` sounds. The smaller the bubble, the higher and the shorter.
struct Bubble {
    double rise;
    double longestSeconds;
};

/// Air bubbles in a liquid, so many a second, each a chirp between the lowest and highest pitch.
Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest, const Curve& level,
             Bubble bubble);

/// Whatever it is, its level wavers at random a few times a second, as water and wind do.
Wave wavering(const Wave& wave, std::string_view seed, double depth, double perSecond);

} // namespace kit::sound
