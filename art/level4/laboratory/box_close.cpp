// Close-up a17: the puzzle box on the work bench, under the cabinet, lifted away.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Symbol boxCloseUp() {
    const Shot shot{boxOnStage() + Point{0, -14}, 8.6};
    const Point at = boxOnStage();
    return pickUpPanel(17, shot, Node{bench(), apothecary(0, 0)}, puzzleBox().at(at),
                       {at.x - 22, at.y - 26, 44, 32}, 26);
}

const Export a17("VRN_4", "a17", boxCloseUp);

} // namespace
} // namespace level4::art::laboratory
