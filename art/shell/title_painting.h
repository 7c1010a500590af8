// The title's painting.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

inline constexpr kit::Point titleMoon{1020, 190};
inline constexpr kit::Point manorDoorstep{925, 500};

/// The house by night beyond its open gate. The left half is left calm for the game's name and the buttons.
kit::Picture titlePainting();
/// The same, dim and out of focus, to stand behind a panel.
kit::Picture titleOutOfFocus();
/// What a flash of lightning adds to it.
kit::Picture lightning();

} // namespace menu_art
