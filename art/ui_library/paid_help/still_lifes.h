// The pictures of the panels that sell help. Each is centred on the origin and fits in 190 by 220 units.
#pragma once

#include "art/kit/kit.h"

namespace help_art {

/// A reading glass over a keyhole.
kit::Node readingGlass();
kit::Node lantern();
/// A jigsaw whose last piece is on its way.
kit::Node jigsaw();
kit::Node openDoor();
/// It lies open at a map.
kit::Node guideBook();
/// A sealed scroll that shows the way through a maze.
kit::Node solvedMaze();
/// A purse with its coins spilled before it, or with only one left.
kit::Node purse(bool full);

} // namespace help_art
