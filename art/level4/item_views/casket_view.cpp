// The mosaic casket on the strongbox's iron floor: its lid of fourteen glazed tiles is the puzzle; once set,
// the catch lifts and the lid swings back, and a dew vial and a twist of silver dust lie inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"

#include <algorithm>

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, open = 10;
constexpr Rect box{middle.x - 300, middle.y - 60, 600, 240};
constexpr Rect top{middle.x - 300, middle.y - 200, 600, 140};

constexpr Colour walnut = "#5a3420", mount = "#d09a48";

Node body() {
    Random random("mosaic casket body");
    Node front{restingShadow(middle + Point{30, 196}, {350, 40}),
               // Squat turned feet under the corners.
               oval({box.x + 40, box.bottom() + 8}, {30, 14}, tube(tone(walnut, -.2))),
               oval({box.right() - 40, box.bottom() + 8}, {30, 14}, tube(tone(walnut, -.2))),
               rect(box, linear({{0, tone(walnut, .15)}, {1, tone(walnut, -.3)}}), 8)};
    front += figure(random, box.inset(6), 16).clipped(Path(box));
    // A raised panel on the front, a moulded lip under the lid and a plinth at the foot.
    front += panel(box.inset(34), walnut, 4);
    front += rect({box.x - 8, box.y, box.width + 16, 16},
                  linear({{0, tone(walnut, .45)}, {1, tone(walnut, -.3)}}), 4);
    front += rect({box.x - 10, box.bottom() - 22, box.width + 20, 22},
                  linear({{0, tone(walnut, .3)}, {1, tone(walnut, -.5)}}), 4);
    front += line(segment({box.right() - 2, box.y + 16}, {box.right() - 2, box.bottom() - 22}),
                  tone(walnut, -.6), 4);
    front += scuffs(random, box.inset(10), {.count = 24, .length = 20});
    // Brass mounts on the front corners.
    for (const double x : {box.x, box.right() - 46})
        front += rect({x, box.y + 16, 46, box.height - 38}, metal(mount, downwards), 3)
                     .filtered(relief({.softness = .8, .depth = 1.4, .shine = .8}));
    front +=
        Node{dot({middle.x, box.y + 110}, 26, metal(mount)), keyhole().scaled(1.4).at(middle.x, box.y + 110)};
    return front;
}

/// A glazed tile: its colour pooled dark at the edges and bright where the glaze is thick, with a shine.
Node tile(Rect area, Colour glaze) {
    return Node{
        rect(area.inset(-2), "#2a1a10", 7),
        rect(area, radial({{0, tone(glaze, .25)}, {.7, glaze}, {1, tone(glaze, -.45)}}, {{.35, .3}, .8}), 6),
        oval(area.point(.32, .28), {area.width * .22, area.height * .12}, "#ffffff").opacity(.35),
        line(segment(area.point(.1, .96), area.point(.9, .96)), tone(glaze, -.6), 2).opacity(.6)};
}

/// Fourteen glazed tiles, seven in each of two rows, on the lid's top; its underside is bare oak.
Node lidFace(bool underside) {
    Node lid{rect({0, 0, 600, 140}, underside ? tone(walnut, -.35) : walnut, 8)};
    if (underside)
        return Node{lid, panel({16, 14, 568, 112}, tone(walnut, -.25), 3)};
    lid += rect({0, 0, 600, 140}, linear({{0, tone(walnut, .4)}, {.12, walnut}, {1, tone(walnut, -.3)}}), 8);
    const Colour glazes[] = {"#2a7a9a", "#d8a03a", "#a8402a", "#3a8a5a"};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            lid += tile({16 + column * 82.0, 12 + row * 60.0, 76, 54}, glazes[(row * 3 + column) % 4]);
    lid += line(segment({4, 2}, {596, 2}), tone(walnut, .6), 2).opacity(.7);
    return lid;
}

/// The lid hinges on the back edge and swings up past upright, foreshortened as it turns.
Node lid(double share) {
    const double down = 1 - share * 1.7;
    return lidFace(down < 0).scaled(1, down).at(top.x, top.y);
}

Node inside() {
    // Lined with faded blue velvet, deep in the box's own shadow.
    return Node{rect(top, tone(walnut, -.2), 6),
                rect(top.inset(12), radial({{0, "#2a3a6a"}, {1, "#0e1224"}}), 4)};
}

Node catchPlate(double share) {
    return rect({middle.x - 30, box.y - 24 - share * 40, 60, 44}, metal(mount, downwards), 6)
        .filtered(relief({.softness = .8, .depth = 1.4, .shine = .8}));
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
    const rooms::Setting room = rooms::strongboxShelf();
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
