// The mosaic casket on the bench: its lid of fourteen glazed tiles is the puzzle; once set, the catch
// lifts and the lid swings back, and a dew vial and a twist of silver dust lie inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <algorithm>

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 10;
constexpr Rect box{middle.x - 300, middle.y - 60, 600, 240};
constexpr Rect top{middle.x - 300, middle.y - 200, 600, 140};

Node body() {
    return Node{restingShadow(middle + Point{20, 190}, {340, 40}), rect(box, "#6a4022", 8),
                rectLine(box.inset(10), "#c8a050", 3, 6)};
}

/// Fourteen glazed tiles, seven in each of two rows, on the lid's top; its underside is bare oak.
Node lidFace(bool underside) {
    Node lid{rect({0, 0, 600, 140}, underside ? "#3a2412" : "#4a2a14", 8)};
    if (underside)
        return Node{lid, rectLine({14, 14, 572, 112}, "#5a3a1e", 4, 6)};
    const Colour glazes[] = {"#2a6a8a", "#c89a3a", "#8a3a2a", "#3a7a5a"};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            lid += rect({12 + column * 83.0, 10 + row * 62.0, 78, 56}, glazes[(row * 3 + column) % 4], 6);
    return lid;
}

/// The lid hinges on the back edge and swings up past upright, foreshortened as it turns.
Node lid(double share) {
    const double down = 1 - share * 1.7;
    return lidFace(down < 0).scaled(1, down).at(top.x, top.y);
}

Node inside() {
    return Node{rect(top, "#2a160a", 6), rect(top.inset(12), "#1a0c04", 4)};
}

Node catchPlate(double share) {
    return rect({middle.x - 30, box.y - 24 - share * 40, 60, 44}, "#d8b060", 6);
}

Point vialAt() {
    return top.point(.32, .55);
}

Point dustAt() {
    return top.point(.7, .5);
}

Node vial() {
    return items::dewVial().scaled(1.8).rotated(-70).at(vialAt());
}

Node dust() {
    return items::silverDust().scaled(1.6).at(dustAt());
}

Symbol casketView() {
    const rooms::Setting room = rooms::vaultShelf();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(body()));
    clip.add(view.sprite(inside())).from(shut + 1);
    clip.add(view.sprite(Node{vial(), dust()})).frames(shut + 1, open - 1);
    clip.add(view.sprite(Node{lid(0), catchPlate(0)})).frame(shut);
    addMovement(clip, view, shut, open, [](double share) {
        Node moving{lid(std::min(1.0, share * 1.2))};
        if (share < .3)
            moving += catchPlate(share / .3);
        return moving;
    });
    clip.add(view.sprite(lid(1))).from(open);
    clip.add("zoom53", view.thing(lid(0), top.inset(-10))).frame(shut);
    clip.add("obj40", view.thing(vial(), {vialAt().x - 90, vialAt().y - 70, 180, 140})).from(open);
    clip.add("obj41", view.thing(dust(), {dustAt().x - 90, dustAt().y - 70, 180, 140})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner13", casketView};

} // namespace
} // namespace level4::art::views_b
