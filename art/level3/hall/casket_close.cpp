// The niche behind the stone door, close (a14): once the wall of beasts has sunk, the stone casket waits on
// its ledge.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol casketCloseUp() {
    const Position at = casketAt();
    const Look s = closeLook({at.x, at.y + 24, at.z}, 5.2);
    // Deep in the chamber only a little of the pool's light arrives, low and from the front.
    const Node reach = glow(s({at.x, at.y + 4, at.z - 20}), {260, 150}, "#7a5038", .6).screened();
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, {}, 5, reach);
    Symbol stages(2);
    stages.label("a1", 1).label("a2", 2);
    stages.add(view.sprite(Node{doorFrame(s), stoneDoor(s, 1, 1, 1, Chamber::Empty)}));
    stages.add(view.sprite(casket(s))).frame(1);
    stages.add("obj14", view.thing(casket(s), around(s(at) + Point{0, -40}, 220))).frame(2);
    panel.add("mc14", stages);
    return panel;
}

const Export a14("VRN_3", "a14", casketCloseUp);

} // namespace
} // namespace level3::art::hall
