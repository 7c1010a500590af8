// Close-up a19: the folded card bound in silk, propped against a flask on the shelf, lifted away.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Symbol cardCloseUp() {
    const Point at = cardOnStage();
    const Shot shot{at + Point{2, -18}, 8.2};
    const Node card = foldedCard().scaled(camera.focalLength / shelfFoot.z).at(at);
    return pickUpPanel(19, shot,
                       Node{shelves(), barkJar().scaled(camera.focalLength / shelfFoot.z).at(jarOnStage())},
                       card, {at.x - 18, at.y - 40, 36, 40}, 28);
}

const Export a19("VRN_4", "a19", cardCloseUp);

} // namespace
} // namespace level4::art::laboratory
