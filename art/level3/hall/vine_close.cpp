// The end of the fallen beam, close (a7): the coil of creeper vine hangs from it, to be lifted off.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol vineCloseUp() {
    const Sight s = closeLook({beamEnd.x + 10, beamEnd.y - 30, beamEnd.z}, 5.2);
    const View view = closeUpView(s);
    Symbol panel = closeUpPanel(s, Node{fallenBeam(s), hangingVines(s)}, 5);
    const Point coil = s({beamEnd.x - 2, beamEnd.y - 24, beamEnd.z});
    panel.add("obj9", view.thing(vineCoil(s), around(coil, 180)));
    return panel;
}

const Export a7("VRN_3", "a7", vineCloseUp);

} // namespace
} // namespace level3::art::hall
