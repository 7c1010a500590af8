// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

Scene hall() { return {"main1"}; }

} // namespace level4
