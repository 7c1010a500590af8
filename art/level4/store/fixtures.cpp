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
    const Node body = turned({{radius * .8, 0},
                              {radius, height * .3},
                              {radius * 1.02, height * .7},
                              {radius * .7, height * .92},
                              {radius * .74, height}},
                             tube(glaze));
    const Node bare = turned({{radius * .8, 0}, {radius * .96, height * .3}}, tube("#a8845c"));
    Node drips;
    for (int i = 0; i < 4; ++i)
        drips += fill(Path(Point{-1.2, -height * .3})
                          .curveTo({-1.2, -height * .18}, {1.2, -height * .18}, {1.2, -height * .3})
                          .close(),
                      tone(glaze, -.1))
                     .at(random.spread(radius * .7), 0);
    return {
        contactShadow({radius * 1.1, 2}),
        body,
        bare,
        drips,
        oval({0, -height}, {radius * .72, 1.6}, tone(glaze, -.5)),
        line(segment({-radius * .5, -height * .7}, {-radius * .3, -height * .35}), white, 1).opacity(.25)};
}

/// A lidded basket, woven in the diamond twill.
Node lidBasket(double width, double height) {
    const Rect side{-width / 2, -height, width, height};
    return {contactShadow({width * .55, 2}),
            diamondWeave(side, straw, 3.4),
            rect(side, linear({{0, white, .1}, {.6, black, 0}, {1, black, .45}}, rightwards)),
            oval({0, -height}, {width / 2, 3}, tone(straw, -.15)),
            ovalLine({0, -height}, {width / 2, 3}, tone(straw, -.45), 1.2),
            line(Path(Point{-width * .2, -height - 1}).curveTo({0, -height - 10}, {width * .2, -height - 1}),
                 tone(straw, -.3), 1.6)};
}

Node shelfBoard(double y) {
    const Box b{shelfLeft, shelfRight, y - 4, y, shelfFront, backWallZ};
    const Rect edge{shelfLeft, -y, shelfRight - shelfLeft, 4};
    return {// The shade of the board on the wall beneath it.
            fill(camera.front(backWallZ)(Path(Rect{-halfWidth, -(y - 4), shelfRight + halfWidth, 16})),
                 linear({{0, black, .5}, {1, black, 0}})),
            camera.recedingFaces(b, tone(board, .15)),
            fill(camera.level(y)(
                     Path(Rect{shelfLeft, shelfFront, shelfRight - shelfLeft, backWallZ - shelfFront})),
                 linear({{0, tone(board, .05)}, {1, tone(board, .35)}})),
            // The painted border along the edge: faded indigo and terracotta diamonds on straw.
            diamondBorder(edge, indigo, terracotta, tone(straw, -.1)).at(onFront(shelfFront)),
            rect(edge, linear({{0, white, .12}, {1, black, .35}})).at(onFront(shelfFront))};
}

} // namespace

Node shelves() {
    Node drawn;
    for (const double y : shelfBoards)
        drawn += shelfBoard(y);
    return Node{drawn}.filtered(grain({.frequency = {.03, .3}, .strength = .25, .octaves = 2}));
}

Node shelfUprights() {
    // Two uprights at the ends and one between, standing in front of the boards.
    Node drawn;
    for (const double x : {shelfLeft, -150.0, shelfRight - 6}) {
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
        place(crock(5, 11, glazes[(i + 2) % 6], random), -140 + i * 15, 1, shelfFront + 12);
    place(crock(10, 26, glazes[5], random), -84, 1, shelfFront + 12);
    // Bottom board: a big crock beside the bean basket.
    place(crock(13, 34, glazes[0], random), -214, 0, shelfFront + 12);
    place(crock(9, 22, glazes[1], random), -70, 0, shelfFront + 12);
    return goods;
}

Node starBox() {
    // A round box of turned pale wood stood on its edge and leant back against the wall, so that its lid,
    // rimmed with a dark band and inlaid with a star of dark wood, faces the room.
    const double r = 11, lean = .9;
    const Point middle{0, -r * lean};
    // Its turned side shows as a band round the top and right of the lid, where it leans back from the eye.
    const Node side = Node{oval(middle + Point{1.4, -2.2}, {r, r * lean}, tube("#9a6a38", {1, -1})),
                           ovalLine(middle + Point{1.4, -2.2}, {r, r * lean}, "#6a4424", .3)};
    const Node star =
        fill(starburst(5, 3, 7.2), linear({{0, "#5a3420"}, {1, "#2a160c"}})).scaled(1, lean).at(middle);
    return Node{contactShadow({r * .9, 1.6}), side,
                oval(middle, {r, r * lean},
                     radial({{0, "#f0c48e"}, {.7, "#d09a5e"}, {1, "#a06a36"}}, {.centre = {.6, .35}})),
                // The lid's edge is worn dark by hands; a glint where the window finds the varnish.
                ovalLine(middle, {r - .5, (r - .5) * lean}, "#6a4424", .8), star,
                dot(middle + Point{3.5, -4}, .7, "#fff0d0").opacity(.6)}
        .at(camera.at(boxFoot));
}

Node tallJar() {
    Random random("tall jar");
    return crock(11, 30, "#8a5a3a", random).at(camera.at({rollFoot.x + 12, shelfBoards[2], shelfFront + 10}));
}

Node paperRoll() {
    // Tucked upright behind the tall jar, its top leaning out over the jar's shoulder, tied with string.
    const double r = 3, h = 40;
    return Node{rect({-r, -h, 2 * r, h}, tube("#e8dcb8")),
                // The roll's end shows its turns of paper.
                oval({0, -h}, {r, 1.3}, "#f4ecd4"), ovalLine({0, -h}, {r * .6, .8}, "#b8a884", .4),
                ovalLine({0, -h}, {r * .25, .35}, "#b8a884", .4),
                line(Path("M-3 -30 C-1 -29 1 -29.4 3 -30.6"), "#7a5a34", .9),
                line(Path("M1 -29.6 C3 -27 2 -24 4 -22"), "#7a5a34", .6),
                // A curl of the outer sheet lifting away.
                fill(Path("M3 -40 C5 -38 6 -35 4 -33 L3 -34 Z"), "#d8ccaa")}
        .rotated(-12)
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
    return Node{contactShadow({w * .55, 2}),
                diamondWeave({-w / 2, -h, w, h}, straw, 2.6),
                rect({-w / 2, -h, w, h}, linear({{0, white, .1}, {1, black, .5}}, rightwards)),
                oval({0, -h}, {w / 2, 3}, "#6a4a2a"),
                Node{beans}.clipped(ring({0, -h}, {w / 2 - 1, 2.6})),
                ovalLine({0, -h}, {w / 2, 3}, tone(straw, -.2), 1.4)}
        .at(camera.at(basketFoot));
}

Node cutGem(double r) {
    // Cut round: a table on top, facets running down to the girdle, the light coming through from the right.
    Path facets;
    for (int k = 0; k < 8; ++k)
        facets += segment(polar({r * .5, r * .34}, k * 45), polar({r, r * .8}, k * 45 + 22.5));
    return Node{
        dot({r * .2, r * .3}, r * 1.05, black).opacity(.4),
        oval({}, {r, r * .8},
             radial({{0, "#e8f8ff"}, {.45, tone(gemBlue, .25)}, {1, tone(gemBlue, -.45)}},
                    {.centre = {.62, .35}})),
        oval({}, {r * .5, r * .34}, linear({{0, tone(gemBlue, .5)}, {1, tone(gemBlue, .05)}}, {1, 1})),
        line(facets, "#1e4a8a", r * .05).opacity(.6),
        ovalLine({}, {r * .5, r * .34}, "#e8f8ff", r * .05).opacity(.7),
        dot({r * .25, -r * .2}, r * .16, white),
        glow({-r * .4, r * .3}, {r * .4, r * .3}, "#a8e0ff", .6)};
}

Point basketGemOnStage(int index) {
    return camera({basketFoot.x - 8 + index * 16, basketFoot.y + 8.6, basketFoot.z});
}

Node basketGem(int index) {
    return cutGem(2.4).scaled(camera.focalLength / basketFoot.z).at(basketGemOnStage(index));
}

Node barrel(double zoom) {
    const Point foot = camera(barrelFoot);
    const double s = camera.focalLength / barrelFoot.z, r = barrelRadius, h = barrelHeight;
    Random random("barrel");
    // Staves equal round the barrel, so narrower towards its edges; each its own shade of oak, with its
    // grain running up it and a dark joint to the next.
    Node staves;
    constexpr int count = 16;
    for (int k = 0; k < count; ++k) {
        const double from = -90 + 180.0 * k / count, to = from + 180.0 / count;
        const double x0 = r * sine(from), x1 = r * sine(to);
        const double turn = (from + to) / 2;
        const Colour c = tone(board, random.spread(.07) + .18 * cosine(turn - 40) - .08);
        const Path stave = Path(Point{x0, 0})
                               .curveTo({x0 * 1.08, -h / 2}, {x0, -h})
                               .lineTo({x1, -h})
                               .curveTo({x1 * 1.08, -h / 2}, {x1, 0})
                               .close();
        staves += fill(stave, face(c));
        Node grainLines;
        for (int g = 0; g < 3; ++g) {
            const double x = x0 + (x1 - x0) * random.between(.15, .85);
            grainLines +=
                line(Path(Point{x, -2}).curveTo({x * 1.08 + random.spread(.6), -h / 2}, {x, -h + 2}),
                     tone(c, -.25), .25);
        }
        staves += Node{grainLines}.clipped(stave).opacity(.7);
        staves += line(Path(Point{x0, 0}).curveTo({x0 * 1.08, -h / 2}, {x0, -h}), "#1a100a", .5);
    }
    Node body{contactShadow({r * 1.3, 6}), Node{staves}.clipped(Path(Point{-r, 0})
                                                                    .curveTo({-r * 1.08, -h / 2}, {-r, -h})
                                                                    .lineTo({r, -h})
                                                                    .curveTo({r * 1.08, -h / 2}, {r, 0})
                                                                    .close())};
    // Lit from the window on the right, falling off into the brown dark on the left.
    body += fill(Path(Point{-r, 0})
                     .curveTo({-r * 1.08, -h / 2}, {-r, -h})
                     .lineTo({r, -h})
                     .curveTo({r * 1.08, -h / 2}, {r, 0})
                     .close(),
                 linear({{0, black, .55}, {.55, black, .1}, {.85, white, .12}, {1, black, .2}}, rightwards));
    // The hoops wrap round the staves, following the curve of the head.
    for (double y : {6.0, 22.0, h - 22, h - 6}) {
        const double bow = r * headTilt * 1.33, wide = r * (y > 10 && y < h - 10 ? 1.05 : 1.01);
        body += line(Path(Point{-wide, -y}).curveTo({-wide, -y + bow}, {wide, -y + bow}, {wide, -y}),
                     metal("#5a4a3e", downwards), 2.6);
    }
    // The head: end grain, a wide ring, seen from above.
    const double headDepth = r * headTilt;
    body += oval({0, -h}, {r, headDepth}, linear({{0, "#a88a64"}, {1, "#6a5034"}}, rightwards));
    for (double x = -r + 9; x < r; x += 9)
        body += line(segment({x, -h - headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))},
                             {x, -h + headDepth * std::sqrt(std::max(0.0, 1 - x * x / (r * r)))}),
                     "#4a3420", .5);
    body += ovalLine({0, -h}, {r, headDepth}, metal("#5a4e44"), 1.6);
    return Node{body}
        .filtered(grain({.frequency = {.15 * zoom, .02 * zoom}, .strength = .25, .octaves = 2}))
        .scaled(s)
        .at(foot);
}

Node chiselShape() {
    // An eight-sided steel bar with a flared blade, its struck end mushroomed over and bright from the
    // blows. In centimetres, the blade's edge on the origin.
    const Path bar = "M-1.7 -27 L1.7 -27 L1.9 -6 L3.2 -1 L3 1.5 L-3 1.5 L-3.2 -1 L-1.9 -6 Z";
    const Path head =
        "M-2.8 -26.4 C-3.6 -28 -3 -30.4 -1.6 -31 C-.6 -31.6 .8 -31.6 1.8 -31 C3.2 -30.2 3.6 -28 2.8 -26.4 Z";
    return Node{
        fill(bar, linear({{0, "#4a4e56"}, {.3, "#7a808a"}, {.55, "#b8bec8"}, {.8, "#8a9098"}, {1, "#3a3e46"}},
                         rightwards)),
        line(segment({-.6, -26.5}, {-.7, -6}), "#2a2e36", .25),
        line(segment({.7, -26.5}, {.8, -6}), "#e8ecf0", .25),
        fill(head, radial({{0, "#c8ccd4"}, {.6, "#6a6e76"}, {1, "#2a2c32"}}, {.centre = {.6, .3}})),
        line(head, "#1a1a20", .25),
        line(Path("M-2.6 -28.4 L-3.4 -28.8 M2.6 -28.2 L3.4 -28.4 M-1 -31.2 L-1.2 -31.9"), "#d8dce4", .3)}
        .at(0, -1.5);
}

Placement onBarrelHead(Point point) {
    const double s = camera.focalLength / barrelFoot.z;
    const Point at = camera(barrelFoot) + Point{point.x, -barrelHeight + point.y * headTilt} * s;
    return {{s, 0}, {0, s}, at};
}

Point aboveBarrelHead(Point point, double height) {
    const Placement place = onBarrelHead(point);
    return place.origin + Point{0, -height * place.yAxis.y};
}

Node chisel(double pulled) {
    // Driven into the head by its blade; pulled, it rises out of the wood.
    const double rise = pulled * 20;
    // Its blade is buried in the wood; the split it opened shows round the shank.
    const Node standing = chiselShape().at(0, 6 - rise).clipped(Path(Rect{-12, -60, 24, 60.4}));
    return Node{glow({1, 1}, {8, 2}, black, .7).opacity(1 - pulled),
                line(segment({-4, .3}, {4, -.3}), "#1a100a", 1).opacity(1 - pulled), standing}
        .rotated(8)
        .at(onBarrelHead(chiselOnHead));
}

Node sacks() {
    // Two sacks of meal: the one behind tied at the neck, the one in front folded over flat on top, where
    // the tin case lies. Their burlap catches the window's light on the right.
    const double s = camera.focalLength / sackFoot.z;
    Random random("sack weave");
    const auto burlap = [&](const Path& body, Rect span, Colour cloth) {
        Node threads;
        for (double y = span.y; y < span.bottom(); y += 1.6)
            threads +=
                line(segment({span.x, y}, {span.right(), y + random.spread(.6)}), tone(cloth, -.3), .35);
        for (double x = span.x; x < span.right(); x += 1.6)
            threads +=
                line(segment({x, span.y}, {x + random.spread(.6), span.bottom()}), tone(cloth, .2), .25);
        Node stripes;
        for (double y : {span.y + span.height * .3, span.y + span.height * .36})
            stripes += line(segment({span.x, y}, {span.right(), y + 2}), tone(indigo, .1), 1.4);
        return Node{fill(body, radial({{0, tone(cloth, .3)}, {.65, cloth}, {1, tone(cloth, -.5)}},
                                      {.centre = {.72, .3}, .radius = .85})),
                    Node{threads}.opacity(.3).clipped(body), Node{stripes}.opacity(.55).clipped(body),
                    line(body, tone(cloth, -.65), .3)};
    };
    const Colour back = "#a8905e", front = "#c4aa78";
    const Path tied = Path(Point{-26, 0})
                          .curveTo({-34, -30}, {-22, -58})
                          .curveTo({-10, -66}, {-5, -70})
                          .lineTo({5, -70})
                          .curveTo({10, -66}, {22, -58})
                          .curveTo({34, -30}, {26, 0})
                          .close();
    const Path neck = Path(Point{-5, -70})
                          .curveTo({-9, -80}, {-6, -84})
                          .lineTo({6, -84})
                          .curveTo({9, -80}, {5, -70})
                          .close();
    const Node behind{contactShadow({30, 4}), burlap(tied, {-36, -72, 72, 72}, back),
                      fill(neck, linear({{0, tone(back, .2)}, {1, tone(back, -.3)}}, rightwards)),
                      line(segment({-6, -71}, {6, -72}), "#5a4022", 2),
                      line(Path("M4 -72 C10 -70 12 -62 9 -56"), "#5a4022", 1)};
    const Path flat = Path(Point{-32, 0})
                          .curveTo({-40, -26}, {-32, -52})
                          .curveTo({-20, -60}, {20, -60})
                          .curveTo({34, -54}, {40, -26})
                          .curveTo({38, -10}, {32, 0})
                          .close();
    // The folded-over mouth lies flat across the top, its hem showing.
    const Path fold = Path(Point{-30, -52})
                          .curveTo({-18, -62}, {22, -62})
                          .curveTo({30, -58}, {32, -50})
                          .curveTo({10, -46}, {-12, -46})
                          .close();
    const Node before{contactShadow({36, 5}), burlap(flat, {-42, -62, 84, 62}, front),
                      fill(fold, linear({{0, tone(front, .3)}, {1, tone(front, -.1)}})),
                      line(fold, tone(front, -.5), .3),
                      // Meal dusted out of the seam onto the boards.
                      glow({18, 1}, {14, 2.4}, "#f0e4c8", .6)};
    return Node{behind.at(30, -8), before}.scaled(s).at(camera(sackFoot));
}

Node clutter() {
    Random random("store clutter");
    Node drawn;
    // Bundles of herbs hung head down from the rafters, and a string of onions.
    for (const Position at : {Position{-150, 232, 300}, Position{-96, 252, 330}, Position{-36, 268, 280},
                              Position{60, 262, 350}}) {
        const double s = camera.focalLength / at.z;
        Node bundle{line(segment({0, -30}, {0, 0}), "#5a4630", .5)};
        for (int i = 0; i < 14; ++i) {
            const double lean = random.spread(5);
            bundle += line(Path(Point{0, 0}).curveTo({lean * .3, 6}, {lean, 16 + random.between(0, 6)}),
                           mix("#8a8a4a", "#a08050", random.between(0, 1)), .7);
        }
        bundle += rect({-1.6, -1, 3.2, 2.6}, "#a0303a");
        drawn += Node{bundle}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    {
        const Position at{-200, 238, 340};
        const double s = camera.focalLength / at.z;
        Node onions{line(segment({0, -20}, {0, 40}), "#7a6040", .6)};
        for (int i = 0; i < 8; ++i)
            onions += dot({(i % 2 ? 2.6 : -2.6), 4.0 + i * 4.4}, 2.8,
                          radial({{0, "#e8b070"}, {.7, "#b06a34"}, {1, "#5a3018"}}, {.centre = {.65, .35}}));
        drawn += Node{onions}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    // Round baskets hung from the rafters out of the mice's reach, each on a cord.
    for (const Position at : {Position{-70, 236, 318}, Position{186, 222, 330}}) {
        const double s = camera.focalLength / at.z, w = 34, h = 18;
        const Path bowl =
            Path(Point{-w / 2, 0}).curveTo({-w / 2, h * 1.2}, {w / 2, h * 1.2}, {w / 2, 0}).close();
        const Node basket{line(segment({0, -60}, {-w * .35, 0}), "#4a3a26", .6),
                          line(segment({0, -60}, {w * .35, 0}), "#4a3a26", .6),
                          diamondWeave({-w / 2, 0, w, h}, straw, 4).clipped(bowl),
                          fill(bowl, linear({{0, black, .1}, {.7, black, .5}}, rightwards)),
                          oval({0, 0}, {w / 2, 2.4}, tone(straw, -.5)),
                          ovalLine({0, 0}, {w / 2, 2.4}, tone(straw, -.1), 1.4)};
        drawn += Node{basket}.scaled(s).at(camera({at.x, at.y, at.z}));
    }
    // Two crates stacked in the far right corner, straw spilling from the upper one.
    for (int k = 0; k < 2; ++k) {
        const double bottom = k * 34, x0 = 150 + k * 8, z0 = backWallZ - 44;
        const Box crate{x0, x0 + 70, bottom, bottom + 34, z0, z0 + 40};
        drawn += camera.recedingFaces(crate, tone(board, .1));
        const Placement front = camera.front(z0).at({0, 0});
        Node face{rect({x0, -(bottom + 34), 70, 34}, linear({{0, tone(board, .25)}, {1, tone(board, -.2)}}))};
        for (double y : {bottom + 11.0, bottom + 22.0})
            face += line(segment({x0, -y}, {x0 + 70, -y}), "#1e140e", .4);
        face += line(segment({x0 + 2, -(bottom + 2)}, {x0 + 68, -(bottom + 32)}), tone(board, -.3), 4);
        face += rectLine({x0, -(bottom + 34), 70, 34}, "#1e140e", .4);
        drawn += Node{face}.at(front).filtered(lyingWood());
    }
    for (int i = 0; i < 24; ++i) {
        const Point foot = camera({random.between(160, 226), 68, backWallZ - random.between(10, 40)});
        drawn += line(segment(foot, foot + Point{random.spread(14), -random.between(4, 14)}), "#d8b860", .5);
    }
    // A broom leaning in the far right corner.
    drawn += line(
        segment(camera({halfWidth - 8, 150, backWallZ - 12}), camera({halfWidth - 34, 16, backWallZ - 30})),
        tube("#8a6a3e"), 3.4);
    drawn += fill(
        polygon({camera({halfWidth - 30, 20, backWallZ - 28}), camera({halfWidth - 40, 20, backWallZ - 32}),
                 camera({halfWidth - 50, 0, backWallZ - 36}), camera({halfWidth - 20, 0, backWallZ - 24})}),
        linear({{0, "#c8a860"}, {1, "#8a6a38"}}));
    return drawn;
}

Node foreground() {
    // A coil of rope in the near dark at the lower right.
    const Point c{1150, 700};
    Node rope;
    for (int i = 0; i < 5; ++i) {
        const Point middle = c + Point{-150, -8.0 - i * 8};
        const Radii r{90.0 - i * 4, 22 - i * .6};
        rope += ovalLine(middle, r, "#2a1e14", 11);
        rope += ovalLine(middle + Point{0, -1.5}, r, linear({{0, "#b89a68"}, {1, "#6a5234"}}), 8);
        rope += ovalLine(middle + Point{0, -1.5}, r, "#4a3622", 8).dashed({2, 5});
    }
    return {glow(c + Point{-150, 10}, {130, 26}, black, .8), Node{rope}};
}

Node tinCase() {
    // Flat, its lid rimmed, lying across the folded top of the sack.
    const double w = 30, d = 19, h = 4.4;
    const Box box{-w / 2, w / 2, 0, h, -d / 2, d / 2};
    const Plane top = camera.level(caseFoot.y + h);
    const Rect lid{caseFoot.x + box.left, caseFoot.z + box.front, w, d};
    const Node flat{
        glow(camera({caseFoot.x - 2, caseFoot.y, caseFoot.z}), {w * 1.6, d * .5}, black, .7),
        camera.recedingFaces({caseFoot.x + box.left, caseFoot.x + box.right, caseFoot.y, caseFoot.y + h,
                              caseFoot.z + box.front, caseFoot.z + box.back},
                             "#9aa0a8"),
        fill(top(Path(lid)), linear({{0, "#7a8088"}, {.6, "#b8bec4"}, {1, "#e0e4e8"}}, {1, -.3})),
        line(top(Path(Rect{lid.x + 1.6, lid.y + 1.6, lid.width - 3.2, lid.height - 3.2})), "#5a6068", .4),
        // Rust blooms in one corner, a dent catches the light, and a streak of the window lies across it.
        fill(top(Path(Rect{lid.x + 3, lid.y + 3, 6, 4})), "#7a4a2a").opacity(.45),
        fill(top(polygon({{lid.x + 14, lid.y},
                          {lid.x + 19, lid.y},
                          {lid.x + 11, lid.bottom()},
                          {lid.x + 6, lid.bottom()}})),
             white)
            .opacity(.18),
        line(top(Path(Point{lid.x + 20, lid.y + 12})
                     .curveTo({lid.x + 23, lid.y + 10}, {lid.x + 25, lid.y + 13})),
             white, .4)
            .opacity(.5),
        rect({-w / 2, -h, w, h}, metal("#a8aeb4", downwards))
            .at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d / 2})),
        line(segment({-w / 2, -h + 1.4}, {w / 2, -h + 1.4}), "#3a3a42", .5)
            .at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d / 2})),
        rect({-2.5, -h + 1.6, 5, 1.6}, metal(brass, downwards))
            .at(camera.at({caseFoot.x, caseFoot.y, caseFoot.z - d / 2}))};
    return flat;
}

Point crackOnStage() {
    return camera({rockFoot.x, 13, rockFoot.z});
}

Point rockGemOnStage() {
    return camera({rockFoot.x, 3, rockFoot.z - 6});
}

namespace {

/// Specks of quartz in a fresh break, catching the window's light.
Node glitter(double sense) {
    Random random(sense < 0 ? "glitter left" : "glitter right");
    Node specks;
    for (int i = 0; i < 14; ++i)
        specks +=
            dot({sense * random.between(1, 7), -random.between(2, 27)}, random.between(.15, .35), white);
    return Node{specks}.opacity(.8);
}

} // namespace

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
        for (int i = 0; i < 18; ++i)
            pits += dot({sense * random.between(2, 24), -random.between(2, 28)}, random.between(.3, .8),
                        random.chance(.5) ? Colour("#3a3a40") : Colour("#d8d4cc"));
        // Lichen in pale rosettes on the top, where the window light falls.
        Node lichen;
        for (int i = 0; i < 5; ++i)
            lichen += dot({sense * random.between(4, 20), -random.between(18, 28)}, random.between(1, 2.4),
                          "#b8b890");
        // Split open, the inner face turns to the eye: paler, glittering, with the hollow where the gem lay.
        const Path broken = polygon({{0, 2}, {0, -30}, {sense * 7, -26}, {sense * 9, -12}, {sense * 6, 0}});
        const Node inner =
            split > 0 ? Node{fill(broken, linear({{0, "#d0c8bc"}, {1, "#8a8478"}}, {sense, .3})),
                             // The gem left a smooth bluish dip low in the face.
                             glow({sense * 2.5, -5}, {2.6, 3.4}, "#4a6a9a", .45),
                             line(Path(Point{sense * .5, -8}).curveTo({sense * 4, -7}, {sense * 4, -2}),
                                  "#f0ece4", .3)
                                 .opacity(.6),
                             line(broken, "#2a2628", .3), glitter(sense)}
                      : Node{};
        return Node{fill(outline, radial({{0, "#bab4a8"}, {.6, "#8a857a"}, {1, "#44403a"}},
                                         {.centre = {sense < 0 ? .4 : .72, .18}, .radius = .9})),
                    Node{pits}.clipped(outline).opacity(.45), Node{lichen}.clipped(outline).opacity(.5),
                    line(outline, "#2a2628", .3), Node{inner}.clipped(outline)}
            .at(-sense * 2, 0)
            .rotated(sense * tilt)
            .at(sense * gap, 0);
    };
    // The crack where the blue shows: a dark seam, and a glint of the gem in it while whole.
    const Node seam = split > 0 ? Node{}
                                : Node{line(Path("M0 2 L-1 -8 L1 -16 L-1 -24 L0 -30"), "#141014", 1.6),
                                       dot({0, -12}, 2, radial({{0, "#bfe4ff"}, {1, gemBlue}})).opacity(.9)};
    return Node{contactShadow({30 + gap, 5}), half(-1), half(1), seam}
        .filtered(grain({.frequency = {.5, .5}, .strength = .25, .octaves = 2}))
        .scaled(s)
        .at(camera(rockFoot));
}

Node rockGem() {
    const double r = 3.4 * camera.focalLength / rockFoot.z;
    return Node{contactShadow({r, r * .3}), cutGem(r).at(0, -r * .8)}.at(rockGemOnStage());
}

} // namespace level4::art::store
