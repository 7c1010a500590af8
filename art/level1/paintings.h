// Whole rooms as the player first finds them, or leaves them, each one drawing that fills the stage.
#pragma once

#include "art/kit/kit.h"

namespace level1::art {

kit::Node studyPainting();
/// Left, the boxes stand stacked under the clock and every door hangs open on what was taken.
kit::Node lumberRoomPainting(bool asLeft = false);

} // namespace level1::art
