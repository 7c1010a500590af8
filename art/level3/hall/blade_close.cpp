// The rubble by the left wall, close (a8): the old bronze spade blade lies half under the stones.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol bladeCloseUp() {
    // Looked down on, as one stoops over the rubble.
    const Look s = closeLook({bladeAt.x + 2, 6, bladeAt.z + 4}, 6, {}, 90);
    const Node reach = glow(s({bladeAt.x + 10, 0, bladeAt.z}), {360, 200}, "#a07050", .5).screened();
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, {}, 5, reach);
    panel.add("obj10", view.thing(spadeBlade(s), around(s({bladeAt.x, 0, bladeAt.z - 8}), 200)));
    panel.add(view.sprite(bladeRubble(s))).passive();
    return panel;
}

const Export a8("VRN_3", "a8", bladeCloseUp);

} // namespace
} // namespace level3::art::hall
