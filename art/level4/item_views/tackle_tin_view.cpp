// The dented tackle tin on the hall's table: the coin turns its slotted catch a quarter round, the lid
// springs up on its hinge, and a fish hook sits stuck in a cork in the tray.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int shut = 1, turned = 5, open = 12;
constexpr double scale = 5;
constexpr Point place = middle + Point{0, 60};
constexpr double slant = -15;

/// Turned to lie square on the tin, which stands a little turned on the table.
Node onTin(const Node& drawing) {
    return drawing.at(place * -1).rotated(slant).at(place);
}

Point onStage(Point local) {
    return place + local * scale;
}

/// The tin's open mouth, where the lid lay, and the tray inside.
Node inside() {
    const Rect mouth{onStage({-36, -24}).x, onStage({-36, -24}).y, 72 * scale, 38 * scale};
    return Node{rect(mouth, "#1e2a22", 14),
                rect({mouth.x + 16, mouth.y + 14, mouth.width - 32, mouth.height - 28},
                     linear({{0, "#3a4a3e"}, {1, "#24302a"}}), 10)};
}

Node hook() {
    return items::hookInCork().scaled(2.6).at(onStage({0, -6}));
}

Node catchPlate(double degrees) {
    const Point at = onStage({6, 15});
    return Node{dot(at, 26, metal(items::copper)),
                rect({-22, -4, 44, 8}, "#2a1c12", 4).rotated(degrees).at(at),
                dot(at + Point{-10, -12}, 6, tone(items::copper, .6)).opacity(.6)};
}

Symbol tinView() {
    const rooms::Setting room = rooms::hallTable();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", open);
    clip.add(room.behind);
    clip.add(view.sprite(
        Node{restingShadow(onStage({4, 20}), {260, 40}), items::tackleTin().scaled(scale).at(place)}));
    clip.add(view.sprite(catchPlate(0))).frame(shut);
    addMovement(clip, view, shut, turned, [](double share) { return catchPlate(share * 90); });
    // The lid springs up past upright and rocks back against its stay.
    addMovement(clip, view, turned - 1, open, [](double share) {
        const double degrees = share < .7 ? share / .7 * 125 : 125 - (share - .7) / .3 * 15;
        return onTin(Node{inside(), share > .4 ? hook() : Node{},
                          hingedLid(onStage({-37, -24}), onStage({37, -24}), 38 * scale, degrees,
                                    items::tinGreen, "#8a9a90")});
    });
    clip.add(view.sprite(onTin(Node{inside(), hingedLid(onStage({-37, -24}), onStage({37, -24}), 38 * scale,
                                                        110, items::tinGreen, "#8a9a90")})))
        .from(open);
    clip.add("obj9",
             view.thing(onTin(hook()), {onStage({0, -6}).x - 120, onStage({0, -6}).y - 120, 240, 240}))
        .from(open);
    level_kit::addLockedSpot(clip, shut, {onStage({6, 15}).x - 90, onStage({6, 15}).y - 90, 180, 180},
                             onStage({6, 15}));
    return clip;
}

const Export exportView{"VRN_4", "iner4", tinView};

} // namespace
} // namespace level4::art::item_views::staging_a
