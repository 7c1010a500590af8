// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

Scene store() { return {"main2"}; }

} // namespace level4
