// What lies on the chest's tray: linen, a string of pearls, the matchbox and the star book.
#include "art/level1/bedroom/chest.h"
#include "art/level1/props/things.h"

namespace level1::art::bedroom {
namespace {

/// Lays a box on the tray with its shadow. Its own units are `size` centimetres each.
Node lying(const Sight& sight, const Coffer& box, double size, Point place, double turn) {
    const Position foot = sight.place({place.x, trayTop, place.y});
    Camera camera = sight.camera;
    // The scene is measured in the box's own units, so the eye height and the foot are divided by
    // size. At .29, a matchbox 54 wide covers about 15.7 centimetres.
    camera.eyeHeight /= size;
    const Stance stance{camera, {foot.x / size, foot.y / size, foot.z / size}, turn};
    // The shadow reaches .7 centimetres past the box. The margin is divided by size as well,
    // because the footprint is in box units.
    const Path footprint = stance.plane({}, {.x = 1}, {.z = -1})(box.topArea().inset(-.7 / size));
    return {fill(footprint, black).opacity(.85).filtered(blur(.6 * sight.scale(place.y))),
            solid(box, stance)};
}

Coffer starBook() {
    constexpr Rect board = things::bookBoard;
    constexpr double thickness = 16;
    const Colour leather = things::bindingOf(StarBook);
    // A side of closed pages between two covers, drawn round its middle for whatever length the
    // box asks.
    const auto edge = [&](double length) {
        const Rect area{-length / 2, -thickness / 2, length, thickness};
        Node leaves{rect(area, tone(leather, -.2)), rect(area.inset(2.4), face(paper))};
        for (double y : steps(-4, 4, 1.6))
            leaves += line(segment({area.x + 3, y}, {area.right() - 3, y}), "#8c7448", .4);
        return leaves;
    };
    const Node spine =
        rect({-board.height / 2, -thickness / 2, board.height, thickness}, tube(leather, downwards));
    Facing top = things::cover(StarBook);
    // The cover is drawn in the coordinates of bookBoard, while the box wants its top round 0, 0,
    // so the three layers move together.
    for (Node* layer : {&top.ground, &top.mounts, &top.details})
        *layer = layer->at(board.centre() * -1);
    return {board.width, thickness, board.height, {edge(board.width)}, {spine}, top};
}

Coffer shutMatchbox() {
    // Both sides share the height of 16, and the width of the end becomes the depth of the box.
    constexpr Rect side{-27, -8, 54, 16}, end{-21, -8, 42, 16};
    const Facing striker{.ground = {rect(side, "#2f4c68"), rect(side.inset(3), "#7a4028")}, .grain = {1.2}};
    const Facing drawer{{rect(end, "#2f4c68"), rect(end.inset(1.6), face("#c8a868"))}};
    const Facing label{.ground = things::matchboxLabel().at(9, 0), .details = flame().scaled(.95).at(0, 9)};
    return {side.width, side.height, end.width, striker, drawer, label};
}

/// One folded sheet, from the height that it lies at.
Node foldedSheet(const Sight& sight, Rect area, double height, Colour colour) {
    constexpr double thickness = 2;
    // Measured at the sheet's front edge, which is nearest to the eye.
    const double centimetre = sight.scale(area.y);
    const Path top = sight.level(height + thickness)(area);
    return {
        fill(sight.level(height)(area.inset(-.6)), black).opacity(.6).filtered(blur(.5 * centimetre)),
        sight.faces({area.x, area.right(), height, height + thickness, area.y, area.bottom()}, colour),
        rect({area.x - .3, -thickness - .3, area.width + .6, thickness + .3}, tube(colour, downwards), 1.1)
            .at(sight.at({0, height, area.y})),
        fill(top, linear({{0, tone(colour, -.3)}, {1, colour}})).stroked(colour, .3 * centimetre)};
}

} // namespace

Node linenInChest(const Sight& sight) {
    // Two sheets, 2 thick, lie on one another: the lower from 43 to 45, the upper from 45 to 47.
    // The embroidery therefore goes at trayTop + 4, on top of the upper one.
    const Plane top = sight.level(trayTop + 4);
    // Depth on this plane runs up the picture, so the negative y scale turns the flowers and the
    // lace the right way round. x -33.5 is the middle of the upper sheet.
    const Node embroidery{posy(blush).scaled(.52, -.7).at(top.at({-33.5, 28})),
                          lace("M-10 0 H10", 2).scaled(1, -1.6).at(top.at({-33.5, 17.4}))};
    const Path string = "M0 0 C5 9 15 7 12 0 S2 -5 -4 -1 S-12 6 -15 1";
    // Three dotted lines over the same path make the pearls: a shadow, the body, and a narrow
    // highlight shifted the other way.
    const Node pearls{line(string, black, 2).opacity(.5).dotted(1.4).at(.2, -.6),
                      line(string, tone(linen, -.25), 1.5).dotted(1.4),
                      line(string, white, .7).dotted(1.4).at(-.1, .3)};
    return {pearls.scaled(.85, 1).at(sight.level(trayTop).at({-4, 37})),
            foldedSheet(sight, {-46, 12, 25, 28}, trayTop, "#8ca4b8"),
            foldedSheet(sight, {-44.5, 15, 22, 24}, trayTop + 2, tone(linen, -.08)), embroidery};
}

Node matchboxInChest(const Sight& sight) {
    return lying(sight, shutMatchbox(), .29, {-3, 20}, 16);
}

Node bookInChest(const Sight& sight) {
    return lying(sight, starBook(), .31, {27, 26}, -10);
}

// The linen is missing here because the tray in chestBody() already paints it. These two have to
// be drawn after the body, or the tray would cover them.
Node chestContents(const Sight& sight) {
    return {matchboxInChest(sight), bookInChest(sight)};
}

} // namespace level1::art::bedroom
