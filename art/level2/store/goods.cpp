// What weighs the keeper's shelves down and what has come to lie on the floor in the decades since:
// crates, bottles, sacking, rope and tools, rubble, puddles and the webs in every corner.
#include "art/level2/store/solid.h"

#include <algorithm>
#include <string>

namespace level2::art::store {
namespace {

constexpr Colour crateWood = "#8a6a46", hessian = "#6e5632", rope = "#a88e5e";

/// A box of slats standing on a board or the floor, its lid off or on, a little askew.
Node slatCrate(Box b, Random& random, bool lidded) {
    const Colour wood = tone(crateWood, random.spread(.12));
    Node crate{contactShadow(Radii{(b.right - b.left) * .9, 5})
                   .at(camera({(b.left + b.right) / 2, b.bottom, b.front})),
               draw(cuboid(b, wood))};
    const Point a = camera({b.left, b.top, b.front}), c = camera({b.right, b.bottom, b.front});
    const double slats = 3, high = (c.y - a.y) / slats;
    for (int slat = 0; slat < slats; ++slat)
        crate +=
            block({a.x, a.y + slat * high + .8, c.x - a.x, high - 1.6}, tone(wood, random.spread(.1)), .6);
    crate += line(segment({a.x + 2, a.y}, {a.x + 2, c.y}), tone(wood, -.35), 2);
    crate += line(segment({c.x - 2, a.y}, {c.x - 2, c.y}), tone(wood, -.35), 2);
    // A stencil long faded to a ghost on the middle slat.
    crate += rect({(a.x + c.x) / 2 - (c.x - a.x) * .2, a.y + high + 2, (c.x - a.x) * .4, high - 4}, "#2a1a10")
                 .opacity(.25);
    if (lidded)
        crate +=
            draw(cuboid({b.left - 1, b.right + 2, b.top, b.top + 1.6, b.front - 1, b.back}, tone(wood, .08)));
    return Node{crate}.filtered(lyingWood());
}

/// A bottle or jar, its shoulder and neck turned, its glass catching the damp green at one edge.
Node bottle(Colour glass, double height, double neck) {
    const double body = height - neck;
    return Node{
        contactShadow(Radii{5, 1.2}),
        turned({{4, 0}, {4.3, body * .1}, {4.3, body * .85}, {1.8, body}, {1.4, height}}, tube(glass)),
        line(segment({2, -body * .15}, {2, -body * .8}), "#e8f0e0", .6).opacity(.5),
        rect({-1.6, -height - 1.4, 3.2, 1.6}, "#3a2a1a")};
}

/// Bottles standing in a row, no two alike.
Node bottleRow(double from, int board, double z, std::initializer_list<Colour> glasses) {
    Node row;
    double x = from, height = 16;
    int index = 0;
    for (const Colour glass : glasses) {
        height = 12 + (index * 7) % 9;
        row += bottle(glass, height, 3 + index % 3).at(camera.at({x, shelfBoards[board], z + index % 2 * 5}));
        x += 8 + index % 2 * 1.5;
        ++index;
    }
    return row;
}

/// Sacking thrown over a board: lying in a heap on its top and hanging down its front in folds.
Node sackingOver(Random& random, double left, double right, int board) {
    const double y = shelfBoards[board];
    const Point a = camera({left, y, shelfFront}), b = camera({right, y, shelfFront});
    const Point backLeft = camera({left + 4, y, shelfFront + 22}),
                backRight = camera({right - 6, y, shelfFront + 20});
    const double width = b.x - a.x, hump = random.between(8, 18), fall = random.between(14, 26);
    // The heap on the board, humped where it lies folded, each heap its own way.
    Path heap(a + Point{-1, 0});
    heap.curveTo(a + Point{0, -hump * .6}, backLeft + Point{-2, -hump * .7}, backLeft + Point{4, -hump * .6});
    heap.curveTo(between(backLeft, backRight, random.between(.3, .7)) + Point{0, -hump},
                 backRight + Point{-4, -hump * .5}, backRight + Point{0, -3});
    heap.curveTo(b + Point{2, -6}, b + Point{2, -2}, b + Point{1, 0});
    heap.close();
    // What hangs over the edge, ending in a ragged hem.
    const double dip = random.between(.35, .65);
    Path hanging(a + Point{-1, -1});
    hanging.lineTo(b + Point{1, -1});
    hanging.curveTo(b + Point{2, fall * .4}, b + Point{-2, fall * .7}, b + Point{-width * .2, fall * .8});
    hanging.curveTo(a + Point{width * (dip + .15), fall * .6}, a + Point{width * dip, fall},
                    a + Point{width * (dip - .15), fall * .85});
    hanging.curveTo(a + Point{width * .1, fall * .7}, a + Point{2, fall * .8}, a + Point{-1, fall * .5});
    hanging.close();
    const Paint cloth = linear({{0, tone(hessian, .05)}, {1, tone(hessian, -.4)}});
    Node folds{fill(heap, linear({{0, tone(hessian, .2)}, {1, tone(hessian, -.1)}})).stroked(ink, .4),
               fill(hanging, cloth).stroked(ink, .4)};
    for (const double share : {.22, .48, .7})
        folds += line(segment(a + Point{width * share, 0}, a + Point{width * share - 2, fall * .7}),
                      tone(hessian, -.5), 1.4)
                     .opacity(.6);
    return Node{folds}
        .filtered(grain({.frequency = {.7, .5}, .strength = .35, .octaves = 1}))
        .filtered(castShadow({.offset = {2, 4}, .softness = 3, .strength = .55}));
}

/// Cartons stood at the back of a board against the wall, sagging at their corners.
Node cartons(double from, double to, int board, double height) {
    Node row;
    int index = 0;
    for (double x = from; x < to - 6; ++index) {
        const double width = std::min(to - x, 16.0 + index % 3 * 5), tall = height * (1 - index % 2 * .25);
        const Colour card = tone("#8a7450", (index % 3) * .06 - .06);
        row += draw(cuboid(
            {x, x + width - 1, shelfBoards[board], shelfBoards[board] + tall, backWallZ - 14, backWallZ - 2},
            card));
        // A faded label and the paper tape down its face, split where the damp got in.
        const Point a = camera({x, shelfBoards[board] + tall, backWallZ - 14}),
                    b = camera({x + width - 1, shelfBoards[board], backWallZ - 14});
        row += rect({a.x + (b.x - a.x) * .2, a.y + (b.y - a.y) * .3, (b.x - a.x) * .5, (b.y - a.y) * .22},
                    "#d8ccaa")
                   .opacity(.55);
        row +=
            line(segment({(a.x + b.x) / 2, a.y}, {(a.x + b.x) / 2, a.y + (b.y - a.y) * .7}), "#b8a070", 2.2)
                .opacity(.7);
        row += line(segment({b.x - 1, a.y}, {b.x - 1, b.y}), "#3a2a1a", .8).opacity(.6);
        x += width;
    }
    return row;
}

/// A coil of rope hung on a peg, its loops of different sizes.
Node hangingCoil(double size) {
    Node coil{line(segment({0, 0}, {3, -1}), "#2a2a2a", 1.4)};
    for (int loop = 0; loop < 5; ++loop) {
        const double rx = size * (1 - loop * .06), ry = size * 1.3 * (1 - loop * .04);
        coil += ovalLine({loop * .8 - 1.6, ry}, {rx, ry}, tube(tone(rope, loop * -.05), downwards), 2.2);
    }
    coil += line(Path("M-2 0 C-6 12 -8 30 -4 46"), tube(tone(rope, -.1)), 2);
    return coil.filtered(castShadow({.offset = {4, 3}, .softness = 3, .strength = .55}));
}

/// The bow saw on a nail in the end wall, its blade rusted brown.
Node bowSaw() {
    return Node{
        line(Path("M0 0 C10 -18 44 -18 54 0"), tube("#7a5a34"), 2.4),
        line(segment({0, 0}, {54, 0}), metal("#7a5a44", downwards), 1.6),
        line(Path("M2 1 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 "
                  "l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4 l2 1.4 l2 -1.4"),
             "#5a3a24", .5),
        dot({27, -13.6}, 1.4, "#2a2a2a")}
        .filtered(castShadow({.offset = {3, 3}, .softness = 2, .strength = .55}));
}

/// A spade leant against the end wall, its blade caked.
Node spade() {
    return Node{contactShadow(Radii{10, 2}), line(segment({0, -16}, {10, -118}), tube("#8a6a40"), 3),
                line(Path("M6 -118 H16"), tube("#7a5a34"), 2.4),
                fill(Path("M-7 0 L7 0 L8 -17 L-6 -18 Z"), metal("#6a6460", downwards)).stroked(ink, .4),
                fill(Path("M-7 0 L7 0 L7.6 -7 L-6.6 -8 Z"), "#4a3a28").opacity(.8)};
}

/// A paraffin can, its spout capped.
Node paraffinCan() {
    return Node{contactShadow(Radii{9, 2}),
                rect({-8, -18, 16, 18}, metal("#8a3a2a", rightwards)),
                rect({-8, -18, 16, 2}, "#5a2a1e"),
                line(segment({4, -18}, {7, -24}), metal(coldGrey), 2),
                line(Path("M-5 -18 C-4 -24 2 -24 2 -18"), "#2a2a2a", 1),
                rect({-6, -12, 12, 6}, "#d8c890").opacity(.5)};
}

/// A demijohn in its wicker basket, on the floor under the shelves.
Node demijohn() {
    return Node{contactShadow(Radii{16, 3}),
                turned({{12, 0}, {15, 10}, {15, 20}, {8, 30}, {3, 33}, {3, 38}}, tube("#5a7a5a")),
                turned({{12.5, 0}, {15.5, 10}, {15.5, 18}}, tube("#8a6a3a")),
                line(Path("M-14 -6 H14 M-15 -12 H15"), "#5a4020", .7).opacity(.7),
                rect({-3.4, -40, 6.8, 3}, "#6a4a2a")};
}

/// A galvanised washtub hung on a nail in the right wall, side on, its bottom rusting through.
Node washtub() {
    const Plane wall = camera.side(halfWidth - 2);
    constexpr double near = 252, far = 304, top = 138, foot = 112;
    const Path outline = wall(Path(Point{near, -top})
                                  .lineTo({far, -top})
                                  .curveTo({far - 2, -(top - 20)}, {far - 8, -foot}, {far - 16, -foot})
                                  .lineTo({near + 14, -foot})
                                  .curveTo({near + 6, -foot}, {near + 2, -(top - 20)}, {near, -top})
                                  .close());
    Node tub{fill(outline, linear({{0, "#9aa4a4"}, {.5, "#7a8484"}, {1, "#4a5252"}})).stroked(ink, .8)};
    for (double h : {top - 12, top - 26})
        tub += line(wall(segment({near + 3, -h}, {far - 3, -h})), "#a8b0b0", 1.2).opacity(.5);
    tub += line(wall(segment({near - 1, -top}, {far + 1, -top})), tube("#b0b8b8", downwards), 4);
    tub += fill(wall(ring({far - 16, -(foot + 4)}, {6, 2})), "#7a3a1a").opacity(.6).filtered(blur(1.5, .2));
    tub +=
        fill(wall(ring({near + 18, -(foot + 3)}, {4, 1.6})), "#6a3018").opacity(.5).filtered(blur(1.5, .2));
    for (double z : {near + 6, far - 6})
        tub += line(wall(Path(Point{z - 4, -top + 2}).curveTo({z, -top + 10}, {z + 4, -top + 2})), "#5a6262",
                    1.6);
    tub += dot(wall(Point{(near + far) / 2, -(top + 6)}), 1.6, "#2a2a2a");
    return tub.filtered(castShadow({.offset = {-6, 5}, .softness = 4, .strength = .5}));
}

/// Broken bricks, crumbs of mortar and leaves, heaped where a patch of the vault has come down.
Node rubble(Random& random, Position middle, double spread, int count) {
    Node heap;
    for (int piece = 0; piece < count; ++piece) {
        const Position at{middle.x + random.spread(spread), 0, middle.z + random.spread(spread * .5)};
        const Point p = camera(at);
        const double size = random.between(3, 9) * 700 / at.z;
        const Colour colour = random.chance(.2) ? Colour("#7a746a") : tone(brick, random.spread(.15) - .1);
        heap += shape(ragged(random, {p + Point{-size, 0}, p + Point{size, -.5},
                                      p + Point{size * .6, -size * .7}, p + Point{-size * .5, -size * .6}}),
                      face(colour), .5);
    }
    return Node{contactShadow(Radii{spread * 1.4, 6}).at(camera(middle)), heap};
}

/// A plank let fall from the shelves, one end broken off.
Node brokenPlank() {
    const Plane ground = camera.level(.5);
    return Node{fill(ground(polygon({{-4, 252}, {84, 240}, {86, 246}, {80, 249}, {84, 252}, {-2, 262}})),
                     face("#7a5a38"))
                    .stroked(ink, .5)
                    .filtered(lyingWood()),
                fill(ground(polygon({{-2, 262}, {84, 252}, {84, 254}, {-2, 264}})), "#3a2a18")};
}

/// A web slung across a corner, its threads sagging between the spokes.
Node web(Point corner, Point along, Point down, int spokes = 5) {
    Path threads;
    std::vector<Point> ends;
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const double share = spoke / double(spokes - 1);
        ends.push_back(corner + along * (1 - share) + down * share);
        threads += segment(corner, ends.back());
    }
    for (const double ring : {.3, .55, .8, 1.0}) {
        Path round(corner + (ends[0] - corner) * ring);
        for (std::size_t spoke = 1; spoke < ends.size(); ++spoke) {
            const Point from = corner + (ends[spoke - 1] - corner) * ring,
                        to = corner + (ends[spoke] - corner) * ring;
            round.curveTo(between(from, to) + (corner - between(from, to)) * .12, to);
        }
        threads += round;
    }
    return Node{line(threads, "#e8ece0", .5).opacity(.5), line(threads, "#ffffff", 1.6).opacity(.06)};
}

} // namespace

Node shelfGoods() {
    Random random("store shelf goods");
    const double deep = shelfFront + 12;
    return {
        // Cartons at the back of each board, behind what the keeper put in front.
        cartons(8, 48, 2, 16),
        cartons(48, 112, 1, 22),
        cartons(-20, 42, 0, 26),
        // The top board: bottles between the jars.
        bottleRow(-12, 2, deep, {"#5a3a1e", "#3a5a3a", "#8a9a90"}),
        // The middle board: a crate of the keeper's odds, sacking over its corner, a stack of tins.
        slatCrate({-50, 6, shelfBoards[1], shelfBoards[1] + 24, shelfFront + 6, backWallZ - 2}, random,
                  false),
        sackingOver(random, -30, 4, 1),
        bottleRow(78, 1, deep + 4, {"#6a4a2a", "#4a6a4a"}),
        // The bottom board: a lidded crate, sacking, the paraffin can.
        slatCrate({-114, -80, shelfBoards[0], shelfBoards[0] + 22, shelfFront + 4, backWallZ - 2}, random,
                  true),
        sackingOver(random, 0, 40, 0),
        paraffinCan().at(camera.at({104, shelfBoards[0], deep})),
        bottleRow(44, 0, deep + 6, {"#8a7a3a", "#3a4a5a"}),
        // Under the shelves, on the floor.
        slatCrate({8, 56, 0, 30, shelfFront + 8, backWallZ - 2}, random, true),
        demijohn().at(camera.at({-30, 0, shelfFront + 16})),
        ropeCoil().scaled(.8).at(camera.at({32, 31.6, 424})),
        // Against the right wall: the washtub on its nail and crates stacked behind the plaster block.
        washtub(),
        slatCrate({146, 204, 0, 34, 372, 412}, random, true),
        slatCrate({150, 198, 35.6, 60, 378, 410}, random, false),
        // On the end wall either side: the saw and a coil of rope on nails, the spade leant.
        bowSaw().at(camera.at({124, 150, backWallZ - 1})),
        hangingCoil(9).at(camera.at({-156, 160, backWallZ - 1})),
        spade().at(camera.at({-150, 0, backWallZ - 8})),
    };
}

Node floorDebris() {
    Random random("store floor debris");
    const Plane ground = camera.level(0);
    Node floor{
        rubble(random, {-92, 0, 292}, 16, 18),
        rubble(random, {180, 0, 410}, 14, 12),
        rubble(random, {88, 0, 262}, 8, 7),
        brokenPlank(),
        // A second puddle in the dip by the left wall, the green off the brick in it.
        fill(ground(ring({-140, 262}, {30, 8})), linear({{0, "#1a2624", .7}, {1, "#2e4a40", .55}}))
            .filtered(blur(1.5)),
        fill(ground(ring({-148, 263}, {14, 2})), "#8ab8a0").opacity(.3).filtered(blur(1.5)),
    };
    // Leaves blown far from the grating, curled and dry.
    // The bricks that dropped out of the crown, broken where they landed under their holes.
    floor += rubble(random, {-190, 0, 270}, 10, 9);
    for (int leaf = 0; leaf < 18; ++leaf) {
        const Position at{random.between(-180, 180), 0, random.between(245, 420)};
        floor += fill(ring(camera(at), {random.between(2.5, 4.5), random.between(1, 2)}),
                      random.chance(.5) ? "#7a5a2a" : "#5a4a26")
                     .rotated(random.spread(40));
    }
    return floor;
}

Node soot() {
    // Years of the lantern on its nail have blackened the wall above it in a plume.
    const Plane wall = camera.side(-halfWidth + 1);
    return Node{
        fill(wall(Path("M288 -66 C282 -86 276 -110 268 -146 C282 -152 304 -152 316 -146 C310 -110 302 -86 "
                       "296 -66 Z")),
             linear({{0, "#050302", .1}, {.4, "#050302", .7}, {1, "#050302", .95}}))
            .filtered(blur(6, .3))};
}

Node webs() {
    Node all;
    // Where the shelves' uprights meet their boards, and high in the vault's corners.
    for (const double board : shelfBoards) {
        all += web(camera({shelfRight - 3, board + 40, shelfFront}), {-24, 0}, {0, 24}, 4);
        all += web(camera({shelfLeft + 3, board + 44, shelfFront}), {22, 0}, {0, 20}, 4);
    }
    all += web(camera({-halfWidth, springing + 10, backWallZ}), {120, -10}, {30, -140}, 7);
    all += web(camera({halfWidth, springing + 10, backWallZ}), {-120, -10}, {-30, -140}, 7);
    all += web(camera(onVault(150, nearZ + 10)), {160, 60}, {10, 180}, 6);
    return all;
}

} // namespace level2::art::store
