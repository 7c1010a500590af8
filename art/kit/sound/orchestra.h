// The players of the game's music, seated and balanced once for every piece.
#pragma once

#include "art/kit/sound/score.h"

namespace kit::sound::orchestra {

inline constexpr Instrument piano{.program = 0, .volume = 120, .place = 68},
    pedalledPiano{.program = 0, .volume = 104, .place = 56, .pedalled = true},
    celesta{.program = 8, .volume = 104, .place = 78, .pedalled = true},
    musicBox{.program = 10, .volume = 96, .place = 74, .pedalled = true},
    churchBell{.program = 14, .volume = 76, .place = 44, .pedalled = true},
    harp{.program = 46, .volume = 96, .place = 42, .pedalled = true},
    cello{.program = 42, .volume = 80, .place = 82}, tremolo{.program = 44, .volume = 72, .place = 52},
    pizzicato{.program = 45, .volume = 92, .place = 76}, violins{.program = 48, .volume = 92, .place = 50},
    strings{.program = 49, .volume = 74}, choir{.program = 52, .volume = 74, .place = 70},
    horn{.program = 60, .volume = 88, .place = 48}, corAnglais{.program = 69, .volume = 88, .place = 70},
    clarinet{.program = 71, .volume = 84, .place = 72}, flute{.program = 73, .volume = 84, .place = 58};

} // namespace kit::sound::orchestra
