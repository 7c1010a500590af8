// What stands in the hall: the stairs, a long-case clock, a table and the family's pictures.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

Node hallFurniture(const Camera& camera);
/// Its candles' flames, which are emitters.
Node hallFlames(const Camera& camera);

} // namespace level1::art::cut_scenes
