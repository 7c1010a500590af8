// The guardians' close-ups share one drawing of a figure and its slots.
#pragma once

#include "art/level3/hall/hall.h"

namespace level3::art::hall {

/// Panel 12 (the warrior, slots q1 to q3) or 13 (the huntress, slots s1 to s3).
Symbol guardianCloseUp(bool warriorSide);

} // namespace level3::art::hall
