// Close-up a10: the flat tin case lying on the folded-over sack of meal.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

Symbol caseCloseUp() {
    const Shot s{camera({caseFoot.x, caseFoot.y + 7, caseFoot.z}), 9.5};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(
        view.backdrop({roomBehind(s, 9), enlarged(sacks(), s).filtered(blur(1.6))}, closeAir("case air")));
    const Point at = enlarged(camera({caseFoot.x, caseFoot.y + 8, caseFoot.z}), s);
    Symbol stages;
    stages.add("obj23", view.thing(enlarged(tinCase(), s), around(at, 620, 320)));
    panel.add("mc10", stages);
    return panel;
}

const Export a10("VRN_4", "a10", caseCloseUp);

} // namespace
} // namespace level4::art::store
