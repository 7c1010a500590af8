// The signs on the bedroom's two locks, in the order of their frames.
#pragma once

#include "art/level_kit/emblems.h"

#include <array>

namespace level1::art::bedroom {

using level_kit::Emblem;

inline constexpr std::array wheelSigns{Emblem::Star,   Emblem::Moon,  Emblem::Heart, Emblem::Bell,
                                       Emblem::Anchor, Emblem::Crown, Emblem::Key,   Emblem::Eye};

inline constexpr std::array gridSigns{Emblem::Drop, Emblem::Clover, Emblem::Sun, Emblem::Moth,
                                      Emblem::Diamond};

} // namespace level1::art::bedroom
