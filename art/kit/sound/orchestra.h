// The players of the game's music, seated and balanced once for every piece.
#pragma once

#include "art/kit/sound/score.h"

namespace kit::sound::orchestra {

// Soloists, who sound about four decibels above what accompanies them.
inline constexpr Instrument piano{.program = 0, .volume = 127, .place = 68};
// Programs are General MIDI's, counted from 0, so the celesta is 8 here and 9 in lists that count
// from 1. The fields must be named in the order Instrument declares them.
inline constexpr Instrument celesta{.program = 8, .volume = 94, .place = 78, .pedalled = true};
inline constexpr Instrument musicBox{.program = 10, .volume = 112, .place = 74, .pedalled = true};
inline constexpr Instrument cello{.program = 42, .volume = 64, .place = 82};
// A different string ensemble from the accompanying one below, which is program 49.
inline constexpr Instrument violins{.program = 48, .volume = 88, .place = 50};
inline constexpr Instrument horn{.program = 60, .volume = 76, .place = 48};
inline constexpr Instrument corAnglais{.program = 69, .volume = 88, .place = 70};
inline constexpr Instrument clarinet{.program = 71, .volume = 68, .place = 72};
// The harp has this same volume as an accompanist, so these numbers alone do not tell how loud a
// player sounds.
inline constexpr Instrument flute{.program = 73, .volume = 72, .place = 58};

// From here on come the accompanists. This is the soloist's piano program again, at a lower
// volume, in another place and with the pedal.
inline constexpr Instrument pedalledPiano{.program = 0, .volume = 94, .place = 56, .pedalled = true};
inline constexpr Instrument churchBell{.program = 14, .volume = 74, .place = 44, .pedalled = true};
inline constexpr Instrument tremolo{.program = 44, .volume = 58, .place = 52};
inline constexpr Instrument pizzicato{.program = 45, .volume = 68, .place = 76};
inline constexpr Instrument harp{.program = 46, .volume = 72, .place = 42, .pedalled = true};
inline constexpr Instrument strings{.program = 49, .volume = 50, .place = 64};
inline constexpr Instrument choir{.program = 52, .volume = 58, .place = 70};

} // namespace kit::sound::orchestra
