// Close-up a20: the scallop dish on the window sill, beside the stone bird, with one river pearl in it.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

Symbol dishCloseUp() {
    const Point at = pearlOnStage();
    const Shot shot{dishOnStage() + Point{6, -8}, 13};
    return pickUpPanel(20, shot, Node{backWall(), perch(), kingfisher(0, false), sillDish()}, pearl(),
                       {at.x - 12, at.y - 12, 24, 24}, 29);
}

const Export a20("VRN_4", "a20", dishCloseUp);

} // namespace
} // namespace level4::art::laboratory
