// Nameless cover pictures that stand for the maker's other games.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

/// A landmark by night, cut to the area. Neighbouring games, counted from 1, differ in landmark and sky.
kit::Node cover(int game, kit::Rect area);

} // namespace menu_art
