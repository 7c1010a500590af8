// The frames of the glow layer that light a whole room, for the special hint, and what each lights. The art
// places them too.
#pragma once

#include "level_engine/hints/hint_rules.h"
#include "levels/level4/hint_targets.h"
#include "levels/level4/variables.h"

#include <string_view>
#include <vector>

namespace level4 {

enum SpecialGlow { HallGlows = 33, StoreGlows, LaboratoryGlows, VaultGlows };

inline constexpr int roomGlowFrames[] = {HallGlows, StoreGlows, LaboratoryGlows, VaultGlows};
static_assert(level_engine::eachFrameOnce(glowTargets, roomGlowFrames));

/// Each room lights its hotspots still on show; a few slots follow the state instead.
inline constexpr std::string_view hallSlots[] = {"mov1", "mov2", "mov3", "mov4",  "mov5",
                                                 "mov6", "mov7", "mov8", "zoom51"};
inline constexpr std::string_view storeSlots[] = {"mov9",  "mov10", "mov11", "mov12", "mov13",
                                                  "mov14", "mov15", "mov16", "main1"};
inline constexpr std::string_view laboratorySlots[] = {"mov17", "mov18", "mov19", "mov20", "mov21",
                                                       "mov22", "mov23", "mov24", "mov25"};
inline constexpr std::string_view vaultSlots[] = {"mov26", "mov27", "mov28", "mov29", "mov30",
                                                  "mov31", "mov32", "main3", "mov32"};

/// The store room's door glows on until the orb is out of the store room, and the lure board until its
/// reel is taken.
inline std::vector<level_engine::GlowSlot> hallGlowSlots() {
    return level_engine::glowSlots(
        hallSlots, {{7, level_engine::shown("mov7") || puzzle16 < 2}, {9, puzzle35 < 1 || puzzle35a < 1}});
}

/// The way back to the hall, once the orb is in hand.
inline std::vector<level_engine::GlowSlot> storeGlowSlots() {
    return level_engine::glowSlots(storeSlots, {{9, puzzle16 >= 2}});
}

inline std::vector<level_engine::GlowSlot> laboratoryGlowSlots() {
    return level_engine::glowSlots(laboratorySlots);
}

/// The stair up, once the portal is whole.
inline std::vector<level_engine::GlowSlot> vaultGlowSlots() {
    return level_engine::glowSlots(vaultSlots, {{8, puzzle32 >= 6}});
}

} // namespace level4
