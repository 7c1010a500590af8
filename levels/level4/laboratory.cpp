// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

Scene laboratory() { return {"main3"}; }

} // namespace level4
