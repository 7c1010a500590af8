// Close-up a18: the stoneware jar of willow bark on the shelf; its one curl is drawn out.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Symbol jarCloseUp() {
    const Point at = jarOnStage();
    const Shot shot{at + Point{2, -26}, 6.4};
    return pickUpPanel(18, shot, Node{shelves(), barkJar().scaled(camera.focalLength / shelfFoot.z).at(at)},
                       barkCurl(), {at.x - 14, at.y - 58, 30, 30}, 27);
}

const Export a18("VRN_4", "a18", jarCloseUp);

} // namespace
} // namespace level4::art::laboratory
