// The altar's top step, close (a9): the small painted tablet lies face down on it.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

Symbol tabletCloseUp() {
    const Position at = tabletAt();
    const Look s = closeLook({at.x + 4, at.y + 4, at.z}, 13, {0, 30}, 70);
    const View view = closeUpView(s);
    Symbol panel = closeUpPanel(s, Node{altarFace(s, 0), altarBody(s)}, 5);
    panel.add("obj11", view.thing(tablet(s), around(s(at), 200)));
    return panel;
}

const Export a9("VRN_3", "a9", tabletCloseUp);

} // namespace
} // namespace level3::art::hall
