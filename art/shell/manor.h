// The shuttered house, seen from the drive.
#pragma once

#include "art/shell/countryside.h"

namespace menu_art {

/// 570 units wide and 460 tall, with its doorstep at the origin.
Node manor();

/// The one window that is not shuttered, high in the tower.
inline constexpr Point towerWindow{0, -256};

} // namespace menu_art
