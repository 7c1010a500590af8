// The store room's furniture and the things to find in it, each drawn where it stands: the shelves and their
// crocks, the barrel, the sacks, the rock on the floor.
#include "art/level4/store/store.h"

#include <cmath>

namespace level4::art::store {
namespace {

Placement onFront(double z) {
    return camera.front(z).at({0, 0});
}

/// A stoneware crock face-on, its glaze running short of the foot.
Node crock(double radius, double height, Colour glaze, Random& random) {
    const Node body = turned({{radius * .8, 0}, {radius, height * .3}, {radius * 1.02, height * .7},
                              {radius * .7, height * .92}, {radius * .74, height}},
                             tube(glaze));
    const Node bare = turned({{radius * .8, 0}, {radius * .98, height * .22}}, tube("#c8a47c"));
    Node drips;
    for (int i = 0; i < 4; ++i)
        drips += oval({random.spread(radius * .7), -height * .24}, {1.2, 2.6}, tone(glaze, -.1));
    return {contactShadow({radius * 1.1, 2}), body, bare, drips,
            oval({0, -height}, {radius * .72, 1.6}, tone(glaze, -.5)),
            line(segment({-radius * .5, -height * .7}, {-radius * .3, -height * .35}), white, 1).opacity(.25)};
}

/// A lidded basket, woven in the diamond twill.
Node lidBasket(double width, double height) {
    const Rect side{-width / 2, -height, width, height};
    return {contactShadow({width * .55, 2}), diamondWeave(side, straw, 3.4),
            rect(side, linear({{0, white, .1}, {.6, black, 0}, {1, black, .45}}, rightwards)),
            oval({0, -height}, {width / 2, 3}, tone(straw, -.15)),
            ovalLine({0, -height}, {width / 2, 3}, tone(straw, -.45), 1.2),
            line(Path(Point{-width * .2, -height - 1}).curveTo({0, -height - 10}, {width * .2, -height - 1}),
                 tone(straw, -.3), 1.6)};
}

Node shelfBoard(double y) {
    const Box b{shelfLeft, shelfRight, y - 4, y, shelfFront, backWallZ};
    const Rect edge{shelfLeft, -y, shelfRight - shelfLeft, 4};
    return {camera.recedingFaces(b, tone(board, .15)),
            // The painted border along the edge: faded indigo and terracotta diamonds on straw.
            diamondBorder(edge, indigo, terracotta, tone(straw, -.1)).at(onFront(shelfFront)),
            rect(edge, linear({{0, white, .12}, {1, black, .35}})).at(onFront(shelfFront)),
            // The shade of the board on the wall beneath it.
            fill(camera.front(backWallZ)(Path(Rect{shelfLeft, -(y - 4), shelfRight - shelfLeft, 16})),
                 linear({{0, black, .5}, {1, black, 0}}))};
}

} // namespace

Node shelves() {
    Node drawn;
    // Two uprights at the ends and one in the middle, standing in front of the boards.
    for (const double y : shelfBoards)
        drawn += shelfBoard(y);
    for (const double x : {shelfLeft, (shelfLeft + shelfRight) / 2 - 3, shelfRight - 6}) {
        const Box post{x, x + 6, 0, shelfBoards[3] + 14, shelfFront - 2, shelfFront + 4};
        drawn += Node{camera.recedingFaces(post, tone(board, -.1)),
                      rect({x, -(shelfBoards[3] + 14), 6, shelfBoards[3] + 14},
                           linear({{0, tone(board, .2)}, {1, tone(board, -.25)}}, rightwards))
                          .at(onFront(shelfFront - 2))};
    }
    return Node{drawn}.filtered(grain({.frequency = {.03, .3}, .strength = .25, .octaves = 2}));
}

Node shelfGoods() {
    Random random("shelf goods");
    const Colour glazes[] = {terracotta, "#8a5a3a", indigo, "#6a6048", tone(terracotta, -.2), "#a08a62"};
    Node goods;
    const auto place = [&](const Node& thing, double x, int shelf, double z) {
        goods += thing.at(camera.at({x, shelfBoards[shelf], z}));
    };
    // Top board: crocks either side of the star box, a bundle of herbs hanging over the edge.
    place(crock(9, 24, glazes[0], random), -216, 3, shelfFront + 16);
    place(crock(7, 18, glazes[2], random), -190, 3, shelfFront + 20);
    place(lidBasket(26, 14), -72, 3, shelfFront + 14);
    // Second board: the tall jar that the list is tucked behind, and more.
    place(crock(8, 20, glazes[3], random), -140, 2, shelfFront + 14);
    place(crock(8, 22, glazes[4], random), -98, 2, shelfFront + 12);
    place(crock(6, 14, glazes[2], random), -74, 2, shelfFront + 18);
    // Third board: baskets of onions and a row of little pots.
    place(lidBasket(40, 22), -206, 1, shelfFront + 14);
    for (int i = 0; i < 4; ++i)
        place(crock(5, 11, glazes[(i + 2) % 6], random), -150 + i * 15, 1, shelfFront + 12);
    place(crock(10, 26, glazes[5], random), -84, 1, shelfFront + 12);
    // Bottom board: a big crock beside the bean basket.
    place(crock(13, 34, glazes[0], random), -214, 0, shelfFront + 12);
    place(crock(10, 24, glazes[1], random), -90, 0, shelfFront + 12);
    return goods;
}

Node starBox() {
    // A round box of turned pale wood, a star of dark wood inlaid in its lid.
    const double r = 11, h = 9;
    const Node star = fill(starburst(5, 3.2, 7.6), "#4a2c1a").scaled(1, .32).at(0, -h);
    return Node{contactShadow({r * 1.1, 2}),
                rect({-r, -h, 2 * r, h}, tube("#c08a52")),
                oval({0, 0}, {r, 2.4}, "#a0703e"),
                oval({0, -h}, {r, 3.2}, linear({{0, "#e0b07a"}, {1, "#b07a44"}}, rightwards)),
                ovalLine({0, -h}, {r, 3.2}, "#6a4424", .6), star,
                line(segment({-r, -h + 2.4}, {r, -h + 2.4}), "#6a4424", .5).opacity(.6)}
        .at(camera.at(boxFoot));
}

Node tallJar() {
    Random random("tall jar");
    return crock(11, 30, "#8a5a3a", random).at(camera.at({rollFoot.x + 12, shelfBoards[2], shelfFront + 10}));
}

Node paperRoll() {
    // Tucked upright behind the tall jar's shoulder, tied with string.
    const double r = 2.8, h = 26;
    return Node{rect({-r, -h, 2 * r, h}, tube("#e8dcb8")), oval({0, -h}, {r, 1.2}, "#f4ecd4"),
                ovalLine({0, -h}, {r * .5, .6}, "#b8a884", .5),
                line(segment({-r, -h * .5}, {r, -h * .5 + 1}), "#8a6a44", .8),
                line(Path("M2 -13 C5 -10 4 -6 6 -3"), "#8a6a44", .5)}
        .rotated(-8)
        .at(camera.at(rollFoot));
}

Node beanBasket() {
    Random random("beans");
    const double w = 44, h = 8;
    Node beans;
    for (int i = 0; i < 90; ++i) {
        const Point at{random.between(-w / 2 + 3, w / 2 - 3), -h - random.between(-1.6, 1.6)};
        beans += oval(at, {1.6, 1}, random.chance(.5) ? Colour("#a04a2e") : Colour("#e0d0b0"))
                     .rotated(random.spread(40));
    }
    return Node{contactShadow({w * .55, 2}), diamondWeave({-w / 2, -h, w, h}, straw, 2.6),
                rect({-w / 2, -h, w, h}, linear({{0, white, .1}, {1, black, .5}}, rightwards)),
                oval({0, -h}, {w / 2, 3}, "#6a4a2a"), Node{beans}.clipped(ring({0, -h}, {w / 2 - 1, 2.6})),
                ovalLine({0, -h}, {w / 2, 3}, tone(straw, -.2), 1.4)}
        .at(camera.at(basketFoot));
}

Point basketGemOnStage(int index) {
    return camera({basketFoot.x - 8 + index * 16, basketFoot.y + 8.6, basketFoot.z});
}

Node basketGem(int index) {
    const double r = 2.4;
    return Node{dot({0, 0}, r, radial({{0, "#d8f0ff"}, {.4, gemBlue}, {1, tone(gemBlue, -.5)}}, {.centre = {.35, .3}})),
                dot({-r * .35, -r * .35}, r * .25, white)}
        .scaled(camera.focalLength / basketFoot.z)
        .at(basketGemOnStage(index));
}

Node barrel() {
    const Point foot = camera(barrelFoot);
    const double s = camera.focalLength / barrelFoot.z, r = barrelRadius, h = barrelHeight;
    Random random("barrel");
    Node staves;
    for (double x = -r; x < r; x += 8) {
        const double bulge = 3;
        const Colour c = tone(board, random.spread(.08));
        staves += fill(Path(Point{x, 0})
                           .curveTo({x * 1.08, -h / 2}, {x, -h})
                           .lineTo({x + 8, -h})
                           .curveTo({(x + 8) * 1.08, -h / 2}, {x + 8, 0})
                           .close(),
                       face(c));
        staves += line(Path(Point{x, 0}).curveTo({x * 1.08 - bulge * 0, -h / 2}, {x, -h}), "#1a100a", .5);
    }
    Node body{contactShadow({r * 1.3, 6}),
              Node{staves}.clipped(Path(Point{-r, 0})
                                       .curveTo({-r * 1.08, -h / 2}, {-r, -h})
                                       .lineTo({r, -h})
                                       .curveTo({r * 1.08, -h / 2}, {r, 0})
                                       .close()),
              rect({-r * 1.1, -h, r * 2.2, h}, tube("#000000", rightwards)).opacity(.0)};
    // Lit from the window on the right, falling off into the brown dark on the left.
    body += fill(Path(Point{-r, 0}).curveTo({-r * 1.08, -h / 2}, {-r, -h}).lineTo({r, -h}).curveTo({r * 1.08, -h / 2}, {r, 0}).close(),
                 linear({{0, black, .55}, {.55, black, .1}, {.85, white, .12}, {1, black, .2}}, rightwards));
    for (double y : {6.0, 22.0, h - 22, h - 6})
        body += line(Path(Point{-r * (y < h / 2 ? 1.03 : 1.03), -y}).curveTo({0, -y + 3}, {r * 1.03, -y}),
                     metal("#5a4a3e", downwards), 3.4);
    // The head: end grain, a wide ring, seen from above.
    const double headDepth = r * .34;
    body += oval({0, -h}, {r, headDepth}, linear({{0, "#a88a64"}, {1, "#6a5034"}}, rightwards));
    for (double x = -r + 9; x < r; x += 9)
        body += line(segment({x, -h - headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))},
                             {x, -h + headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))}),
                     "#4a3420", .5);
    body += ovalLine({0, -h}, {r, headDepth}, metal("#4a3e34"), 2.6);
    return Node{body}.filtered(grain({.frequency = {.15, .02}, .strength = .25, .octaves = 2})).scaled(s).at(foot);
}

Node chisel(double pulled) {
    // A mason's chisel: a squared steel shank driven into the head, its struck end mushroomed.
    const double rise = pulled * 16;
    return Node{glow({2, 0}, {5, 1.4}, black, .6).opacity(1 - pulled),
                rect({-1.2, -18 - rise, 2.4, 18}, metal("#9aa0a8", rightwards)),
                rect({-1.7, -21 - rise, 3.4, 3.4}, metal("#6a6a72", rightwards), .8),
                dot({-.3, -14 - rise}, .4, white).opacity(.6)}
        .rotated(8)
        .scaled(camera.focalLength / chiselFoot.z)
        .at(camera(chiselFoot));
}

Node sacks() {
    // Two sacks of meal slumped against each other, tied at the neck; the front one stands in the light.
    const double s = camera.focalLength / sackFoot.z;
    const auto sack = [](double width, double height, Colour cloth) {
        const Path body = Path(Point{-width / 2, 0})
                              .curveTo({-width * .62, -height * .5}, {-width * .36, -height})
                              .curveTo({0, -height * 1.08}, {width * .36, -height})
                              .curveTo({width * .62, -height * .5}, {width / 2, 0})
                              .close();
        return Node{contactShadow({width * .6, 4}), fill(body, radial({{0, tone(cloth, .25)}, {.7, cloth}, {1, tone(cloth, -.45)}},
                                                                      {.centre = {.7, .3}, .radius = .9})),
                    line(Path(Point{-width * .2, -height * .4}).curveTo({0, -height * .3}, {width * .3, -height * .5}),
                         tone(cloth, -.35), 1),
                    line(Path(Point{-width * .3, -height * .7}).curveTo({0, -height * .78}, {width * .2, -height * .66}),
                         tone(cloth, -.3), .8),
                    line(body, tone(cloth, -.6), .7)};
    };
    Random random("sack weave");
    Node mark;
    for (int i = 0; i < 5; ++i)
        mark += rect({-7 + i * 3, -40, 2, 2}, indigo);
    return Node{sack(56, 70, "#b0986a").at(34, -6), sack(64, 58, "#c8b080"), Node{mark}.opacity(.5)}
        .filtered(grain({.frequency = {.5, .5}, .strength = .3, .octaves = 1}))
        .scaled(s)
        .at(camera(sackFoot));
}

Node tinCase() {
    // Flat, its lid rimmed, lying across the top of the sack.
    const double w = 22, d = 14, h = 3.2;
    const Box box{-w / 2, w / 2, 0, h, -d / 2, d / 2};
    const Node flat{camera.recedingFaces({caseFoot.x + box.left, caseFoot.x + box.right, caseFoot.y, caseFoot.y + h,
                                          caseFoot.z + box.front, caseFoot.z + box.back},
                                         "#8a9098"),
                    rect({-w / 2, -h, w, h}, metal("#a8aeb4", downwards)).at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d / 2})),
                    line(segment({-w / 2, -h + 1}, {w / 2, -h + 1}), "#4a4a52", .4)
                        .at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d / 2}))};
    return flat;
}

Point crackOnStage() {
    return camera({rockFoot.x + 2, 20, rockFoot.z - 14});
}

Point rockGemOnStage() {
    return camera({rockFoot.x + 2, 10, rockFoot.z - 10});
}

Node rock(double split) {
    Random random("rock");
    const double s = camera.focalLength / rockFoot.z;
    const double gap = split * 10, tilt = split * 14;
    const auto half = [&](double sense) {
        const std::vector<Point> corners =
            sense < 0 ? std::vector<Point>{{0, 2}, {-20, 2}, {-28, -10}, {-22, -26}, {-8, -32}, {0, -30}}
                      : std::vector<Point>{{0, 2}, {0, -30}, {10, -33}, {24, -22}, {27, -6}, {18, 2}};
        Random shape(sense < 0 ? "rock left" : "rock right");
        const Path outline = ragged(shape, corners);
        Node pits;
        for (int i = 0; i < 30; ++i)
            pits += dot({sense * random.between(2, 24), -random.between(2, 28)}, random.between(.4, 1.2),
                        random.chance(.5) ? Colour("#4a4a52") : Colour("#c8c4c0"));
        return Node{fill(outline, radial({{0, "#b0aca8"}, {.6, "#85817e"}, {1, "#4a4648"}},
                                         {.centre = {sense < 0 ? .3 : .7, .2}, .radius = .9})),
                    Node{pits}.clipped(outline).opacity(.6), line(outline, "#2a2628", .7)}
            .at(-sense * 2, 0)
            .rotated(sense * tilt)
            .at(sense * gap, 0);
    };
    // The crack where the blue shows: a dark seam, and a glint of the gem in it while whole.
    const Node seam = split > 0 ? Node{} : Node{line(Path("M0 2 L-1 -8 L1 -16 L-1 -24 L0 -30"), "#141014", 1.6),
                                               dot({0, -12}, 2, radial({{0, "#bfe4ff"}, {1, gemBlue}})).opacity(.9)};
    return Node{contactShadow({30 + gap, 5}), half(-1), half(1), seam}
        .filtered(grain({.frequency = {.5, .5}, .strength = .25, .octaves = 2}))
        .scaled(s)
        .at(camera(rockFoot));
}

Node rockGem() {
    const double r = 3.4 * camera.focalLength / rockFoot.z;
    return Node{contactShadow({r, r * .3}),
                dot({0, -r}, r, radial({{0, "#e0f4ff"}, {.35, gemBlue}, {1, tone(gemBlue, -.55)}}, {.centre = {.6, .3}})),
                dot({r * .3, -r * 1.4}, r * .22, white)}
        .at(rockGemOnStage());
}

} // namespace level4::art::store
