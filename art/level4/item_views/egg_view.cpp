// The wooden egg on the bench: a tap twists its halves apart, and a salt crystal lies in the lower half.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 10;
constexpr double scale = 4.4;
constexpr Point place = middle + Point{0, 40};

Node lowerHalf() {
    return Node{items::woodenEgg().clipped("M-60 5 H60 V60 H-60Z").scaled(scale).at(place),
                oval(place + Point{0, 22}, {78, 16}, "#6a4020"),
                oval(place + Point{0, 24}, {68, 12}, "#3a2410")};
}

Node upperHalf(double share) {
    // Twists a quarter turn and lifts off to the right.
    return items::woodenEgg()
        .clipped("M-60 -60 H60 V5 H-60Z")
        .scaled(scale)
        .rotated(share * 60)
        .at(place + Point{share * 260, -share * 120});
}

Node crystal() {
    return fill("M-22 6 L-8 -30 L18 -20 L24 6 L2 16Z", "#eef2f4").at(place + Point{0, 14});
}

Symbol eggView() {
    const rooms::Setting room = rooms::vaultShelf();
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
