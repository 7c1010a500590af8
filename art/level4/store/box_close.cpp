// Close-up a9: the round wooden box on the top shelf, its lid inlaid with a star, among the crocks.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol boxCloseUp() {
    const Shot s{camera({boxFoot.x + 1, boxFoot.y + 9, boxFoot.z}), 10};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 9), enlarged(shelves(), s)}, closeAir("box air")));
    const Point at = enlarged(camera({boxFoot.x, boxFoot.y + 5, boxFoot.z}), s);
    Symbol stages;
    stages.add("obj14", view.thing(enlarged(starBox(), s), around(at + Point{0, -120}, 380, 360)));
    panel.add("mc9", stages);
    return panel;
}

const Export a9("VRN_4", "a9", boxCloseUp);

} // namespace
} // namespace level4::art::store
