// The leather pouch on the bench: a tap flips its flap open, and a dried marigold lies inside.
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 6;
constexpr Point place = handSpot + Point{0, 10};

Node body() {
    return Node{
        restingShadow(place + Point{20, 170}, {260, 40}),
        fill("M-240 -60 C-250 80 -200 160 0 170 C200 160 250 80 240 -60Z", "#7a4a26").at(place),
        line("M-220 -40 C-220 80 -180 140 0 150 C180 140 220 80 220 -40", "#c89860", 3).at(place).opacity(.6),
        oval(place + Point{0, -60}, {240, 40}, "#2a160a")};
}

/// The flap hinged on the back rim, folding up and over towards the viewer's far side.
Node flap(double share) {
    const double fold = 1 - 2 * share;
    return fill("M-240 0 H240 L180 150 C100 200 -100 200 -180 150Z", share < .5 ? "#8a5630" : "#5a3418")
        .scaled(1, fold)
        .at(place + Point{0, -60});
}

Node marigold() {
    Node flower;
    for (int petal = 0; petal < 12; ++petal)
        flower += oval(polar({34}, petal * 30), {26, 12}, "#e09020").rotated(petal * 30);
    flower += dot({0, 0}, 20, "#8a4a10");
    return flower.at(handSpot);
}

Symbol pouchView() {
    const View view{benchLight()};
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(benchBehind(view));
    clip.add(view.sprite(body()));
    clip.add(view.sprite(marigold())).frames(shut + 1, open - 1);
    clip.add(view.sprite(flap(0))).frame(shut);
    addMovement(clip, view, shut, open, [](double share) { return flap(share); });
    clip.add(view.sprite(flap(1))).from(open);
    clip.add("obj45", view.thing(marigold(), {handSpot.x - 90, handSpot.y - 90, 180, 180})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner17", pouchView};

} // namespace
} // namespace level4::art::views_b
