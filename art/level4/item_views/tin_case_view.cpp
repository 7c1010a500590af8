// The flat tin case on the storeroom's shelf board: a tap and its catch snaps, the lid springs up, and three
// enamel tokens lie on green felt inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int shut = 1, snapped = 3, open = 9;
constexpr double scale = 6.2;
constexpr Point place = middle + Point{0, 90};
/// The case lies a little turned on the board; its opened parts turn with it.
constexpr double slant = -15;
constexpr Colour felt = "#2e5a3a", tin = "#9aa2a6";

Point onStage(Point local) {
    const Point turned{local.x * cosine(slant) - local.y * sine(slant),
                       local.x * sine(slant) + local.y * cosine(slant)};
    return place + turned * scale;
}

Node onCase(const Node& drawing) {
    return drawing.at(place * -1).rotated(slant).at(place);
}

Node feltBed() {
    const Point corner = place + Point{-40, -20} * scale;
    return onCase(
        Node{rect({corner.x, corner.y, 80 * scale, 38 * scale}, "#3a4044", 12),
             rect({corner.x + 14, corner.y + 14, 80 * scale - 28, 38 * scale - 28},
                  radial({{0, tone(felt, .15)}, {1, tone(felt, -.35)}}), 8),
             rect({corner.x + 14, corner.y + 14, 80 * scale - 28, 38 * scale - 28}, tone(felt, .2), 8)
                 .filtered(grain({.frequency = {.5, .5}, .strength = .35, .octaves = 2}))
                 .opacity(.35),
             rectLine({corner.x + 4, corner.y + 4, 80 * scale - 8, 38 * scale - 8}, tone(tin, .5), 3, 10)
                 .opacity(.6)});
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
    return onCase(hingedLid(place + Point{-41, -20} * scale, place + Point{41, -20} * scale, 40 * scale,
                            degrees, tin, "#c4c8c8"));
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
            inside += token.drawing().scaled(2.2).at(onStage(token.at));
        const double degrees = share < .75 ? share / .75 * 120 : 120 - (share - .75) / .25 * 12;
        return Node{inside, lid(degrees)};
    });
    clip.add(view.sprite(Node{restingShadow(onStage({6, 24}), {300, 40}), feltBed(), lid(108)})).from(open);
    for (const Token& token : tokens) {
        const Point at = onStage(token.at);
        clip.add(token.name, view.thing(token.drawing().scaled(2.2).at(at), {at.x - 66, at.y - 66, 132, 132}))
            .from(open);
    }
    clip.touch({place.x - 240, place.y - 180, 480, 300}).frame(shut);
    return clip;
}

const Export exportView{"VRN_4", "iner7", caseView};

} // namespace
} // namespace level4::art::item_views::staging_a
