// Close-up a14: the storekeeper's list, a paper roll tucked behind the tall jar on the middle shelf.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol listCloseUp() {
    const Shot s{camera({rollFoot.x + 4, rollFoot.y + 22, rollFoot.z}), 5.6};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 8), enlarged(shelves(), s)}, closeAir("list air")));
    const Point at = enlarged(camera({rollFoot.x - 5, rollFoot.y + 28, rollFoot.z}), s);
    Symbol stages;
    stages.add("obj18", view.thing(enlarged(paperRoll(), s), around(at, 150, 200)));
    // The jar stands before it; a press on the paper's top still reaches the roll.
    stages.add(view.sprite(enlarged(tallJar(), s))).passive();
    panel.add("mc14", stages);
    return panel;
}

const Export a14("VRN_4", "a14", listCloseUp);

} // namespace
} // namespace level4::art::store
