// The wooden egg on the vault's shelf: a tap twists its halves apart, and a salt crystal lies in the lower
// half.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 10;
constexpr double scale = 5.2;
constexpr Point place = middle + Point{0, 40};

Node lowerHalf() {
    return Node{items::woodenEgg().clipped("M-60 5 H60 V60 H-60Z").scaled(scale).at(place),
                oval(place + Point{0, 5 * scale}, {31 * scale, 5.5 * scale}, "#6a4020"),
                oval(place + Point{0, 5.4 * scale}, {27 * scale, 4.2 * scale}, "#3a2410")};
}

Node upperHalf(double share) {
    // Twists a quarter turn and lifts off to the right.
    // Its hollow shows at the cut as it tips away.
    return Node{items::woodenEgg().clipped("M-60 -60 H60 V5 H-60Z"), oval({0, 5}, {29, 5}, "#6a4020"),
                oval({0, 5.4}, {25, 3.8}, "#3a2410")}
        .scaled(scale)
        .rotated(share * 60)
        .at(place + Point{share * 210, -share * 110});
}

Node crystal() {
    // A clear salt crystal, its facets catching the lantern.
    return Node{fill("M-22 6 L-8 -30 L18 -20 L24 6 L2 16Z", "#dfe6ea"),
                fill("M-8 -30 L18 -20 L4 -4Z", "#ffffff"), fill("M-22 6 L-8 -30 L4 -4 L2 16Z", "#c8d2da"),
                fill("M4 -4 L18 -20 L24 6 L2 16Z", "#aab6c0"),
                line("M-22 6 L-8 -30 L18 -20 L24 6 L2 16Z", "#8a98a4", 1.2)}
        .scaled(1.5)
        .at(place + Point{0, 4 * scale});
}

Symbol eggView() {
    const rooms::Setting room = rooms::vaultPlank();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(restingShadow(place + Point{20, 170}, {200, 40}))).from(shut);
    clip.add(view.sprite(items::woodenEgg().scaled(scale).at(place))).frame(shut);
    clip.add(view.sprite(lowerHalf())).from(shut + 1);
    clip.add(view.sprite(crystal())).frames(shut + 1, open - 1);
    addMovement(clip, view, shut, open, [](double share) { return upperHalf(share); });
    clip.add(view.sprite(upperHalf(1))).from(open);
    clip.add("obj43", view.thing(crystal(), {place.x - 70, place.y - 70, 140, 110})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner15", eggView};

} // namespace
} // namespace level4::art::views_b
