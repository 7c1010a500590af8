// The painted ceiling over the arch, close (a30): among the gold stars, the four star patterns picked out
// larger in their gilt frames, which the strongbox's windows must show. It only stands still to be read.
#include "art/level4/vault/vault.h"
#include "levels/level4/answers.h"

namespace level4::art::vault {
namespace {

constexpr Shot shot{{640, 140}, 2.2};

Symbol ceilingCloseUp() {
    const View view = closeUpView(shot);
    Symbol stages;
    stages.label("a1", 1);
    // Looking up: the ribs and plaster run on overhead, and the ring's top and keystone show at the foot.
    const Node overhead = rect(closeUp, "#101a50");
    stages.add(view.backdrop({overhead, enlarged(Node{ceiling(), backWall(), portal({})}, shot)},
                             air("ceiling close air", closeUp)));
    // The vault rises on into the dark over the eye.
    stages
        .add(Picture(rect({closeUp.x, closeUp.y, closeUp.width, 120},
                          linear({{0, "#05060e", .85}, {1, "#05060e", 0}})),
                     closeUp))
        .passive();
    Symbol panel;
    panel.add("mc30", stages);
    return panel;
}

const Export a30("VRN_4", "a30", ceilingCloseUp);

} // namespace
} // namespace level4::art::vault
