// Inside the junction box, close (a7): the burst gauge glass has sprayed its shards over the box's floor, and
// the ceramic fuse lies among them. The oilcloth is laid over the heap, bunches round the fuse and lifts it
// out.
#include "art/level2/forecourt/forecourt.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Rect j = junctionArea;
/// The cloth comes down over the heap, then gathers the fuse and leaves upwards.
constexpr int laid = 12, lifted = 26;
constexpr double back = 2, opening = junctionDepth;
constexpr Colour paint = "#3a3a36", ironRust = "#7a3a1e", lime = "#d8ccb0", glass = "#e8f6fa";
constexpr Colour clothGreen = "#3e7a52", clothPale = "#d8e0c8";
/// Where the fuse fell, on the box's floor in (along, out).
constexpr Point fuseAt{j.x + 24, 8};

Shot shot() {
    return {seen(j.x + j.width * .5, j.y + j.height * .46, opening - 4), 7.6};
}

Plane backPlate() {
    return frontFace(back);
}

/// The box's floor, drawn in (along, out from the wall).
Plane floorOf() {
    return yardLevel(j.y + 2);
}

/// The inside of the left wall, which the eye sees, drawn in (out, -height).
Plane leftWall() {
    return crossFace(j.x + 2);
}

// ---- The box itself

Node shell() {
    Random random("junction flange");
    const Plane front = frontFace(opening);
    const Path mouth = front(Path(Rect{j.x + 2, -j.bottom() + 2, j.width - 4, j.height - 4}));
    Node scratches;
    // The spanner's jaws scored the flange bright about each bolt hole.
    for (Point hole : {Point{j.x + 6, j.bottom() - 6}, Point{j.right() - 6, j.bottom() - 6},
                       Point{j.right() - 6, j.y + 6}, Point{j.x + 6, j.y + 6}})
        scratches += {dot(front({hole.x, -hole.y}), 1.6, "#0a0808"),
                      ovalLine(front({hole.x, -hole.y}), {2.6}, "#b0a090", .3).opacity(.6)};
    return {
        wallShadow(j, opening, .7),
        fill(frontFace()(Path(Rect{j.x + 4, -j.y, j.width - 8, 30})), linear({{0, rust, .6}, {1, rust, 0}}))
            .filtered(blur(1.5, .2)),
        solid({j.x, j.right(), j.y, j.bottom(), 0, opening},
              {linear({{0, "#5a5250"}, {1, "#2e2a28"}}), face("#3a3432"), face("#6a605a")}),
        fill(front(Path(Rect{j.x, -j.y - 12, j.width, 12})), linear({{0, ironRust, 0}, {1, ironRust, .7}})),
        line(mouth, "#8a8078", .5).opacity(.5).at(.6, .6),
        fill(mouth, "#0c0a0a"),
        scratches};
}

/// The back plate: the board that carried the gauge and the fuse, and the wiring that still runs to it.
Node backBoard(Random& random) {
    const Plane b = backPlate();
    const Rect board{j.x + 5, -j.bottom() + 5, j.width - 10, j.height - 12};
    Node pits;
    for (int i = 0; i < 60; ++i) {
        const Point p = random.within(board);
        pits += dot(b(p), random.between(.15, .45), random.chance(.5) ? Colour("#8a4a26") : Colour("#141010"))
                    .opacity(.7);
    }
    return {fill(b(Path(Rect{j.x + 2, -j.bottom() + 2, j.width - 4, j.height - 4})),
                 linear({{0, "#4a4642"}, {1, "#2e2a28"}})),
            shape(b(Path(board)), linear({{0, "#2e2c2a"}, {1, "#1e1c1c"}}, {.3, 1}), .6), Node{pits},
            // Where the water ran down from the burst, it dried in lime streaks.
            line(b(Path(Point{j.x + 39, -j.y - 12})
                       .curveTo({j.x + 38, -j.y - 8}, {j.x + 40, -j.y - 5}, {j.x + 39, -j.y - 2})),
                 lime, .8)
                .opacity(.5),
            line(b(Path(Point{j.x + 42, -j.y - 12})
                       .curveTo({j.x + 43, -j.y - 8}, {j.x + 41, -j.y - 5}, {j.x + 42, -j.y - 2})),
                 lime, .5)
                .opacity(.4)};
}

/// The two brass cocks between which the gauge glass stood, and the glass's jagged stumps.
Node burstGauge() {
    const Plane b = backPlate();
    const double g = j.x + 40, top = -j.bottom() + 9, foot = -j.y - 10;
    const auto cock = [&](double y, double dir) {
        return Node{shape(b(Path(Rect{g - 4, y - 2.6, 8, 5.2})), metal(brass, rightwards), .5),
                    shape(b(Path(Rect{g - 2.4, y + dir * 2.6 - (dir < 0 ? 2 : 0), 4.8, 2})),
                          metal(tone(brass, -.2)), .4),
                    // The handle of the cock, a little wing nut.
                    shape(b(Path(Rect{g + 4, y - 1, 5, 2})), metal(tone(brass, .2), downwards), .4),
                    dot(b({g, y}), 1, "#3a2408")};
    };
    const auto stump = [&](std::vector<Point> edge) {
        const Path p = b(polygon(edge));
        return Node{fill(p, linear({{0, glass, .75}, {1, "#90b0bc", .45}}, {1, 0})),
                    line(p, "#ffffff", .5).opacity(.8)};
    };
    return {cock(top, 1), cock(foot, -1),
            stump({{g - 1.8, top + 4.6},
                   {g + 1.8, top + 4.6},
                   {g + 1.2, top + 13},
                   {g + .2, top + 8},
                   {g - .6, top + 11}}),
            stump({{g - 1.8, foot - 4.6},
                   {g + 1.8, foot - 4.6},
                   {g + 1, foot - 9},
                   {g - .4, foot - 6.4},
                   {g - 1.4, foot - 8}}),
            // The verdigris where water wept from the packing nuts.
            glow(b({g, top + 2}), {8, 4}, "#5a9a7e", .5), glow(b({g, foot - 2}), {8, 4}, "#5a9a7e", .4)};
}

/// The porcelain fuse carrier, its spring clips empty, and the cables that feed it.
Node carrier() {
    const Plane b = backPlate();
    const double x = j.x + 10, y = -j.bottom() + 14;
    Node clips;
    for (double at : {x + 2, x + 13})
        clips += {shape(b(Path(Rect{at, y - 1, 3, 6})), metal("#b8a890", rightwards), .4),
                  line(b(Path(segment({at + .5, y - 1}, {at + 1.5, y - 3}))), "#d8ccb8", .8)};
    return {
        shape(b(Path(Rect{x - 2, y - 3, 22, 10})), linear({{0, "#c8c0b0"}, {1, "#807868"}}), .6),
        line(b(Path(segment({x - 1, y - 2.4}, {x + 19, y - 2.4}))), white, .6).opacity(.7), clips,
        line(b(Path(Point{x + 3, y + 7}).curveTo({x + 3, y + 18}, {x - 2, y + 22}, {x - 3, -j.y - 4})),
             "#1a1a1a", 2.2),
        line(b(Path(Point{x + 14, y + 7}).curveTo({x + 16, y + 16}, {x + 24, y + 20}, {j.x + 34, -j.y - 4})),
             "#6a2a1a", 2.0),
        line(b(Path(Point{x + 14, y + 7}).curveTo({x + 16, y + 16}, {x + 24, y + 20}, {j.x + 34, -j.y - 4})),
             "#a05a3a", .6)
            .dashed({1.2, 1.4}),
        // The brass screws that hold it.
        dot(b({x, y + 2}), .9, ball(brass)), dot(b({x + 18, y + 2}), .9, ball(brass)),
        // The conduit's mouth in the box's roof.
        oval(b({x + 8, -j.bottom() + 3}), {4, 1.6}, "#0a0808")};
}

/// A terminal strip low on the board, its screws dulled, one wire end frayed loose where the water got in.
Node terminals() {
    const Plane b = backPlate();
    const double x = j.x + 8, y = -j.y - 20;
    Node screws;
    for (int k = 0; k < 4; ++k)
        screws += {dot(b({x + 3 + k * 4.5, y + 2}), 1.1, ball(tone(brass, -.2))),
                   line(b(Path(segment({x + 2.3 + k * 4.5, y + 1.6}, {x + 3.7 + k * 4.5, y + 2.4}))),
                        "#3a2408", .3)};
    return {shape(b(Path(Rect{x, y, 19, 4})), linear({{0, "#b8b0a0"}, {1, "#706858"}}), .4), screws,
            line(b(Path(Point{x + 16.5, y + 4}).curveTo({x + 17, y + 7}, {x + 20, y + 8}, {x + 21, y + 11})),
                 "#8a4a2a", .9),
            line(b(Path(Point{x + 21, y + 11}).lineTo({x + 22, y + 12.4})), "#d8a060", .3),
            line(b(Path(Point{x + 21, y + 11}).lineTo({x + 20.4, y + 12.6})), "#d8a060", .3)};
}

Node leftInside() {
    const Plane w = leftWall();
    return {fill(w(Path(Rect{back, -j.bottom() + 2, opening - back, j.height - 4})),
                 linear({{0, "#1c1a1c"}, {1, "#3a3230"}}, rightwards)),
            fill(w(Path(Rect{back, -j.y - 14, opening - back, 12})),
                 linear({{0, ironRust, 0}, {1, ironRust, .5}}))};
}

/// How high the heap of glass stands at a place on the floor, in centimetres: a mound under the burst.
double heapAt(Point floor) {
    const double dx = (floor.x - (j.x + 40)) / 13, dz = (floor.y - 6) / 7;
    return std::max(0.0, 4.2 * (1 - dx * dx - dz * dz));
}

/// A glass splinter at a place in the box, seen in room units; its sunward edge catches the light.
Node shard(Random& random, Point floor, double size) {
    const Point at = seen(floor.x, j.y + 2 + heapAt(floor) * random.between(.4, 1), floor.y);
    const double turn = random.between(0, 360);
    std::vector<Point> corners;
    const int count = random.whole(3, 4);
    for (int k = 0; k < count; ++k)
        corners.push_back(at + polar({size * random.between(.4, 1.1), size * random.between(.25, .7)},
                                     turn + k * 360.0 / count + random.spread(25)));
    const Path outline = polygon(corners);
    const bool sunlit = random.chance(.35);
    return {fill(outline, linear({{0, glass, random.between(.45, .8)}, {1, "#4a6a78", .4}}, {1, 1})),
            line(Path(segment(corners[0], corners[1])), sunlit ? Colour("#fff4d8") : Colour("#c8e0ea"),
                 sunlit ? .35 : .15)
                .opacity(random.between(.5, 1))};
}

/// The heap on the floor, thickest under the burst, and splinters thrown about the box.
Node floorAndShards() {
    Random random("junction floor");
    const Plane f = floorOf();
    Node shards;
    for (int i = 0; i < 260; ++i) {
        const bool heaped = random.chance(.75);
        const Point at = heaped
                             ? Point{j.x + 40 + random.spread(13), random.between(1, 13)}
                             : Point{random.between(j.x + 4, j.right() - 4), random.between(2, opening - 1)};
        shards += shard(random, at, random.between(.35, heaped ? 1.6 : 1));
    }
    // The heap's own shade on the floor, and the dark between its splinters.
    const Point mound = seen(j.x + 40, j.y + 2, 6);
    return {
        fill(f(Path(Rect{j.x + 2, back, j.width - 4, opening - back})),
             linear({{0, "#241e1a"}, {1, "#3e3028"}})),
        fill(f(Path(Rect{j.x + 24, back, 30, opening - back - 2})), radial({{0, lime, .35}, {1, lime, 0}})),
        fill(f(Path(Rect{j.x + 2, back + 8, 18, 6})), radial({{0, ironRust, .6}, {1, ironRust, 0}})),
        oval(mound + Point{2, -1}, {16, 4}, "#0a0810").opacity(.55).filtered(blur(1.2)), Node{shards}};
}

/// Big pieces of the glass tube that stand leaning on the back plate, and splinters caught on the lip, with
/// the sun glinting on their edges.
Node bigPieces() {
    Random random("junction pieces");
    Node pieces;
    for (int i = 0; i < 5; ++i) {
        const double a = j.x + 30 + i * 5.5 + random.spread(1.5), out = random.between(3, 7);
        const Point foot = seen(a, j.y + 2 + heapAt({a, out}), out);
        const Point tip = foot + Point{random.spread(1.2), -random.between(2.4, 4.4)};
        const Path piece = polygon({foot + Point{-1, 0}, tip, foot + Point{.9, .3}});
        pieces += {fill(piece, linear({{0, glass, .7}, {1, "#5a7a88", .4}}, {1, 0})),
                   line(Path(segment(foot + Point{-1, 0}, tip)), "#fff4d8", .12).opacity(.9)};
    }
    Node glints;
    for (int i = 0; i < 10; ++i) {
        const Point at =
            seen(j.x + 28 + random.between(0, 26), j.y + 3 + random.between(0, 3), random.between(2, 12));
        glints += dot(at, .35, "#fffbe8").filtered(blur(.15));
    }
    return {pieces, glints};
}

/// The low sun comes in over the box's left lip: the left wall throws its shade across the back and floor.
Node sunAndShade() {
    const Plane b = backPlate(), f = floorOf();
    return {fill(b(polygon({{j.x + 2, -j.bottom() + 2},
                            {j.x + 22, -j.bottom() + 2},
                            {j.x + 12, -j.y - 2},
                            {j.x + 2, -j.y - 2}})),
                 "#100c18")
                .opacity(.55)
                .filtered(blur(2, .1)),
            fill(f(polygon({{j.x + 2, back}, {j.x + 12, back}, {j.x + 6, opening}, {j.x + 2, opening}})),
                 "#100c18")
                .opacity(.5)
                .filtered(blur(2, .1)),
            // Where the sun gets past the left lip it lies warm on the back and on the heap.
            fill(b(polygon({{j.x + 24, -j.bottom() + 12},
                            {j.right() - 2, -j.bottom() + 12},
                            {j.right() - 2, -j.y - 2},
                            {j.x + 14, -j.y - 2}})),
                 "#ffb060")
                .opacity(.22)
                .screened()
                .filtered(blur(2.4, .1)),
            // The roof's shadow across the top of the back.
            fill(b(Path(Rect{j.x + 2, -j.bottom() + 2, j.width - 4, 10})),
                 linear({{0, "#0a0810", .7}, {1, "#0a0810", 0}}))};
}

/// Motes of rust and glass dust in the sun that reaches in.
Node airInside(const Shot& view) {
    Random random("junction dust");
    const Point top = enlarged(seen(j.x + 20, j.bottom() - 6, opening), view),
                foot = enlarged(seen(j.right() - 4, j.y + 4, opening), view);
    return {motes(random, {top.x, top.y, foot.x - top.x, foot.y - top.y},
                  {.count = 40, .colour = "#ffe2b0", .radius = 1.2}),
            line(segment(top + Point{-30, -20}, foot + Point{40, 10}), "#ffd890", 10)
                .opacity(.06)
                .filtered(blur(5)),
            line(segment(top + Point{-30, 40}, foot + Point{40, 70}), "#ffd890", 6)
                .opacity(.05)
                .filtered(blur(4)),
            line(segment(top + Point{-30, 110}, foot + Point{40, 140}), "#ffd890", 14)
                .opacity(.04)
                .filtered(blur(6))};
}

Node interior() {
    Random random("junction back");
    return Node{backBoard(random), leftInside(),     carrier(),     terminals(),
                burstGauge(),      floorAndShards(), sunAndShade(), bigPieces()}
        .clipped(frontFace(opening)(Path(Rect{j.x + 2, -j.bottom() + 2, j.width - 4, j.height - 4})));
}

/// The cover, hung open below the box on its chains, seen from above: its gasket and tide lines.
Node hangingCover() {
    const Plane lid =
        camera.plane(yard(j.x, j.y, opening), {yard(1, 0).x - yard(0, 0).x, 0, yard(1, 0).z - yard(0, 0).z},
                     {(yard(0, 0, 1).x - yard(0, 0).x) * .96, .28, (yard(0, 0, 1).z - yard(0, 0).z) * .96});
    const Rect r{0, 0, j.width, j.height};
    return {fill(lid(Path(r)), linear({{0, "#3a302c"}, {1, "#201a18"}})),
            line(lid(Path(r.inset(3))), "#141010", 2.4),
            fill(lid(Path(r.inset(6))), linear({{0, ironRust, .1}, {1, ironRust, .5}})),
            line(lid(Path(r)), "#0e0a08", .8)};
}

// ---- The fuse and the cloth

Node fuseLying() {
    const Point at = floorOf()(fuseAt);
    return {glow(at + Point{2, 3}, {12, 4}, black, .5),
            items::cartridgeFuse().scaled(.11).rotated(-8).at(at)};
}

/// A chequer of the oilcloth on a surface, drawn in cloth centimetres.
Node chequer(const Plane& on, Rect area, double size) {
    Node checks{fill(on(Path(area)), clothPale)};
    for (double y = area.y; y < area.bottom() - .01; y += size)
        for (double x = area.x; x < area.right() - .01; x += size)
            if (int(std::round((x - area.x) / size + (y - area.y) / size)) % 2 == 0)
                checks += fill(
                    on(Path(Rect{x, y, std::min(size, area.right() - x), std::min(size, area.bottom() - y)})),
                    clothGreen);
    return checks;
}

/// Edda's hand closed on the gathered neck of the cloth, her coat sleeve rising out of the box towards the
/// eye.
Node handOnCloth() {
    constexpr Colour skin = "#b87a5a", tweed = "#1e2622";
    const Path sleeve = "M-26 -70 C-30 -220 -10 -420 16 -760 L168 -760 C120 -420 70 -220 44 -70Z";
    Node fingers;
    for (int k = 0; k < 4; ++k) {
        const Point at{-20 + k * 12.5, -50 + std::abs(k - 1.5) * 2.5};
        fingers += {oval(at, {6.6, 8.4},
                         radial({{0, tone(skin, .2)}, {.75, skin}, {1, tone(skin, -.45)}}, {{.35, .3}, .8})),
                    line(Path(segment(at + Point{-3.6, 4.6}, at + Point{3.6, 4.6})), tone(skin, -.55), .8)
                        .opacity(.6)};
    }
    const Path folds = "M-6 -120 C0 -200 10 -300 30 -440 M24 -100 C34 -220 50 -360 80 -560 M-14 -90 C-10 "
                       "-110 30 -112 40 -92";
    return {fill(sleeve, "#0a0810").opacity(.4).at(40, 18).filtered(blur(12)),
            fill(sleeve, linear({{0, tone(tweed, .35)}, {.5, tweed}, {1, tone(tweed, -.55)}}, rightwards))
                .filtered(grain({.frequency = {.5, .7}, .strength = .25, .octaves = 1})),
            line(folds, tone(tweed, -.6), 2.4).opacity(.6),
            // The cuff turned back at the wrist.
            fill("M-30 -66 C-32 -86 50 -88 50 -66 C50 -56 -30 -56 -30 -66Z",
                 linear({{0, tone(tweed, .2)}, {1, tone(tweed, -.4)}})),
            // The back of the hand, its knuckles over the gathered neck.
            fill("M-28 -52 C-30 -66 -14 -74 6 -74 C26 -74 40 -64 40 -52 C34 -46 -22 -46 -28 -52Z",
                 radial({{0, tone(skin, .15)}, {1, tone(skin, -.4)}}, {{.35, .3}, .8})),
            fingers,
            // The thumb wraps round the far side.
            oval({36, -48}, {6.4, 9.4}, radial({{0, skin}, {1, tone(skin, -.5)}}))};
}

/// The cloth coming down into the box: until halfway it hangs from the hand like a curtain, lowered in front
/// of the back plate; then it falls forward over the heap, its near edge hanging over the box's lip.
Node clothLaying(double share) {
    if (share < .55) {
        // Hanging from the hand: pinched at the grip, falling in folds to a wavy hem, drawn at the
        // close-up's scale about the grip.
        const double drop = smooth(share / .55);
        const Point grip = frontFace(opening - 3)({j.x + 31, -(j.bottom() + 26 - 44 * drop)});
        const Path outline =
            "M-14 0 C-60 60 -150 170 -210 300 C-150 290 -110 316 -60 304 C-10 292 30 318 80 304 "
            "C130 292 170 312 214 298 C160 170 64 60 14 0Z";
        Node folds;
        for (double x : {-150.0, -70.0, 10.0, 90.0, 160.0})
            folds += fill(polygon({{0, 4}, {x - 18, 300}, {x + 18, 300}}),
                          linear({{0, "#0a1a10", .05}, {1, "#0a1a10", .5}}));
        const Node cloth{
            fill(outline, "#0a0810").opacity(.35).at(40, 30).filtered(blur(10)),
            chequer(Plane{}, {-220, 0, 440, 320}, 34).clipped(outline),
            Node{folds}.clipped(outline),
            fill(outline, linear({{0, white, .18}, {.4, white, 0}, {1, "#0a1a10", .35}}, rightwards)),
            line(outline, "#0e2016", 2),
            handOnCloth().at(0, 50)};
        return cloth.scaled(1 / shot().zoom).at(grip);
    }
    const double fall = smooth((share - .55) / .45);
    const double rise = j.y + 2 + 6 * (1 - fall);
    const Plane over = yardLevel(rise + 4.5);
    const Rect lying{j.x + 10, back + 1, 40, opening - back};
    const Plane lip = frontFace(opening + .4);
    const Rect hanging{j.x + 10, -(rise + 4.5), 40, rise + 4.5 - (j.y + 2) + 9 * fall};
    Node folds;
    for (double x : {j.x + 20.0, j.x + 31, j.x + 42})
        folds +=
            line(lip(Path(Point{x, -(j.y + 2)})
                         .curveTo({x + 1, -(j.y - 2)}, {x - 1, -(j.y - 5)}, {x + .5, -(j.y + 2) + 9 * fall})),
                 "#0a1a10", 1.2)
                .opacity(.45);
    return {fill(lip(Path(Rect{hanging.x, hanging.y, hanging.width, hanging.height + 3})), "#0a0810")
                .opacity(.45)
                .at(6, 8)
                .filtered(blur(3)),
            chequer(over, lying, 4.2),
            glow(seen(j.x + 40, rise + 4.5, 6), {30, 6}, "#fff0d0", .35 * fall),
            chequer(lip, hanging, 4.2),
            folds,
            fill(lip(Path(hanging)), linear({{0, "#0a1a10", .1}, {1, "#0a1a10", .45}})),
            line(lip(Path(segment({hanging.x, hanging.y}, {hanging.right(), hanging.y}))), "#f0f4e0", .6)
                .opacity(.6)};
}

/// The cloth gathered round the fuse and lifted by a hand through it: a bundle with its corners hanging.
/// The cloth gathered round the fuse and lifted by the hand through it: a bundle with its corners hanging.
Node clothBundle(double share, const Shot& view) {
    const Point floor = enlarged(floorOf()(fuseAt), view), at = floor + Point{0, -share * 460};
    const Path outline =
        "M-64 46 C-50 4 -34 -40 -4 -50 C28 -44 48 0 66 48 C40 36 24 52 0 40 C-22 52 -40 36 -64 46Z";
    return Node{
        glow(floor - at, {80, 16}, black, .45 * (1 - share)),
        chequer(Plane{}, {-70, -54, 140, 110}, 15).clipped(outline),
        // Lit from the left: the right side of the bundle turns away into shade.
        fill(outline, linear({{0, white, .12}, {.45, "#0a1a10", 0}, {1, "#0a1a10", .55}}, rightwards)),
        fill(outline, linear({{0, "#0a1a10", .3}, {.5, "#0a1a10", 0}, {1, "#0a1a10", .35}})),
        line(outline, "#0e2016", 2),
        line("M-30 40 C-22 0 -12 -30 -4 -48 M24 38 C18 4 8 -28 -4 -48 M0 40 C0 10 -2 -20 -4 -48", "#0e2016",
             1.6)
            .opacity(.5),
        // The fuse's brass cap shows through where the folds part.
        oval({-10, 30}, {9, 7}, ball(brass)), oval({-10, 30}, {3.4, 3}, "#5a3a10"), handOnCloth()}
        .at(at);
}

Node still(bool withFuse, const Node& extra = {}) {
    return Node{shell(), interior(), withFuse ? fuseLying() : Node{}, extra};
}

Symbol closeUpOfInside() {
    const Shot view = shot();
    const View light = closeUpView(view);
    Symbol stages(lifted);
    stages.label("a1", 1).label("a2", lifted);
    stages.add(light.backdrop(Node{roomBehind(view, 2.8), enlarged(hangingCover(), view)}, airInside(view)));
    stages.add(light.sprite(enlarged(still(false), view)));
    const Rect fuseBox = [&] {
        const Point c = enlarged(floorOf()(fuseAt), view);
        return Rect{c.x - 70, c.y - 50, 140, 100};
    }();
    stages.add("obj7", light.thing(enlarged(fuseLying(), view), fuseBox)).until(laid);
    stages.holder("obj7").frame(lifted);
    stages.flipbook(2, laid, 6, [&](double share) {
        return light.sprite(enlarged(clothLaying(smooth(share)), view), closeUp);
    });
    // The laid cloth draws in round the fuse into a bundle, which the hand lifts out of the box.
    const Point grip = enlarged(floorOf()(fuseAt), view);
    const auto about = [&](const Node& drawing, double across, double down) {
        return drawing.at(-grip.x, -grip.y).scaled(across, down).at(grip);
    };
    stages.flipbook(laid + 1, lifted - 1, 8, [&](double share) {
        const double gather = std::min(1.0, share / .3), rise = std::max(0.0, (share - .3) / .7);
        const Node cloth = gather < 1 ? about(enlarged(clothLaying(1), view), 1 - .75 * gather, 1) : Node{};
        const Node bundle = about(clothBundle(smooth(rise), view), .4 + .6 * gather, .4 + .6 * gather);
        return light.sprite(Node{cloth, bundle}, closeUp);
    });
    // The shards: the hit shape over the heap, the sparkle on the fuse.
    const Point heapLeft = enlarged(floorOf()({j.x + 4, opening}), view),
                heapRight = enlarged(floorOf()({j.right() - 4, back}), view);
    level_kit::addLockedSpot(
        stages, 1, {heapLeft.x, heapRight.y - 60, heapRight.x - heapLeft.x, heapLeft.y - heapRight.y + 90},
        enlarged(floorOf()(fuseAt), view));

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc7", stages);
    return panel;
}

const Export a7("VRN_2", "a7", closeUpOfInside);

} // namespace
} // namespace level2::art::forecourt
