// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

Scene vault() { return {"main4"}; }

} // namespace level4
