// Close-up a13: the shallow basket of dried beans on the lowest shelf, two blue gems lying among them.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol basketCloseUp() {
    const Shot s{camera({basketFoot.x, basketFoot.y + 7, basketFoot.z}), 8};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 6), enlarged(Node{shelves(), beanBasket()}, s)},
                            closeAir("basket air")));
    Symbol stages;
    for (int k = 0; k < 2; ++k)
        stages.add(k == 0 ? "obj17" : "obj17a",
                   gleaming(view, enlarged(basketGem(k), s), enlarged(basketGemOnStage(k), s),
                            2.4 * camera.focalLength / basketFoot.z * s.zoom,
                            around(enlarged(basketGemOnStage(k), s), 120, 120)));
    panel.add("mc13", stages);
    return panel;
}

const Export a13("VRN_4", "a13", basketCloseUp);

} // namespace
} // namespace level4::art::store
