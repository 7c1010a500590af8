// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

ItemData items() {
    return {.kinds = FireFeather, .LastFNo = 48, .stacks = {{Gem, Gobj1}, {Counterweight, Gobj2}}};
}

} // namespace level4
