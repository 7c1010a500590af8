// The rubble by the left wall, close (a8): the old bronze spade blade lies half under the stones.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol bladeCloseUp() {
    const Sight s = closeLook({bladeAt.x + 4, 10, bladeAt.z + 6}, 7);
    const View view = closeUpView(s);
    Symbol panel = closeUpPanel(s, {}, 5);
    panel.add("obj10", view.thing(spadeBlade(s), around(s({bladeAt.x, 0, bladeAt.z - 8}), 200)));
    panel.add(view.sprite(bladeRubble(s))).passive();
    return panel;
}

const Export a8("VRN_3", "a8", bladeCloseUp);

} // namespace
} // namespace level3::art::hall
