// The dented tackle tin on the hall's table: the coin turns its slotted catch a quarter round, the lid
// springs up on its hinge, and a fish hook sits stuck in a cork in the tray.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int shut = 1, turned = 5, open = 12;
constexpr double scale = 5.8;
constexpr Point place = middle + Point{0, 50};

Point onStage(Point local) {
    return place + local * scale;
}

/// A point of the tin's top, in the icon's units, on the stage: the top lies flat and a little turned.
Point onTop(Point local) {
    static const Plane top = items::lyingFlat(-10);
    return onStage(top(local));
}

Path topArea(Rect area) {
    return polygon({onTop(Point{area.x, area.y}), onTop(Point{area.right(), area.y}),
                    onTop(Point{area.right(), area.bottom()}), onTop(Point{area.x, area.bottom()})});
}

/// The tin's open mouth, where the lid lay, its rolled rim and the tray inside.
Node inside() {
    return Node{fill(topArea(Rect{-40, -26, 80, 50}), "#1e2a22"),
                line(topArea(Rect{-39, -25, 78, 48}), tone(items::tinGreen, .3), 3),
                fill(topArea(Rect{-34, -21, 68, 40}), linear({{0, "#24302a"}, {1, "#3a4a3e"}})),
                line(topArea(Rect{-34, -21, 68, 40}), "#141c16", 2)};
}

const Point hookAt = onTop(Point{0, -2});

Node hook() {
    return items::hookInCork().scaled(2.6).rotated(-10).at(hookAt);
}

const Point catchAt = onStage(items::lyingFlat(-10)({0, 24}) + Point{0, 9});

Node catchPlate(double degrees) {
    return Node{dot(catchAt, 6.6 * scale, metal(items::copper)),
                rect({-22, -4, 44, 8}, "#2a1c12", 4).rotated(degrees + 14).at(catchAt),
                dot(catchAt + Point{-10, -12}, 6, tone(items::copper, .6)).opacity(.6)};
}

/// The lid on its hinge along the top's far edge.
Node lid(double degrees) {
    return hingedLid(onTop(Point{-40, -26}), onTop(Point{40, -26}), 50 * scale * .54, degrees,
                     items::tinGreen, "#8a9a90");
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
        return Node{inside(), share > .4 ? hook() : Node{}, lid(degrees)};
    });
    clip.add(view.sprite(Node{inside(), lid(110)})).from(open);
    clip.add("obj9", view.thing(hook(), {hookAt.x - 120, hookAt.y - 120, 240, 240})).from(open);
    level_kit::addLockedSpot(clip, shut, {catchAt.x - 90, catchAt.y - 90, 180, 180}, catchAt);
    return clip;
}

const Export exportView{"VRN_4", "iner4", tinView};

} // namespace
} // namespace level4::art::item_views::staging_a
