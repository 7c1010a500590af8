// The workshop's sliding-tile board (zoom52): its eight painted tools, the tiles and the target cards that
// the board's cabinet, the puzzle and its hint pages all draw.
#pragma once

#include "art/kit/kit.h"

namespace level2::art::puzzles {

/// A tool painted on an enamel tile, 1 spanner to 8 chisel, about 100 units across round the origin.
kit::Node toolPicture(int picture);
/// A whole tile, 140 units square round the origin, showing one picture; 9 is the empty cell.
kit::Node tile(int picture);
/// The card that a board's round shows beside the grid: its column of three tools and the arrow of rivets
/// that points at it. About 200 by 300 units round the origin; the hint pages draw it too.
kit::Node targetCard(int round);

} // namespace level2::art::puzzles
