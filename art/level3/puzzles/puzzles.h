// The wall of beasts (zoom51) and the seal's block lock (zoom52), as the boards and their hint pages draw
// them.
#pragma once

#include "art/kit/kit.h"

#include <array>

namespace level3::art::puzzles {

/// The beast carved on a tile of the wall, 1 to 16 row by row, as a flat silhouette about 96 units across
/// round the origin, its cut lines lighter. The two tiles of a pair carry the same beast.
kit::Node beastSilhouette(int tile, kit::Colour colour);

/// The carving's kind, the same for the two tiles of a pair and different for every other tile.
int beastOf(int tile);

/// The block lock seen from above in small, `cell` units a cell, its top left corner at the origin, during
/// the move of a shortest solution (1 to 10): the blocks where the move leaves them, the one that moved in
/// its stone's colour with a trail back to where it stood, the others dimmed.
kit::Node blockMove(int move, double cell);

/// Each block's stone: green basalt, red sandstone, blue slate.
kit::Colour blockStone(int block);

} // namespace level3::art::puzzles
