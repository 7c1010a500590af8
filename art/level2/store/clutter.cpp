// What the keeper left about his store: jars and tins on the shelves, a broom, rags, and the weeds and
// leaves that the rain has washed down through the grating.
#include "art/level2/store/solid.h"

namespace level2::art::store {
namespace {

Node jar(Colour contents, double height) {
    return Node{
        turned({{5, 0}, {6, height * .2}, {6, height * .8}, {4, height}}, tube("#8aa8a0")),
        rect({-5.5, -height * .7, 11, height * .65}, linear({{0, contents, .8}, {1, tone(contents, -.3)}})),
        rect({-4.5, -height - 2, 9, 2.5}, metal(coldGrey, downwards))}
        .opacity(.92);
}

Node tin(Colour colour, double height) {
    return turned({{6, 0}, {6, height}}, metal(colour));
}

Node onShelf(const Node& thing, double x, int board, double z = shelfFront + 14) {
    return Node{contactShadow(Radii{8, 1.6}), thing}.at(camera.at({x, shelfBoards[board], z}));
}

Node broom() {
    return Node{line(segment({0, 0}, {-30, -150}), tube("#8a6a40"), 3),
                fill(Path("M-6 0 L6 0 L12 24 L-12 24 Z"), "#2e2416").at(0, -24)};
}

Node bucket() {
    return Node{contactShadow(Radii{20, 4}), turned({{12, 0}, {13, 10}, {15, 26}}, metal(coldGrey)),
                ovalLine({0, -26}, {15, 3}, metal("#a0a8ae"), 1.2), oval({0, -26}, {14, 2.6}, "#1e2424"),
                line(Path("M-15 -25 C-14 -44 14 -44 15 -25"), "#3a3e42", 1)};
}

/// Spare bricks stacked under the shelves, for mending the vault.
Node brickStack() {
    Random random("spare bricks");
    Node stack;
    for (int layer = 0; layer < 4; ++layer)
        for (int i = 0; i < 3 - layer % 2; ++i) {
            const double x = 62 + i * 24 + (layer % 2) * 12 + random.spread(1.5), y = layer * 7.5;
            stack += draw(cuboid({x, x + 23, y, y + 7.2, 392, 403}, tone(brick, random.spread(.12))));
        }
    return stack;
}

/// A toy boat the keeper never finished: a hull with its mast, the sail still to sew.
Node toyBoat() {
    return Node{contactShadow(Radii{20, 2}),
                shape(Path("M-20 -8 L20 -8 C16 -1 10 0 0 0 C-10 0 -16 -1 -20 -8 Z"),
                      linear({{0, tallow}, {1, "#8a6a30"}}), .6),
                line(segment({0, -8}, {0, -38}), tube("#8a6a40"), 1.6),
                shape(Path("M1 -36 L15 -12 L1 -12 Z"), face("#e8dcc0"), .4).opacity(.9)};
}

/// Turned wheels for the toys, threaded on a string from a nail in the end wall.
Node wheelString() {
    Node string{line(Path("M0 0 C-10 20 -10 40 -4 60"), "#c8b890", .6), dot({0, 0}, 1.4, "#3a3a3a")};
    for (int i = 0; i < 5; ++i) {
        const Point at{-7.0 - (i % 2) * 1.5, 18.0 + i * 9};
        string += Node{dot(at, 5.2, ball(tallow)), dot(at, 1.6, "#3a2a18")};
    }
    return string;
}

/// A sack of sand for the winter paving, slumped and split, its neck tied with twine.
Node sack() {
    const Colour hessian = "#9a7040";
    const Node body =
        shape(Path("M-30 0 C-36 -14 -34 -30 -22 -40 C-14 -46 -8 -44 -4 -50 L6 -50 C8 -44 16 -44 "
                   "24 -36 C34 -26 36 -12 30 0 Z"),
              linear({{0, tone(hessian, .08)}, {1, tone(hessian, -.2)}}, rightwards), .8);
    return Node{
        contactShadow(Radii{38, 6}),
        // Sand run out of the split on the floor.
        fill(Path("M18 0 C24 -3 40 -3 46 0 Z"), "#9a8a62"),
        Node{body}.filtered(grain({.frequency = {.6, .5}, .strength = .35, .octaves = 1})),
        line(Path("M-22 -20 C-10 -24 8 -24 22 -18"), "#4a3e2a", 1).opacity(.6),
        line(Path("M20 -12 C24 -8 27 -4 28 -1"), "#2a2014", 1.6),
        line(Path("M-5 -49 C-2 -51 3 -51 6 -49"), "#c8b080", 1.6),
        fill(Path("M-4 -50 C-6 -56 -2 -60 0 -58 C2 -60 6 -56 6 -50 Z"), tone(hessian, -.1)),
    };
}

/// The stub of the keeper's candle in a tin saucer, left on the barrel head with a spent match.
Node candleStub() {
    return Node{
        ovalLine({0, 0}, {9, 2.4}, metal(coldGrey), 1.2),
        oval({0, 0}, {8.4, 2}, "#3a3e40"),
        turned({{3, 0}, {3.2, 6}, {2.6, 7}}, tube(tallow)),
        line(Path("M-2 -3 C-2 -1 -3 0 -4 0.5"), tone(tallow, .1), 1.2),
        line(segment({0, -7}, {.5, -9}), "#1a1410", .6),
        line(segment({4, -.5}, {13, -2}), "#c8b890", .6),
        dot({13, -2}, .8, "#1a1410"),
    };
}

/// The old feed main of the works along the right wall, long dry, rusting through at its brackets.
Node waterMain() {
    const Plane wall = camera.side(halfWidth - 1);
    constexpr double y = 66, x = halfWidth - 8;
    Node pipe;
    for (double z = nearZ - 20; z < backWallZ; z += 70)
        pipe +=
            line(wall(Path(Rect{z - 2, -y, 4, y - 20})), linear({{0, "#7a4220", .8}, {1, "#7a4220", 0}}), 9)
                .filtered(blur(2));
    constexpr double near = nearZ - 60, radius = 5;
    pipe += fill(polygon({camera({x, y + radius, near}), camera({x, y + radius, backWallZ}),
                          camera({x, y - radius, backWallZ}), camera({x, y - radius, near})}),
                 tube("#6a5244", downwards));
    pipe +=
        line(segment(camera({x, y + 3, near}), camera({x, y + 3, backWallZ})), "#8a7a6a", 1.4).opacity(.5);
    for (double z = nearZ - 20; z < backWallZ; z += 70) {
        // A flanged joint, bolted, with a wrap of iron strap to the wall.
        const Point top = camera({x, y + 7, z}), foot = camera({x, y - 7, z});
        pipe += line(segment(top, foot), metal("#8a5a34"), 2800 / z);
        pipe += line(segment(top, foot), "#1e1410", 600 / z).at(1400 / z, 0);
        pipe += dot(between(top, foot), 1.6, "#c8a070");
    }
    return pipe;
}

/// An unlit tin lantern on a nail in the left wall, its glass sooted.
Node lantern() {
    return Node{
        line(Path("M0 -27 C-3 -32 3 -32 0 -27"), "#2a2a2a", .8),
        turned({{5, 20}, {6, 22}, {1.5, 27}}, metal(coldGrey)),
        rect({-4.5, -20, 9, 17}, linear({{0, "#5a6450", .85}, {1, "#2a302a", .9}})),
        line(segment({-4.5, -20}, {-4.5, -3}), metal(coldGrey), 1.2),
        line(segment({4.5, -20}, {4.5, -3}), metal(coldGrey), 1.2),
        rect({-1.5, -10, 3, 5}, tallow),
        turned({{6, 0}, {6, 3}}, metal("#6a5a48")),
    }
        .filtered(castShadow({.offset = {5, 3}, .softness = 3, .strength = .5}));
}

/// Shards of a broken pot and brick ends kicked about the floor.
Node litter() {
    Random random("store litter");
    Node litter;
    for (int i = 0; i < 14; ++i) {
        const Position at{random.between(-20, 120), 0, random.between(238, 262)};
        const Point p = camera(at);
        const double size = random.between(2, 5) * 700 / at.z;
        const Colour colour = random.chance(.5) ? Colour("#9a5a3a") : tone(brick, random.spread(.1));
        litter += shape(ragged(random, {p, p + Point{size, -1}, p + Point{size * .7, -size * .6}}),
                        face(colour), .5);
    }
    return litter;
}

/// Roots of the forecourt's weeds, come through the crown's joints and hanging in the dark.
Node roots(Random& random) {
    Node roots;
    for (int i = 0; i < 9; ++i) {
        const Position top = onVault(random.between(148, 166), random.between(215, 330));
        const double length = random.between(25, 70);
        std::vector<Point> course;
        for (double y = 0; y <= length; y += length / 5)
            course.push_back(camera({top.x + random.spread(3) + y * .05, top.y - y, top.z}));
        roots += line(polyline(course), "#9a8a68", random.between(1, 2.2)).opacity(.8);
        roots += line(segment(course[3], course[3] + Point{random.spread(8), 10}), "#9a8a68", .7);
    }
    return roots;
}

} // namespace

Node ropeCoil() {
    Node coil;
    for (int i = 0; i < 5; ++i)
        coil += ovalLine({0, -2.0 - i * 1.6}, {16.0 - i * .6, 5.0 - i * .2}, tube("#a08a5a", downwards), 2.2);
    return Node{contactShadow(Radii{18, 4}), coil};
}

Node foreground() {
    const Colour wood = "#7a5636";
    Node barrel{turned({{26, 0}, {31, 30}, {32, 44}, {30, 70}, {27, 82}}, tube(wood))};
    for (const double y : {8.0, 22.0, 58.0, 74.0}) {
        const double half = y < 40 ? 26 + y * .17 : 32 - (y - 44) * .13;
        barrel += line(segment({-half, -y}, {half, -y}), "#2a2a2e", 2.6);
        // The green off the wall catches the hoops' far edge.
        barrel += line(segment({half * .4, -y - 1}, {half * .95, -y - 1}), "#8ab8a0", .8).opacity(.6);
    }
    // Rust bleeding from the hoops down the staves, and the damp's green along the bulge.
    Random random("barrel rust");
    for (const double y : {8.0, 22.0, 58.0, 74.0})
        for (int i = 0; i < 4; ++i) {
            const double x = random.between(-22, 22);
            barrel +=
                line(segment({x, -y + 1}, {x, -y + random.between(4, 10)}), "#7a4220", 1.4).opacity(.55);
        }
    barrel += line(Path("M19 -4 C23 -30 23 -56 19 -80"), "#9ac8a8", 5).opacity(.22).filtered(blur(2));
    for (double x = -24; x <= 24; x += 9)
        barrel += line(segment({x, 0}, {x * 1.1, -82}), "#2a1a10", .5).opacity(.6);
    return {Node{contactShadow(Radii{40, 8}), barrel}.at(camera.at({-212, 0, 238})),
            candleStub().at(camera.at({-196, 82, 232})), sack().scaled(.62).at(camera.at({182, 0, 262}))};
}

Node clutter() {
    Random random("store clutter");
    Node things{
        onShelf(jar("#6a7a3a", 22), -95, 2), onShelf(jar("#8a5a2a", 16), -20, 2),
        onShelf(tin(coldGrey, 12), 70, 2),   onShelf(jar("#4a5a4a", 18), 95, 2),
        onShelf(tin(brick, 10), -85, 1),     onShelf(tin(coldGrey, 16), -65, 1),
        onShelf(jar("#9a7a40", 20), 95, 1),  onShelf(tin("#6a6048", 9), 20, 0),
        onShelf(jar("#5a6a5a", 26), 80, 0),
    };
    things += waterMain();
    things += broom().at(camera.at({halfWidth - 24, 0, 330}));
    things += brickStack();
    things += lantern().at(camera.at({-halfWidth + 8, 58, 282}));
    things += litter();
    things += roots(random);
    things += bucket().at(camera.at({-172, 0, 410}));
    // An iron tie rod across the vault, rusting at its anchor plates.
    const Point rodLeft = camera({-halfWidth, springing + 30, 380}),
                rodRight = camera({halfWidth, springing + 30, 380});
    things += line(segment(rodLeft, rodRight), "#2e2628", 4);
    things += line(segment(rodLeft + Point{0, -1.5}, rodRight + Point{0, -1.5}), "#6a5a58", 1);
    for (const Point end : {rodLeft, rodRight})
        things += rect({end.x - 8, end.y - 12, 16, 24}, metal("#6a3a2a", downwards), 2);
    things += line(polyline({camera({-30, springing + 30, 380}), camera({-30, springing + 20, 380})}),
                   "#3a3034", 1.5);
    things += toyBoat().at(camera.at({50, shelfBoards[2], shelfFront + 14}));
    things += wheelString().at(camera({160, 190, backWallZ}));
    things += ropeCoil().at(camera.at({-80, 0, 410}));
    // Dead leaves and a sprig of grass fallen through the grating, round the ladder's feet.
    for (int i = 0; i < 26; ++i) {
        const Position at{hatch.x + random.spread(70), 0, hatch.z + random.spread(50)};
        things += fill(ring(camera(at), {random.between(3, 6), random.between(1.5, 2.5)}),
                       random.chance(.5) ? "#8a6a30" : "#6a5a2a")
                      .rotated(random.spread(30));
    }
    // Cobwebs in the corners where the vault meets the end wall.
    for (const double side : {-1.0, 1.0}) {
        const Point corner = camera({side * halfWidth, springing + 40, backWallZ});
        Path web;
        for (int k = 1; k < 5; ++k)
            web += segment(corner, corner + Point{-side * 90, -k * 22.0});
        for (int ring = 1; ring < 4; ++ring) {
            std::vector<Point> thread;
            for (int k = 1; k < 5; ++k)
                thread.push_back(corner + Point{-side * 90, -k * 22.0} * (ring / 4.0));
            web += polyline(thread);
        }
        things += line(web, "#d8dcd0", .6).opacity(.4);
    }
    return things;
}

} // namespace level2::art::store
