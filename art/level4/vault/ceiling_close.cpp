// The painted ceiling over the arch, close (a30): among the gold stars, the four star patterns picked out
// larger in their gilt frames, which the strongbox's windows must show. It only stands still to be read.
#include "art/level4/answers.h"
#include "art/level4/vault/vault.h"

namespace level4::art::vault {
namespace {

constexpr Shot shot{{640, 84}, 2.2};

Symbol ceilingCloseUp() {
    const View view = closeUpView(shot);
    Symbol stages;
    stages.label("a1", 1);
    // Looking up: the ring's top and the keystone show at the foot of the view.
    // Overhead the painted vault runs on out of the room's view, stars and all.
    Random random("ceiling overhead");
    Node overhead{rect(closeUp, linear({{0, "#101a50"}, {1, ultramarine}}))};
    for (int i = 0; i < 60; ++i) {
        const Point at = random.within(closeUp);
        const double r = random.between(3, 8);
        overhead += fill(starburst(5, r * .4, r, at), goldLeaf).opacity(random.between(.5, 1));
    }
    stages.add(view.backdrop({overhead, enlarged(Node{ceiling(), backWall(), portal({})}, shot)},
                             air("ceiling close air", closeUp)));
    // The gold leaf of the frames catches the lantern from the left.
    Node gleam;
    const double w = ceilingFrames.width / 4;
    for (int i = 0; i < 4; ++i) {
        const Rect frame = enlarged(
            Rect{ceilingFrames.x + i * w + 6, ceilingFrames.y + 8, w - 12, ceilingFrames.height - 16}, shot);
        gleam += line(segment(frame.point(0, 1), frame.point(0, 0)), "#fff0c0", 3).opacity(.6 - i * .12);
        gleam += line(segment(frame.point(0, 0), frame.point(1, 0)), "#fff0c0", 2).opacity(.5 - i * .1);
    }
    stages.add(Picture(Node{gleam}.screened(), closeUp)).passive();
    Symbol panel;
    panel.add("mc30", stages);
    return panel;
}

const Export a30("VRN_4", "a30", ceilingCloseUp);

} // namespace
} // namespace level4::art::vault
