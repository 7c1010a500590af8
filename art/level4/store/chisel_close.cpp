// Close-up a11: the mason's chisel driven into the barrel head, in the window's light.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol chiselCloseUp() {
    const Shot s{aboveBarrelHead(chiselOnHead, 10), 5};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 6), enlarged(barrel(s.zoom), s)},
                            Node{enlarged(shaft(), s), closeAir("chisel air")}));
    const Point at = enlarged(aboveBarrelHead(chiselOnHead, 14), s);
    Symbol stages;
    stages.add("obj15", view.thing(enlarged(chisel(0), s), around(at, 160, 320)));
    panel.add("mc11", stages);
    return panel;
}

const Export a11("VRN_4", "a11", chiselCloseUp);

} // namespace
} // namespace level4::art::store
