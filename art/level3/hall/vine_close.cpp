// The end of the fallen beam, close (a7): the coil of creeper vine hangs from it, to be lifted off.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol vineCloseUp() {
    const Look s = closeLook({beamEnd.x + 2, beamEnd.y - 24, beamEnd.z}, 7.2, {60, 20});
    // Light from the pool reaches in under the beam's end.
    const Node reach =
        glow(s({beamEnd.x + 20, beamEnd.y - 30, beamEnd.z}), {260, 220}, "#a07050", .5).screened();
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, Node{fallenBeam(s), hangingVines(s)}, 5, reach);
    const Point coil = s({beamEnd.x - 2, beamEnd.y - 24, beamEnd.z});
    panel.add("obj9", view.thing(vineCoil(s), around(coil, 180)));
    return panel;
}

const Export a7("VRN_3", "a7", vineCloseUp);

} // namespace
} // namespace level3::art::hall
