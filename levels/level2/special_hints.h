// The frames of the glow layer that light a whole room, for the special hint. The art places them too.
#pragma once

namespace level2 {

enum SpecialGlow { ForecourtGlows = 58, OfficeGlows, CourtGlows, WorkshopGlows, LampRoomGlows, StoreGlows };

} // namespace level2
