// Whole rooms as the player first finds them, each one drawing that fills the stage.
#pragma once

#include "art/kit/kit.h"

namespace level1::art {

kit::Node studyPainting();
kit::Node lumberRoomPainting();

} // namespace level1::art
