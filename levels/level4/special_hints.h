// The frames of the glow layer that light a whole room, for the special hint, and what each lights.
#pragma once

#include "level_engine/hints/hint_rules.h"
#include "levels/level4/variables.h"

#include <string_view>

namespace level4 {

enum SpecialGlow { HallGlows = 33, StoreGlows, LaboratoryGlows, VaultGlows };

} // namespace level4
