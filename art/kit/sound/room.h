// The places that sounds are heard in.
#pragma once

#include "art/kit/sound/wave.h"

namespace kit::sound {

struct Room {
    /// How long the reverberation takes to die away, and how strong it is beside the sound itself.
    double seconds, level;
    /// Above this the walls soak sound up.
    double hertz;
};

inline constexpr Room closeBy{.25, .1, 5000}, indoors{.6, .2, 3800}, outdoors{1.3, .16, 2400},
    hall{1.7, .36, 5500}, concertHall{2.8, .55, 4200};

/// Longer than the dry sound by the room's reverberation.
Stereo heardIn(const Room& room, const Stereo& dry);

} // namespace kit::sound
