// The flat tin case on the store room's barrel head: a tap and its catch snaps, the lid springs up, and three
// enamel tokens lie on green felt inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int shut = 1, snapped = 3, open = 9;
constexpr double scale = 6.2;
constexpr Point place = middle + Point{0, 90};
constexpr Colour felt = "#2e5a3a", tin = "#9aa2a6";

/// A point of the case's top, in the icon's units, on the stage.
Point onStage(Point local) {
    static const Plane top = items::lyingFlat(-4);
    return place + top(local) * scale;
}

Path topArea(Rect area) {
    return polygon({onStage(Point{area.x, area.y}), onStage(Point{area.right(), area.y}),
                    onStage(Point{area.right(), area.bottom()}), onStage(Point{area.x, area.bottom()})});
}

/// The open case: its rolled tin rim round a bed of green felt.
Node feltBed() {
    const Path bed = topArea({-36, -18, 72, 36});
    return Node{fill(topArea({-40, -22, 80, 44}), "#3a4044"),
                line(topArea({-39, -21, 78, 42}), tone(tin, .5), 3),
                fill(bed, radial({{0, tone(felt, .15)}, {1, tone(felt, -.35)}})),
                fill(bed, tone(felt, .2))
                    .filtered(grain({.frequency = {.5, .5}, .strength = .35, .octaves = 2}))
                    .opacity(.35),
                line(bed, "#1a2a1e", 2)};
}

struct Token {
    const char* name;
    Node (*drawing)();
    Point at;
};

const Token tokens[] = {
    {"obj19", items::crescentToken, {-24, -1}},
    {"obj20", items::triangleToken, {0, 0}},
    {"obj21", items::discToken, {24, -1}},
};

Node lid(double degrees) {
    return hingedLid(onStage({-40, -22}), onStage({40, -22}), 44 * scale * .5, degrees, tin, "#c4c8c8");
}

Symbol caseView() {
    const rooms::Setting room = rooms::storeBarrel();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(
        Node{restingShadow(onStage({6, 24}), {300, 40}), items::tinCase().scaled(scale).at(place)}));
    // The catch jumps free, then the lid flies up and settles a little back.
    addMovement(clip, view, snapped - 1, open, [](double share) {
        Node inside{restingShadow(onStage({6, 24}), {300, 40}), feltBed()};
        for (const Token& token : tokens)
            inside += token.drawing().scaled(1.75).at(onStage(token.at));
        const double degrees = share < .75 ? share / .75 * 120 : 120 - (share - .75) / .25 * 12;
        return Node{inside, lid(degrees)};
    });
    clip.add(view.sprite(Node{restingShadow(onStage({6, 24}), {300, 40}), feltBed(), lid(108)})).from(open);
    for (const Token& token : tokens) {
        const Point at = onStage(token.at);
        clip.add(token.name,
                 view.thing(token.drawing().scaled(1.75).at(at), {at.x - 66, at.y - 66, 132, 132}))
            .from(open);
    }
    clip.touch({place.x - 240, place.y - 180, 480, 300}).frame(shut);
    return clip;
}

const Export exportView{"VRN_4", "iner7", caseView};

} // namespace
} // namespace level4::art::item_views::staging_a
