// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

HintData hints() { return {}; }

} // namespace level4
