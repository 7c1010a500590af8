// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

FullScreenPuzzle lureBoard() { return {.label = "zoom51"}; }
FullScreenPuzzle glassDoor() { return {.label = "zoom52"}; }
FullScreenPuzzle mosaic() { return {.label = "zoom53"}; }

} // namespace level4
