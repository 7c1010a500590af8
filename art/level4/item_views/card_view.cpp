// The folding card laid open on the bench: four brass vessels drawn in a row, the order of the cabinet's
// panel.
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr Colour ink = "#4a2e16";

Node vessel(int kind, Point at) {
    switch (kind) {
    case 0: // alembic: a bulb with a long beak
        return Node{ovalLine(at + Point{0, 30}, {34, 30}, ink, 5),
                    line(segment(at + Point{0, 0}, at + Point{0, -30}), ink, 5),
                    line(segment(at + Point{0, -30}, at + Point{60, 10}), ink, 4)};
    case 1: // beaker: straight sides, a lip
        return Node{rectLine({at.x - 28, at.y - 30, 56, 90}, ink, 5, 6),
                    line(segment(at + Point{-34, -30}, at + Point{-20, -30}), ink, 5)};
    case 2: // mortar with its pestle
        return Node{line("M-40 20 H40 C40 70 -40 70 -40 20Z", ink, 5).at(at),
                    line(segment(at + Point{10, 20}, at + Point{40, -30}), ink, 7)};
    default: // retort: a round belly and a neck bent down
        return Node{ovalLine(at + Point{-10, 30}, {32, 30}, ink, 5),
                    line("M10 10 C40 -30 60 -30 70 40", ink, 5).at(at)};
    }
}

Symbol cardView() {
    const View view{benchLight()};
    Symbol clip;
    clip.label("a1", 1);
    clip.add(benchBehind(view));
    const Rect card{middle.x - 380, middle.y - 170, 760, 340};
    Node drawing{restingShadow(middle + Point{20, 190}, {380, 40}, .8), rect(card, "#e8d8b0", 10),
                 rect({card.x + 380, card.y, 380, card.height}, "#dccaa0", 10).opacity(.6),
                 line(segment(card.point(.5, 0), card.point(.5, 1)), "#a88c60", 3),
                 rectLine(card.inset(16), "#8a6a3a", 2, 6)};
    // Alembic, beaker, mortar, retort, left to right.
    for (int slot = 0; slot < 4; ++slot)
        drawing += vessel(slot, card.point(.14 + slot * .24, .42));
    for (int slot = 0; slot < 3; ++slot)
        drawing += line(segment(card.point(.22 + slot * .24, .8), card.point(.3 + slot * .24, .8)), ink, 3)
                       .opacity(.6);
    clip.add(view.sprite(drawing));
    return clip;
}

const Export exportView{"VRN_4", "iner11", cardView};

} // namespace
} // namespace level4::art::views_b
