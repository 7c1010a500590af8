// Close-up a10: the flat tin case lying on the folded-over sack of meal.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol caseCloseUp() {
    const Shot s{camera({caseFoot.x, caseFoot.y, caseFoot.z}) + Point{0, 10}, 4.2};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop(
        {roomBehind(s, 6), enlarged(Node{walls(s.zoom), floorBoards(s.zoom), clutter(), sacks()}, s)},
        closeAir("case air")));
    const Point at = enlarged(camera({caseFoot.x, caseFoot.y + 2, caseFoot.z}), s);
    Symbol stages;
    stages.add("obj23", view.thing(enlarged(tinCase(), s), around(at, 300, 160)));
    panel.add("mc10", stages);
    return panel;
}

const Export a10("VRN_4", "a10", caseCloseUp);

} // namespace
} // namespace level4::art::store
