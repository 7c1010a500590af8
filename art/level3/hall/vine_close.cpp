// The end of the fallen beam, close (a7): the coil of creeper vine hangs from it, to be lifted off.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol vineCloseUp() {
    const Look s = closeLook({beamEnd.x + 2, beamEnd.y - 20, beamEnd.z}, 6.6, {40, 70});
    // Light from the pool reaches in under the beam's end.
    const Node reach =
        glow(s({beamEnd.x + 30, beamEnd.y - 40, beamEnd.z - 10}), {420, 340}, "#b88058", .75).screened();
    const View view = closeUpView(s, reach);
    // The tumbled blocks below stand sharp with the beam: the coil hangs just clear of them.
    Symbol panel = closeUpPanel(s, Node{rubble(s), fallenBeam(s), hangingVines(s)}, 5, reach);
    const Point coil = s({beamEnd.x - 2, beamEnd.y - 24, beamEnd.z});
    panel.add("obj9", view.thing(vineCoil(s), around(coil, 180)));
    return panel;
}

const Export a7("VRN_3", "a7", vineCloseUp);

} // namespace
} // namespace level3::art::hall
