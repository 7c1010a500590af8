// The last step of every sound: its room, clean ends, and the loudness of its kind.
#pragma once

#include "art/kit/sound/room.h"

namespace kit::sound {

/// Each value is the level of the kind's loudest moment, in decibels below full scale.
enum class Kind { Tap = 31, Action = 25, Music = 24, Reward = 23, Drama = 20, Voice = 16 };

Stereo masterEffect(const Wave& dry, Kind kind, const Room& room);
/// What rings on past the end is laid over the start, so that the loop has no seam.
Stereo masterLoop(const Stereo& dry, double seconds);

} // namespace kit::sound
