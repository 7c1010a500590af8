// The side panels, and the pop-ups and signs of the services. They are in stage coordinates unless noted.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

/// The two side panels stand next to each other, below the title's top row of buttons.
kit::Symbol newsPanel();
/// Code moves it right by `settingsPlace`.
kit::Symbol settingsPanel();
inline constexpr double settingsPlace = 994 / 1.5;

kit::Symbol privacyPanel();
kit::Symbol contactPanel();
kit::Symbol exitPanel();

kit::Symbol signInPanel();
kit::Symbol leaderboardPanel();
kit::Symbol retrievePanel();
kit::Symbol syncPanel();

/// `RS_POP`, `saveMc` and `notice`, which rest out of sight until there is something to announce.
kit::Symbol statusSigns();

} // namespace menu_art
