// The frames of the glow layer that light a whole room, for the special hint, and what each lights. The art
// places them too.
#pragma once

#include "level_engine/hints/hint_rules.h"
#include "levels/level3/variables.h"

#include <string_view>
#include <vector>

namespace level3 {

enum SpecialGlow { CourtGlows = 21, HallGlows, GateGlows };

/// Each room lights the hotspots still on show, then its ways on while something waits beyond them.
inline constexpr std::string_view courtSlots[] = {"mov1", "mov2", "mov3",  "mov4",
                                                  "mov5", "mov6", "main3", "main2"};
inline constexpr std::string_view hallSlots[] = {"mov7",  "mov8",  "mov9", "mov10", "mov11",
                                                 "mov12", "mov13", "tq",   "main1"};
inline constexpr std::string_view gateSlots[] = {"mov15", "mov16", "mov17", "mov18", "mov19", "main1"};

/// The steps up to the gate until it is unbolted, the archway until the casket is out of the hall.
inline std::vector<level_engine::GlowSlot> courtGlowSlots() {
    return level_engine::glowSlots(courtSlots, {{7, puzzle19 < 2}, {8, puzzle14 < 2}});
}

/// The stone door until the casket is taken from behind it, the archway until the seal's lock is open.
inline std::vector<level_engine::GlowSlot> hallGlowSlots() {
    return level_engine::glowSlots(hallSlots, {{8, puzzle14 < 2}, {9, puzzle52 < 1}});
}

/// The steps down until the casket is out of the hall.
inline std::vector<level_engine::GlowSlot> gateGlowSlots() {
    return level_engine::glowSlots(gateSlots, {{6, puzzle14 < 2}});
}

} // namespace level3
