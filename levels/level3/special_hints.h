// The frames of the glow layer that light a whole room, for the special hint. The art places them too.
#pragma once

namespace level3 {

enum SpecialGlow { CourtGlows = 21, HallGlows, GateGlows };

} // namespace level3
