// The river stone, close (a2): round, grey and smooth, lying on the flags by the foot of the steps.
#include "art/level3/court/court.h"

namespace level3::art::court {
namespace {

constexpr double zoom = 4.5;

Symbol stoneCloseUp() {
    const Point at = camera(stoneFoot);
    const Shot s{at + Point{-10, -30}, zoom};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({courtBehind(s, 12), softGround(s), enlarged(steps(), s).filtered(blur(2, .05)),
                             enlarged(ferns(), s)},
                            closeAir("stone air")));
    const Point middle = enlarged(at + Point{0, -20}, s);
    panel.add("obj2", view.thing(enlarged(riverStone(), s), Rect{middle.x - 170, middle.y - 130, 340, 250}));
    return panel;
}

const Export a2("VRN_3", "a2", stoneCloseUp);

} // namespace
} // namespace level3::art::court
