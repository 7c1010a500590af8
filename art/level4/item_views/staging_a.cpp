// The rooms behind the close-ups, their light and their movements.
#include "art/level4/item_views/staging_a.h"

#include "art/level_kit/movement.h"

namespace level4::art::item_views::staging_a {
namespace {

Picture blurredRoom(const View& view, const Node& room, Colour ground, const Node& air = {}) {
    return view.backdrop({level_kit::outOfFocus(room, ground, 9), rect(window, "#0c1012").opacity(.2)}, air);
}

/// Upright planks side by side, each a little different.
Node planks(Random& random, Rect area, double width, Colour colour) {
    Node wall{rect(area, colour)};
    for (double x = area.x; x < area.right(); x += width) {
        wall += rect({x + 1, area.y, width - 2, area.height}, tone(colour, random.between(-.2, .12)));
        wall += line(segment({x, area.y}, {x, area.bottom()}), tone(colour, -.45), 3);
    }
    return wall;
}

} // namespace

Picture hallBehind(const View& view) {
    Random random("hall behind tackle");
    constexpr Colour oak = "#5a3e2a", wall = "#6a6458";
    Node net;
    for (double x = 700; x <= 1080; x += 38)
        net += line(segment({x, 80}, {x - 60, 360}), "#b4a888", 2);
    for (double y = 90; y <= 360; y += 34)
        net += line(segment({690, y}, {1090, y + 20}), "#b4a888", 2);
    const Node room{
        planks(random, {150, 60, 980, 380}, 74, wall),
        // The window on the left, grey river light through its small panes.
        rect({190, 90, 300, 260}, linear({{0, "#d8e0e4"}, {1, "#9aa8b0"}})),
        line("M340 90 V350 M190 220 H490", "#4a4238", 10),
        net.opacity(.7),
        // The long table's top running across behind the item, and its shadowed edge.
        rect({150, 430, 980, 280}, linear({{0, tone(oak, .15)}, {1, tone(oak, -.35)}})),
        rect({150, 420, 980, 22}, tone(oak, .3)),
        glow({330, 520}, {380, 120}, "#e0e8ec", .35),
    };
    return blurredRoom(view, room, "#3e3428", Node{glow({340, 200}, {260, 200}, "#eef4f6", .2)});
}

Node hallLight() {
    return {rect(stage, "#24221e"), glow({380, 180}, {780, 560}, "#dfe4e2", .95).screened(),
            glow({900, 520}, {420, 300}, "#a07a50", .55).screened(), level_kit::vignette(window, .65)};
}

Picture storeBehind(const View& view) {
    Random random("store behind boxes");
    constexpr Colour shelf = "#6a4a2c";
    Node stock;
    for (double y : {150.0, 330.0}) {
        stock += rect({150, y + 70, 980, 16}, tone(shelf, .2));
        for (double x = 170; x < 1100; x += random.between(70, 120)) {
            const double height = random.between(40, 90);
            if (random.between(0, 1) < .5)
                stock += rect({x, y + 70 - height, 56, height}, tone("#8a6a44", random.between(-.2, .2)), 3);
            else
                stock += oval({x + 28, y + 70 - height / 2}, {26, height / 2},
                              tone("#7a8a6a", random.between(-.3, .2)));
        }
    }
    const Node room{
        rect({150, 60, 980, 420}, "#3a2a1e"),
        stock,
        rect({150, 450, 980, 260}, linear({{0, "#7a5a3a"}, {1, "#3e2a1a"}})),
        glow({420, 120}, {300, 180}, "#f0b060", .6),
    };
    return blurredRoom(view, room, "#2e2016", Node{glow({420, 110}, {200, 140}, "#ffd890", .25)});
}

Node storeLight() {
    return {rect(stage, "#221810"), glow({420, 160}, {760, 560}, "#f0c890", .95).screened(),
            glow({980, 600}, {320, 240}, "#0a0604", .55), level_kit::vignette(window, .7)};
}

void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw) {
    for (int frame = before + 1; frame < after; ++frame)
        clip.add(view.sprite(draw(level_kit::smooth(double(frame - before) / (after - before)))))
            .frame(frame);
}

Node restingShadow(Point at, Radii footprint, double strength) {
    return Node{
        glow(at + Point{footprint.x * .12, 0}, {footprint.x * 1.3, footprint.y * 1.6}, black, strength * .6),
        glow(at, {footprint.x, footprint.y}, black, strength)};
}

Node hingedLid(Point backLeft, Point backRight, double depth, double degrees, Colour outside, Colour inside) {
    // Seen from above the front, the front edge comes up towards the hinge and then behind it.
    const double reach = depth * cosine(degrees), rise = depth * .55 * sine(degrees);
    const Point frontLeft{backLeft.x, backLeft.y + reach - rise},
        frontRight{backRight.x, backRight.y + reach - rise};
    const bool showsInside = degrees > 90;
    const Colour colour = showsInside ? inside : outside;
    return Node{
        fill(polygon({backLeft, backRight, frontRight, frontLeft}), tone(colour, showsInside ? -.1 : .05)),
        line(segment(frontLeft, frontRight), tone(colour, .35), 3),
        line(polygon({backLeft, backRight, frontRight, frontLeft}), tone(colour, -.45), 2)};
}

} // namespace level4::art::item_views::staging_a
