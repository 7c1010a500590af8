// Close-up a10: the lamp's fuse holder over the door. In the dark only the sun's blade finds it; the fuse
// goes into the carrier's clips, the carrier swings shut, and the lamp blinks twice and stays lit.
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::office {
namespace {

// Looking up at the wall from below and to the right of the door, in centimetres of the wall: x along it,
// heights as in the room.
constexpr Camera near{.vanishingPoint = {700, 790}, .focalLength = 980, .eyeHeight = 190};
constexpr double wallZ = 120;
constexpr Rect board{-16, -264, 32, 40}; ///< The wooden pattress, in (x, -height).
constexpr Rect base{-11, -258, 22, 28};  ///< The porcelain base on it.
constexpr Rect carrier{0, -254, 16, 20}; ///< On its hinge at the base's left edge, from the hinge.
constexpr double hingeX = -8;
constexpr double wideOpen = 118;
constexpr int fuseArrives = 2, fuseHome = 12, shuts = 22, blinks = 23, lit = 40;
constexpr Colour porcelain = "#ece6d8";

Plane wall() {
    return near.front(wallZ);
}

Node wallBehind() {
    Random random("fuse wall");
    const Plane surface = wall();
    Node paint{fill(surface(Path(Rect{-80, -300, 160, 110})), face(bottle)),
               fill(surface(Path(Rect{-80, -300, 160, 38})), "#d2c7a0"),
               fill(surface(Path(Rect{-80, -267, 160, 5})), linear({{0, "#8a6040"}, {1, "#3a2414"}}))};
    // The stencilled zig-zag runs on behind the holder.
    paint += stencilFrieze(surface, -80, 80);
    // The architrave over the door, and the conduit up to the ceiling.
    paint +=
        fill(surface(Path(Rect{-46, -222, 92, 9})), linear({{0, "#8a5a34"}, {1, "#3a2414"}})).stroked(ink, 1);
    paint += line(surface(segment({-46, -222}, {46, -222})), "#8a8478", 2.4).opacity(.7); // dust on its top
    paint += fill(surface(Path(Rect{-40, -213, 80, 30})), face("#4c5a44")).stroked(ink, 1);
    paint += panel({-32, -204, 64, 30}, "#46543e", 3, surface);
    paint += line(surface(segment({0, -262}, {0, -300})), tube("#7a7a70"), 11);
    for (double y : {-270., -290.})
        paint += fill(surface(Path(Rect{-3, y, 6, 3})), metal("#5a5a52", downwards));
    paint += scuffs(random, {200, 100, 880, 560}, {.count = 30, .length = 14, .width = 1});
    // The same damp as over the door in the room, and paint lifting off the plaster under it.
    paint += dampStain(random, surface, {18, -262, 62, 44});
    paint += dampStain(random, surface, {-80, -262, 30, 22});
    for (int flake = 0; flake < 7; ++flake) {
        const Point at{random.between(24, 74), -random.between(226, 250)};
        paint += fill(surface(ragged(random, {at, at + Point{3, -1}, at + Point{4, 2}, at + Point{1, 3}})),
                      "#c9bb92")
                     .opacity(.8);
    }
    // Saddles holding the conduit, and a web strung from it to the rail.
    Path web;
    const Point corner{4, -262};
    for (Point end : {Point{4, -292}, Point{14, -288}, Point{26, -276}, Point{34, -263}})
        web += surface(segment(corner, end));
    for (double share : {.35, .65, .9})
        web += surface(polyline(
            {corner + (Point{4, -292} - corner) * share, corner + (Point{14, -288} - corner) * share,
             corner + (Point{26, -276} - corner) * share, corner + (Point{34, -263} - corner) * share}));
    paint += line(web, "#d8dcd0", 1).opacity(.35);
    return Node{paint}.filtered(grain({.frequency = {.06, .04}, .strength = .18, .octaves = 2}));
}

Node brassClip(Point at) {
    return {
        fill(Path("M-3 -6 C-5 -2 -5 2 -3 6 H-1 C-3 2 -3 -2 -1 -6Z M1 -6 C3 -2 3 2 1 6 H3 C5 2 5 -2 3 -6Z"),
             metal(brass, downwards))
            .at(at),
        fill(Path(Rect{-3, 6, 6, 2.4}), metal(tone(brass, -.2), downwards)).at(at)};
}

/// The fuse: a white ceramic cartridge with brass caps, lying across, round its middle.
Node fuse() {
    return {fill(Path(Rect{-5.5, -1.8, 11, 3.6}), kit::tube(porcelain, downwards)),
            fill(Path(Rect{-7.5, -2, 2.4, 4}), metal(brass, downwards)),
            fill(Path(Rect{5.1, -2, 2.4, 4}), metal(brass, downwards)),
            line(segment({-3, -.6}, {3, -.6}), white, .5).opacity(.8)};
}

Node baseDrawn() {
    Random random("fuse base");
    const Plane boardFace = near.front(wallZ - 2), baseFace = near.front(wallZ - 6);
    const Point corner = boardFace(Point{board.x, board.y}),
                opposite = boardFace(Point{board.right(), board.bottom()});
    Node fixed{
        near.recedingFaces({board.x, board.right(), -board.bottom(), -board.y, wallZ - 2, wallZ}, "#4a2e1c"),
        fill(boardFace(Path(board)), face("#5a3a24")).stroked(ink, 1.2),
        scuffs(random, {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y},
               {.count = 24, .length = 10, .width = .6})};
    for (Point screw : {Point{-13, -261}, Point{13, -261}, Point{-13, -227}, Point{13, -227}})
        fixed += {dot(boardFace(screw), 4.4, metal("#8a8a80")),
                  line(boardFace(segment(screw + Point{-1, .4}, screw + Point{1, -.4})), ink, 1.2)};
    // The porcelain base stands off the board, glazed, with a chip out of one corner.
    fixed += near.recedingFaces({base.x, base.right(), -base.bottom(), -base.y, wallZ - 6, wallZ - 2},
                                tone(porcelain, -.2));
    fixed +=
        fill(baseFace(Path(base)), linear({{0, white}, {.3, porcelain}, {1, tone(porcelain, -.3)}}, {.6, 1}))
            .stroked(ink, 1);
    fixed += fill(baseFace(polygon({{base.right() - 3, base.bottom()},
                                    {base.right(), base.bottom() - 3},
                                    {base.right(), base.bottom()}})),
                  "#8a7a60");
    fixed += line(baseFace(segment({base.x + 1.5, base.y + 1}, {base.right() - 3, base.y + 1})), white, 1.2)
                 .opacity(.8);
    fixed +=
        fill(baseFace(Path(Rect{base.x + 2.5, base.y + 2.5, base.width - 5, base.height - 5})), "#1e1a16");
    // The fixed contacts at the back of the recess, their terminal screws, and the cloth-covered wires.
    for (double x : {-6., 6.}) {
        fixed +=
            fill(near.front(wallZ - 3)(Path(Rect{x - 1.5, -250, 3, 12})), metal(tone(brass, -.3), downwards));
        fixed += dot(baseFace(Point{x, -255.5}), 4, metal(brass));
    }
    fixed += line(boardFace(Path("M-6 -255 C-8 -259 -2 -261 -2 -266")), "#3a2a20", 9);
    fixed += line(boardFace(Path("M-6 -255 C-8 -259 -2 -261 -2 -266")), "#8a3a28", 6).dashed({3, 2});
    fixed += line(boardFace(Path("M6 -255 C8 -259 2 -261 2 -266")), "#3a2a20", 9);
    fixed += line(boardFace(Path("M6 -255 C8 -259 2 -261 2 -266")), "#3a3a30", 6).dashed({3, 2});
    return fixed;
}

Leaf carrierLeaf(bool withFuse) {
    const Rect area{0, carrier.y, carrier.width, carrier.height};
    Node outside{fill(Path(area), face(porcelain)).stroked(ink, .4),
                 rect({4, carrier.y + 8, 8, 4}, face(tone(porcelain, -.2)), 1),
                 line(segment({2, carrier.y + 1.5}, {14, carrier.y + 1.5}), white, .5).opacity(.8)};
    Node inside{fill(Path(area), face(tone(porcelain, -.1))), brassClip({3.5, carrier.y + 10}),
                brassClip({12.5, carrier.y + 10})};
    if (withFuse)
        inside += fuse().at(8, carrier.y + 10);
    return {area, 4, outside, inside, tone(porcelain, -.25)};
}

Node carrierAt(double degrees, bool withFuse) {
    return swungDoor(near, carrierLeaf(withFuse), {hingeX, 0, wallZ - 7}, degrees);
}

Node darkMap() {
    const Point holder = near({0, 241, wallZ});
    return {rect(stage, "#0e1428"), glow({640, 400}, {600, 380}, "#1e2844", .9),
            // The cold sky through the shutters, across the room, washes this wall from the right.
            glow({1080, 300}, {420, 420}, "#2a3a66", .85).screened(),
            // The blade climbs from the door below and lights the holder's middle.
            // A bright core that narrows as it climbs, in a softer halo.
            fill(polygon({{holder.x - 30, 700},
                          {holder.x - 6, holder.y - 70},
                          {holder.x + 22, holder.y - 70},
                          {holder.x + 36, 700}}),
                 "#ffd8a0")
                .filtered(blur(14, .2))
                .screened(),
            fill(polygon({{holder.x - 60, 700},
                          {holder.x - 24, holder.y - 90},
                          {holder.x + 44, holder.y - 90},
                          {holder.x + 70, 700}}),
                 "#806048")
                .opacity(.6)
                .filtered(blur(24, .3))
                .screened(),
            glow(holder, {130, 160}, "#806040", .7).screened(), vignette(closeUp, .85)};
}

Node litMap() {
    return {rect(stage, "#1e2232"), glow({1000, 560}, {760, 560}, "#c08850", .95).screened(),
            glow({800, 420}, {320, 260}, "#a07048", .8).screened(),
            glow({300, 120}, {400, 220}, "#0c0e18", .6), vignette(closeUp, .7)};
}

Node fuseFlying(double share) {
    // From the hand below and to the right, into the open carrier's clips.
    const Point start = near({16, 214, wallZ - 40}), home = near({hingeX + 1, 244, wallZ - 14});
    const double scale = near.focalLength / (wallZ - 14) * (1.5 - .5 * smooth(share));
    return Node{glow({0, 8}, {9, 3}, black, .5), fuse()}
        .rotated(70 * (1 - share))
        .scaled(scale)
        .at(between(start, home, smooth(share)));
}

Node bladeSpecks() {
    return dust({560, 200, 220, 480}, daylight, 18);
}

Node lampSpill() {
    return {glow({1020, 620}, {360, 240}, lampLight, .16), glow({760, 400}, {200, 160}, lampLight, .06)};
}

Symbol stages(const View& dark, const View& bright) {
    const Rect spot{500, 200, 300, 330};
    const auto litWhole = [&](const Node& carrier) {
        return bright.backdrop({wallBehind(), baseDrawn(), carrier});
    };
    const auto darkWhole = [&](const Node& carrier) {
        return dark.backdrop({wallBehind(), baseDrawn(), carrier}, bladeSpecks());
    };
    Symbol clip(lit);
    clip.label("a1", 1).label("a2", lit);
    clip.add(dark.sprite(carrierAt(wideOpen, false))).until(fuseHome);
    clip.flipbook(fuseArrives, fuseHome - 1, 5, [&](double share) { return dark.sprite(fuseFlying(share)); });
    clip.flipbook(fuseHome + 1, shuts, 7,
                  [&](double share) { return dark.sprite(carrierAt(wideOpen * (1 - smooth(share)), true)); });
    clip.add(litWhole(carrierAt(0, true))).from(blinks);
    clip.add(darkWhole(carrierAt(0, true)))
        .frames(blinks, lit - 1)
        .key(blinks, {})
        .key(blinks + 2, {})
        .key(blinks + 3, {.alpha = .1})
        .key(blinks + 5, {})
        .key(blinks + 8, {})
        .key(blinks + 9, {.alpha = .05})
        .key(blinks + 11, {.alpha = .7})
        .key(lit - 2, {.alpha = 0});
    clip.add(Picture(Node{lampSpill(), dust({600, 140, 420, 420}, lampLight, 20)}, closeUp))
        .from(blinks + 9)
        .passive();
    addLockedSpot(clip, 1, spot, near({hingeX + 4, 244, wallZ - 10}));
    return clip;
}

Symbol closeUpOfFuseHolder() {
    const View dark{darkMap()}, bright{litMap()};
    Symbol panel;
    panel.add(dark.backdrop(
        {wallBehind(), baseDrawn().filtered(castShadow({.offset = {0, -6}, .softness = 4}))}, bladeSpecks()));
    panel.add("mc10", stages(dark, bright));
    return panel;
}

const Export a10("VRN_2", "a10", closeUpOfFuseHolder);

} // namespace
} // namespace level2::art::office
