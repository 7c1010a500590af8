// Close-up a32: the wheel's tool box on the iron wall, seen from the glazing's side. A tap slides its slatted
// lid back along its grooves towards the glass, on the keeper's cross-handled key hung on two pegs.
#include "art/level2/items/draw.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

namespace level2::art::lamp_room {
namespace {

/// Facing the right-hand wall; the glazing, and the moon, are to the left.
constexpr Camera near{.vanishingPoint = {230, 200}, .focalLength = 640, .eyeHeight = 196};
constexpr double wallZ = 160, depth = 20, left = 36, width = 112, bottom = 100, tall = 78;
constexpr double rim = 7;
constexpr int slideFrom = 2, opened = 16;

constexpr Colour boxOak = "#8a5a38", wallPaint = "#404a5c";

/// A drawing in centimetres on a plane facing the eye, from the floor under the eye, up negative.
Node facing(const Node& drawing, double z) {
    return drawing.at(near.at({0, 0, z}));
}

double frontZ() {
    return wallZ - depth;
}

Node wall() {
    Node sheets;
    for (int column = 0; column < 5; ++column) {
        const double x = -150 + 96.0 * column;
        sheets += ironSheet({x, -330, 96, 132}, tone(wallPaint, column % 2 * .05),
                            "box wall " + std::to_string(column));
        sheets +=
            ironSheet({x, -198, 96, 140}, tone(wallPaint, -.05), "box wall low " + std::to_string(column));
    }
    // The conduit to the beam's switch, clipped to the wall over the box.
    Node conduit{rect({-150, -219, 420, 7}, metal("#5a6272", downwards), 3)};
    for (double x = -120; x < 260; x += 70)
        conduit += rect({x, -221, 5, 11}, metal("#7a8294", downwards), 1);
    // The two iron brackets that the box sits on, bolted through the plates.
    Node brackets;
    for (double x : {left + 16, left + width - 22})
        brackets += {
            fill(polygon({{x, -bottom}, {x + 6, -bottom}, {x + 6, -bottom + 34}}),
                 metal("#3a3e48", downwards)),
            dot({x + 3, -bottom + 26}, 1.2, ball("#8a8e98")), dot({x + 3, -bottom + 6}, 1.2, ball("#8a8e98")),
            line(segment({x + 5, -bottom + 30}, {x + 5, -bottom + 50}), items::rustRed, 1).opacity(.4)};
    // The box's shadow, thrown down and to the right by the moon.
    const Node shadow = fill(polygon({{left + 10, -bottom - tall + 8},
                                      {left + width + 16, -bottom - tall + 10},
                                      {left + width + 22, -bottom + 12},
                                      {left + 14, -bottom + 12}}),
                             "#04060e")
                            .filtered(blur(2.4))
                            .opacity(.75);
    return facing(Node{sheets, conduit, shadow, brackets}, wallZ);
}

/// The box's carcass: its lit left side and top, and the oak frame round the opening.
Node carcass() {
    Random random("tool box oak");
    const Node sides =
        near.recedingFaces({left, left + width, bottom, bottom + tall, frontZ(), wallZ}, tone(boxOak, -.1));
    const Rect front{left, -bottom - tall, width, tall};
    const Rect opening = front.inset(rim);
    Node frame{rect(front, face(boxOak)), fill(Path(opening), "#120c0a")};
    frame = Node{frame}.filtered(lyingWood());
    frame += scuffs(random, front, {.count = 40, .length = 5, .width = .3});
    // Iron corner plates, each on three rivets, rust bleeding from them into the wood.
    for (Point corner : {front.point(0, 0), front.point(1, 0), front.point(0, 1), front.point(1, 1)}) {
        const double sx = corner.x < left + 1 ? 1 : -1, sy = corner.y < -bottom - tall + 1 ? 1 : -1;
        frame +=
            fill(polygon({corner, corner + Point{14 * sx, 0}, corner + Point{0, 14 * sy}}), metal(copper));
        for (Point rivet : {Point{3, 3}, Point{9, 3}, Point{3, 9}})
            frame += dot(corner + Point{rivet.x * sx, rivet.y * sy}, .9, ball("#8a8e98"));
        frame += line(segment(corner + Point{3 * sx, 3 * sy}, corner + Point{3 * sx, 3 * sy + 8}),
                      items::rustRed, .8)
                     .opacity(.5);
    }
    return {sides, facing(frame, frontZ())};
}

Rect opening() {
    return Rect{left, -bottom - tall, width, tall}.inset(rim);
}

/// Inside: the back board, the key on its pegs, a grease tin and a rag, all in the box's own shadow.
Node inside() {
    const Rect hole = opening();
    const Node moonPatch = fill(polygon({{hole.x, hole.y + 4},
                                         {hole.x + 40, hole.y + 4},
                                         {hole.x + 70, hole.bottom()},
                                         {hole.x, hole.bottom()}}),
                                "#8a9ad0")
                               .opacity(.22)
                               .filtered(blur(1.5));
    const Node back{rect(hole, linear({{0, "#4a3424"}, {1, "#22160e"}}, rightwards)), moonPatch,
                    rect({hole.x, hole.y, 4, hole.height}, "#0a0806"), // the left wall's shade
                    // The box's floor, seen from above, and the dust on it.
                    fill(polygon({{hole.x, hole.bottom() - 6},
                                  {hole.right(), hole.bottom() - 6},
                                  {hole.right(), hole.bottom()},
                                  {hole.x, hole.bottom()}}),
                         "#5a4230")};
    const Node pegs{dot({hole.x + 30, hole.y + 20}, 2.2, ball("#8a6a4a")),
                    dot({hole.x + 66, hole.y + 20}, 2.2, ball("#8a6a4a"))};
    const Node tin{contactShadow({8, 1.6}), rect({-7, -9, 14, 9}, metal("#6a6a5a", rightwards), 1),
                   oval({0, -9}, {7, 1.8}, "#8a8a78"), oval({0, -9}, {5, 1.3}, "#2a2a1e")};
    const Node rag{fill(Path("M-12 0 C-12 -5 -4 -8 2 -6 C8 -8 13 -4 12 0Z"), face("#6a5a40")),
                   line(Path("M-8 -3 C-2 -5 4 -5 9 -2"), "#3a2e1e", .5)};
    // A spare shackle on a nail, and the oak wedge that chocked the wheel.
    const Node shackle{line(Path("M-4 0 V-8 C-4 -14 4 -14 4 -8 V0"), metal("#6a6e78"), 1.6),
                       line(segment({-6, 0}, {6, 0}), metal("#5a5e68", downwards), 1.8)};
    const Node wedge{fill(Path("M0 0 L22 0 L22 -7Z"), face("#7a5a38")),
                     line(Path("M4 -1 L20 -5"), "#4a3420", .4)};
    Node drawn{Node{back}.filtered(lyingWood()),           pegs,
               shackle.at(hole.right() - 14, hole.y + 30), tin.at(hole.x + 80, hole.bottom() - 2),
               rag.at(hole.x + 20, hole.bottom() - 2),     wedge.at(hole.x + 40, hole.bottom() - 2)};
    return drawn;
}

/// The slatted lid, slid towards the glass by a share of its travel; it runs in the grooves of the frame.
Node lid(double share) {
    Random random("tool box lid");
    const Rect hole = opening();
    const Rect panel{hole.x - 2 - (hole.width + 2) * share, hole.y - 2, hole.width + 4, hole.height + 4};
    Node slats;
    for (double x = panel.x; x < panel.right() - 1; x += 8)
        slats += block({x, panel.y, 8, panel.height}, tone("#a8703f", random.spread(.08)), .5);
    Node lid{Node{slats}.filtered(uprightWood())};
    lid += scuffs(random, panel, {.count = 30, .length = 4, .width = .3});
    // The lamp's mark burnt into the middle slats: the rings of its lens.
    const Point mark = panel.point(.45, .5);
    for (double r : {4.0, 8.0, 12.0, 16.0})
        lid += ovalLine(mark, {r}, "#2a1a10", .9).opacity(.55);
    lid += dot(mark, 2, "#2a1a10").opacity(.6);
    // The copper pull at the lid's near end, worn bright by the keeper's thumb.
    lid += {rect({panel.right() - 12, panel.y + panel.height / 2 - 7, 5, 14}, metal(copper, downwards), 1.5),
            glow({panel.right() - 10, panel.y + panel.height / 2 - 4}, {2, 3}, "#ffd0a0", .6)};
    // The lid's edge throws a thin shadow onto the frame it slides over.
    return Node{rect({panel.x + 1, panel.y + 1, panel.width, panel.height}, "#050304").opacity(.6), lid};
}

/// The grooves' lips over the lid, top and bottom, so the lid is seen to run in them.
Node lips() {
    const Rect hole = opening();
    return {rect({left, hole.y - 3, width, 3}, face(tone(boxOak, .1))),
            rect({left, hole.bottom(), width, 3}, face(tone(boxOak, -.1)))};
}

/// The keeper's hand lamp on a hook left of the box: copper, its glass catching the moon.
Node handLamp() {
    const Node hook{line(Path("M0 0 V6 C0 10 5 10 5 6"), metal("#5a5e68"), 1.4)};
    const Node lamp{
        line(Path("M-7 10 C-7 2 7 2 7 10"), metal(copper), 1.2),
        rect({-9, 10, 18, 4}, metal(copper, downwards), 1),
        rect({-8, 14, 16, 20}, linear({{0, "#9ad0c8", .5}, {.5, "#2a4a50", .4}, {1, "#6a9a98", .5}}), 3),
        line(Path("M-4 16 V32 M4 16 V32"), metal(copper), .8),
        line(Path("M-6 16 C-7 22 -7 28 -6 32"), moonWhite, .8).opacity(.7),
        rect({-10, 34, 20, 6}, metal(copper, downwards), 1.5),
        dot({0, 22}, 2, "#3a2a1a"),
    };
    return Node{hook, lamp}.filtered(castShadow({.offset = {5, 4}, .softness = 2, .strength = .7}));
}

/// The keeper's leather gloves, dropped over the box's top edge.
Node gloves() {
    // The cuff lies on the box's top; the fingers hang down over its front edge.
    Node glove{fill(Path("M0 0 C2 -4 16 -4 20 0 Z"), face("#9a7050"))};
    for (double x : {2.5, 7.0, 11.5, 16.0})
        glove += line(Path(Point{x, 0}).curveTo({x + .5, 5}, {x - .5, 9}), tube("#8a6242"), 3.6);
    glove += line(Path("M1 0 H19"), "#3a2616", .6);
    return {glove, Node{glove}.scaled(.9).at(22, 1)};
}

Node toolBoxAt(double share) {
    const Rect hole = opening();
    Node front{lid(share), lips(), gloves().at(left + 56, -bottom - tall)};
    return {wall(), facing(handLamp().at(10, -218), wallZ - 6), carcass(),
            facing(Node{inside().clipped(Path(hole)), front}, frontZ())};
}

/// The key on its pegs, the moon along its top edges and its shadow on the back board.
Node hungKey() {
    const Node shine{line(Path("M-46 -4.4 H-22 M-20 -24 V-6 M-4 -4 H38"), moonWhite, .9).opacity(.55)};
    return Node{items::crossKey(), shine}.filtered(
        castShadow({.offset = {3, 4}, .softness = 1.6, .strength = .8}));
}

Point keyOnPegs() {
    const Rect hole = opening();
    return near({hole.x + 48, -(hole.y + 22), frontZ() + 4});
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(toolBoxAt(0))).frame(1);
    clip.flipbook(slideFrom, opened - 1, 8,
                  [&](double share) { return view.sprite(toolBoxAt(smooth(share))); });
    clip.add(view.sprite(toolBoxAt(1))).frame(opened);
    const Rect box{near({left, bottom + tall, frontZ()}).x, near({left, bottom + tall, frontZ()}).y, 0, 0};
    const Point corner = near({left + width, bottom, frontZ()});
    clip.touch({box.x, box.y, corner.x - box.x, corner.y - box.y}).frame(1);
    const Point key = keyOnPegs();
    const double scale = near.focalLength / frontZ() * .62;
    clip.add("obj32", view.thing(hungKey().scaled(scale).at(key), {key.x - 120, key.y - 90, 240, 180}))
        .frame(opened);
    return clip;
}

Symbol closeUpOfToolBox() {
    // The moon reaches into the opened box far enough to find the key.
    const View view{Node{closeUpLight({.from = {200, 140}, .slant = 14, .firstBar = 300, .pitch = 330}),
                         glow(keyOnPegs(), {220, 120}, "#8a98d8", .45).screened()}};
    Symbol panel;
    panel.addFill(closeUp, "#0a0e1c");
    panel.add("mc32", stages(view));
    panel.add(Picture(nightMotes({170, 90, 500, 560}, "tool box motes"), closeUp)).passive();
    return panel;
}

const Export a32("VRN_2", "a32", closeUpOfToolBox);

} // namespace
} // namespace level2::art::lamp_room
