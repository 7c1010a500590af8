// Close-up a21: the bronze crank handle on its nail by the vault door, lifted away.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Symbol crankCloseUp() {
    const Point at = crankOnStage();
    const Shot shot{at + Point{6, -6}, 6.2};
    return pickUpPanel(21, shot, Node{vault(), vaultDoor(0), crankHook()}, crank().at(at),
                       {at.x - 16, at.y - 40, 56, 84}, 30);
}

const Export a21("VRN_4", "a21", crankCloseUp);

} // namespace
} // namespace level4::art::laboratory
