// The mosaic casket on the bench: its lid of fourteen glazed tiles is the puzzle; once set, the catch
// lifts and the lid swings back, and a dew vial and a twist of silver dust lie inside.
#include "art/level4/item_views/staging_b.h"

#include <algorithm>

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 10;
constexpr Rect box{middle.x - 300, middle.y - 60, 600, 240};
constexpr Rect top{middle.x - 300, middle.y - 200, 600, 140};

Node body() {
    return Node{restingShadow(middle + Point{20, 190}, {340, 40}), rect(box, "#6a4022", 8),
                rect({box.x, box.y, box.width, 30}, "#2a160a"), rectLine(box.inset(10), "#c8a050", 3, 6)};
}

/// Fourteen glazed tiles, seven in each of two rows.
Node lidTiles() {
    Node lid{rect({0, -140, 600, 140}, "#4a2a14", 8)};
    const Colour glazes[] = {"#2a6a8a", "#c89a3a", "#8a3a2a", "#3a7a5a"};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            lid += rect({12 + column * 83.0, -130 + row * 62.0, 78, 56}, glazes[(row * 3 + column) % 4], 6);
    return lid;
}

/// The lid hinges on the back edge and folds up, shortening as it turns away.
Node lid(double share) {
    return lidTiles().scaled(1, 1 - share * 1.6).at(box.x, box.y);
}

Node catchPlate(double share) {
    return rect({middle.x - 30, box.y - 10 - share * 40, 60, 50}, "#d8b060", 6);
}

Node vial() {
    return items::dewVial().scaled(2.2).rotated(-70).at(box.point(.32, .2));
}

Node dust() {
    return items::silverDust().scaled(2.2).at(box.point(.7, .2));
}

Symbol casketView() {
    const View view{benchLight()};
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(benchBehind(view));
    clip.add(view.sprite(body()));
    clip.add(view.sprite(Node{vial(), dust()})).frames(shut + 1, open - 1);
    clip.add(view.sprite(Node{lid(0), catchPlate(0)})).frame(shut);
    addMovement(clip, view, shut, open, [](double share) {
        return Node{lid(std::min(1.0, share * 1.2)), catchPlate(std::min(1.0, share * 3))};
    });
    clip.add(view.sprite(lid(1))).from(open);
    clip.add("zoom53", view.thing(lid(0), top.inset(-10))).frame(shut);
    clip.add("obj40", view.thing(vial(), {box.point(.32, .2).x - 90, box.y - 70, 180, 150})).from(open);
    clip.add("obj41", view.thing(dust(), {box.point(.7, .2).x - 90, box.y - 70, 180, 150})).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner13", casketView};

} // namespace
} // namespace level4::art::views_b
