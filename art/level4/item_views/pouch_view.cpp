// The leather pouch on the bench: a tap flips its flap up over the back, and a dried marigold lies in
// its mouth.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 6;
constexpr double scale = 4.6;
// The shut flap lies on the hand spot.
constexpr Point place = handSpot + Point{0, 8 * scale};
constexpr Point flowerAt = place + Point{0, -15 * scale};
constexpr Colour leather = "#7a4a26";

Node bag() {
    return Node{
        restingShadow(place + Point{20, 36 * scale}, {180, 30}),
        fill("M-32 -18 C-38 10 -30 34 0 36 C30 34 38 10 32 -18Z", leather).scaled(scale).at(place),
        line("M-20 20 C-10 26 10 26 20 20", tone(leather, -.5), .8).scaled(scale).at(place).opacity(.6),
        oval(place + Point{0, -19 * scale}, {32 * scale, 5 * scale}, "#2a160a")};
}

/// The flap, hinged on the back rim of the mouth, turns up and over; past upright its lining shows.
Node flap(double share) {
    const double fold = share < .5 ? 1 - 2 * share : -(share - .5) * 1.6;
    const Path outline = "M-34 0 C-20 -8 20 -8 34 0 C30 20 10 28 0 28 C-10 28 -30 20 -34 0Z";
    Node face{fill(outline, fold > 0 ? tone(leather, .2) : tone(leather, -.35))};
    if (fold > 0)
        face += Node{line("M-30 2 C-26 18 -10 25 0 25 C10 25 26 18 30 2", "#e8c890", .6).opacity(.7),
                     rect({-3, 24, 6, 12}, "#d8c8a0", 3)};
    return face.scaled(scale, scale * fold).at(place + Point{0, -20 * scale});
}

Node marigold() {
    Node flower;
    for (int petal = 0; petal < 14; ++petal)
        flower += oval({30, 0}, {24, 10}, tone("#e09020", petal % 2 ? -.15 : .1)).rotated(petal * 360.0 / 14);
    flower += dot({0, 0}, 16, "#7a3a10");
    return flower.scaled(1, .7).at(flowerAt);
}

Symbol pouchView() {
    const rooms::Setting room = rooms::vaultShelf();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(bag()));
    clip.add(view.sprite(marigold())).frames(shut + 1, open - 1);
    clip.add(view.sprite(flap(0))).frame(shut);
    addMovement(clip, view, shut, open, [](double share) { return flap(share); });
    clip.add(view.sprite(flap(1))).from(open);
    clip.add("obj45", view.thing(marigold(), {flowerAt.x - 80, flowerAt.y - 60, 160, 130})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner17", pouchView};

} // namespace
} // namespace level4::art::views_b
