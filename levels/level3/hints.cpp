// Level 3's hints. Each view lists its rows in order, and the first that holds gives the hint. The frames of
// the hands and drag paths are listed in hint_targets.h.
#include "levels/level3/level3.h"

namespace level3 {

HintData hints() {
    return {.glows = glowTargets, .pointers = pointerTargets, .paths = pathTargets};
}

} // namespace level3
