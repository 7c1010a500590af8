// The pole, close (a1): a dead sapling's stem, its bark peeling, leaning on the column's last drum.
#include "art/level3/court/court.h"

namespace level3::art::court {
namespace {

constexpr double zoom = 3;

Symbol poleCloseUp() {
    const Point foot = camera({-60, 0, 362}), top = camera({-150, 2 * drumRadius + 4, drumZ - 16});
    const Shot s{between(foot, top) + Point{-30, -10}, zoom};
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(
        view.backdrop({courtBehind(s, 12), softGround(s), enlarged(Node{columnDrums(), drumWeight()}, s)},
                      closeAir("pole air")));
    const Point a = enlarged(foot, s), b = enlarged(top, s);
    panel.add("obj1",
              view.thing(enlarged(pole(), s), Rect{std::min(a.x, b.x) - 30, std::min(a.y, b.y) - 30,
                                                   std::abs(b.x - a.x) + 60, std::abs(b.y - a.y) + 60}));
    return panel;
}

const Export a1("VRN_3", "a1", poleCloseUp);

} // namespace
} // namespace level3::art::court
