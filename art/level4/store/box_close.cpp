// Close-up a9: the round wooden box on the top shelf, its lid inlaid with a star, among the crocks.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol boxCloseUp() {
    const Shot s{camera({boxFoot.x + 6, boxFoot.y + 8, boxFoot.z}), 4.6};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(
        view.backdrop({roomBehind(s, 6),
                       enlarged(Node{walls(s.zoom), shelves(), shelfGoods(), shelfUprights(), clutter()}, s)},
                      closeAir("box air")));
    const Point at = enlarged(camera({boxFoot.x, boxFoot.y + 5, boxFoot.z}), s);
    Symbol stages;
    stages.add("obj14", view.thing(enlarged(starBox(), s), around(at, 200, 150)));
    panel.add("mc9", stages);
    return panel;
}

const Export a9("VRN_4", "a9", boxCloseUp);

} // namespace
} // namespace level4::art::store
