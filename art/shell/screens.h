// The screens and pop-ups that stand on the shell's timeline. All are in stage coordinates.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

kit::Symbol studioLogo();
kit::Symbol titleAnimation();
kit::Symbol titleScreen();
kit::Symbol loadingScreen();
/// The sky behind the level map, the map's holder and the buttons that stay put while it scrolls.
kit::Symbol levelMapScreen();

kit::Symbol backgroundPause();
kit::Symbol buttonPause();
kit::Symbol unavailableLevelPanel();
kit::Symbol askPanel();
kit::Symbol updatePanel();
kit::Symbol rewardPanel();
kit::Symbol rateUsPanel();

} // namespace menu_art
