// The level's hints. None yet: the hint button finds nothing to show.
#include "levels/level2/level2.h"

namespace level2 {

HintData hints() {
    return {};
}

} // namespace level2
