// The court's walls, steps and paving, the forest over them and the fig on the broken right wall.
#include "art/level3/court/court.h"

namespace level3::art::court {
namespace {

Point onBack(double x, double height) {
    return camera({x, height, backWallZ});
}

Colour wetStone(Random& random) {
    return tone(mix(basalt, "#6e7868", random.between(0, 1)), random.spread(.12));
}

/// Rough blocks of basalt laid in uneven courses on a wall, drawn in the wall's own centimetres.
Node masonry(Random& random, const Plane& wall, double left, double right, double bottom, double top) {
    Node blocks{fill(wall(Path(Rect{left, -top, right - left, top - bottom})), "#2c3430")};
    for (double y = bottom; y < top; y += random.between(30, 44)) {
        const double height = std::min(random.between(30, 44), top - y);
        for (double x = left - random.between(0, 40); x < right; x += random.between(44, 80)) {
            const double width = random.between(44, 80);
            const double from = std::max(x + 1.5, left), to = std::min(x + width - 1.5, right);
            if (to - from < 6)
                continue;
            const Path stone = ragged(random, {{from, -y - 1.5},
                                               {to, -y - 1.5 - random.spread(2)},
                                               {to - random.between(0, 3), -y - height + 1.5},
                                               {from + random.between(0, 3), -y - height + 1.5}});
            blocks += shape(wall(stone), face(wetStone(random)), .4);
        }
    }
    return Node{blocks}.filtered(grain({.frequency = {.08, .11}, .strength = .28, .octaves = 2}));
}

/// Rain streaks from the broken top, and crusts of orange lichen where the stone stays damp.
Node weathering(Random& random, const Plane& wall, double left, double right, double top) {
    Node marks;
    for (int i = 0; i < 22; ++i) {
        const double x = random.between(left, right), length = random.between(40, 180);
        marks += fill(wall(Path(Rect{x, -top + 4, random.between(4, 14), length})),
                      linear({{0, "#10181a", .5}, {1, "#10181a", 0}}));
    }
    for (int i = 0; i < 40; ++i) {
        const Point at = wall(Point{random.between(left, right), -random.between(20, top - 30)});
        const double size = random.between(1.5, 4.5);
        marks += glow(at, {size, size * .8}, random.chance(.7) ? lichen : Colour("#b8b890"), .8);
        marks += dot(at + Point{random.spread(size), random.spread(size)}, size * .35, "#e8a050");
    }
    return marks;
}

/// Moss along a wall's broken top, and ferns hanging over it.
Node overgrownTop(Random& random, const std::vector<Point>& edge) {
    Node growth;
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Point at = between(edge[i - 1], edge[i], random.between(0, 1));
        growth += mossPatch(random, at + Point{0, 2}, {random.between(8, 20), random.between(3, 6)});
        if (random.chance(.5))
            growth += fernFrond(random, random.between(16, 34), random.between(200, 340), fern).at(at);
    }
    return growth;
}

std::vector<Point> brokenTop(Random& random, double left, double right, double height, double drop) {
    std::vector<Point> edge;
    for (double x = left; x <= right; x += random.between(20, 50))
        edge.push_back(onBack(x, height - std::abs(random.spread(drop))));
    edge.push_back(onBack(right, height));
    return edge;
}

/// A low kerb of stone, carved with scales, running along the foot of a wall.
Node kerb(const Plane& side, double from, double to, Colour colour) {
    constexpr double height = 22;
    return {shape(side(Path(Rect{from, -height, to - from, height})), face(colour), .5),
            scales({from, -height + 3, to - from, height - 5}, 9, colour, side),
            line(side(segment({from, -height}, {to, -height})), tone(colour, .4), 1.2)};
}

/// Far trunks in the mist, paler the further they stand.
Node forestDepth(Random& random) {
    Node trunks;
    for (int layer = 0; layer < 3; ++layer) {
        const Colour colour = mix("#3a4a40", mist, .6 - layer * .22);
        for (int i = 0; i < 9; ++i) {
            const double x = random.between(-40, 1300), w = random.between(8, 22) * (1 + layer * .6);
            const double lean = random.spread(20);
            trunks += fill(polygon({{x, 250}, {x + w, 250}, {x + w * .7 + lean, -10}, {x + lean, -10}}), colour)
                          .opacity(.8 - layer * .1);
        }
        for (int i = 0; i < 14; ++i) {
            const Point at{random.between(-60, 1340), random.between(-20, 120 + layer * 30)};
            trunks += oval(at, {random.between(50, 130), random.between(30, 70)},
                           mix("#2e4a2a", mist, .55 - layer * .2))
                          .opacity(.85);
        }
    }
    return trunks.filtered(blur(5));
}

/// A fig leaf: three broad lobes on a stalk, about 40 units long, pointing along +x.
Node figLeaf(Random& random, Colour colour) {
    const Path outline = "M0 0 C6 -4 10 -12 14 -18 C18 -14 20 -10 22 -10 C26 -18 32 -20 40 -16 C36 -10 34 -4 "
                         "40 2 C32 6 26 4 22 10 C20 12 18 14 14 18 C10 12 6 4 0 0 Z";
    const Colour c = tone(colour, random.spread(.15));
    return {fill(outline, linear({{0, tone(c, .2)}, {1, tone(c, -.3)}}, {.3, 1})),
            line("M2 0 L38 0 M20 0 L14 -14 M20 0 L14 14 M28 0 L36 -12 M28 0 L36 10", tone(c, -.4), .6)
                .opacity(.7)};
}

Node leafCluster(Random& random, Point centre, double reach, int count, Colour colour, double scale) {
    Node leaves;
    for (int i = 0; i < count; ++i) {
        const Point at = centre + polar({reach * random.between(0, 1), reach * .6 * random.between(0, 1)},
                                        random.between(0, 360));
        leaves += figLeaf(random, colour).rotated(random.between(0, 360)).scaled(scale * random.between(.7, 1.2)).at(at);
    }
    return leaves;
}

} // namespace

Node canopy() {
    Random random("court canopy");
    return {
        rect({0, 0, 1280, 460}, linear({{0, "#c8d8c4"}, {.5, "#dce6d8"}, {1, "#b8c8bc"}})),
        // The sun's brightness high on the right, behind the leaves.
        glow({1040, 40}, {420, 220}, "#fff2c0", .9),
        forestDepth(random),
        Node{leafCluster(random, {200, 20}, 260, 60, "#3a5a2a", 1.1),
             leafCluster(random, {680, -10}, 300, 60, "#40602c", 1.0)}
            .filtered(blur(1.6)),
    };
}

Node backWall() {
    Random random("court back wall");
    const Plane wall = camera.front(backWallZ);
    std::vector<Point> top = brokenTop(random, leftX, rightX, wallHeight, 40);
    std::vector<Point> outline = top;
    outline.push_back(onBack(rightX, 0));
    outline.push_back(onBack(leftX, 0));
    const Path shapeOf = polygon(outline);
    return {
        Node{masonry(random, wall, leftX, rightX, 0, wallHeight), weathering(random, wall, leftX, rightX, wallHeight)}
            .clipped(shapeOf),
        line(polyline(top), "#c8d4c0", 1.4).opacity(.6),
        overgrownTop(random, top),
        kerb(camera.front(backWallZ - 30), leftX, rightX, tone(basalt, .05)),
        fill(camera.level(22)(Path(Rect{leftX, backWallZ - 30, rightX - leftX, 30})), face(tone(basalt, .15))),
    };
}

Node leftWall() {
    Random random("court left wall");
    const Plane wall = camera.side(leftX);
    const double spring = archHeight - (archFar - archNear) / 2, middle = (archNear + archFar) / 2,
                 half = (archFar - archNear) / 2;
    // The wall's top falls away towards the arch, whose crown has come down.
    std::vector<Point> top;
    for (double z = nearZ - 200; z <= backWallZ; z += random.between(30, 60)) {
        const double low = std::abs(z - middle) < half + 60 ? 40 + random.between(0, 30) : random.between(0, 30);
        top.push_back(wall(Point{z, -(wallHeight - low)}));
    }
    top.push_back(wall(Point{backWallZ, -wallHeight}));
    std::vector<Point> outline = top;
    outline.push_back(wall(Point{backWallZ, 0}));
    outline.push_back(wall(Point{nearZ - 200, 0}));
    // The opening: the right-hand half of the arch still stands, the left has broken off at its spring.
    Path opening(wall(Point{archNear, 0}));
    opening.lineTo(wall(Point{archNear, -spring - 30}));
    opening.lineTo(wall(Point{archNear + 30, -spring - 80}));
    opening.lineTo(wall(Point{middle - 10, -spring - half + 4}));
    for (double degrees = 270; degrees <= 360; degrees += 15)
        opening.lineTo(wall(Point{middle + cosine(degrees) * half, -spring + sine(degrees) * half}));
    opening.lineTo(wall(Point{archFar, 0}));
    opening.close();
    Node voussoirs;
    for (double degrees = 262; degrees < 360; degrees += 14) {
        const Point inner{middle + cosine(degrees) * half, -spring + sine(degrees) * half};
        const Point outer{middle + cosine(degrees) * (half + 28), -spring + sine(degrees) * (half + 28)};
        const Point inner2{middle + cosine(degrees + 13) * half, -spring + sine(degrees + 13) * half};
        const Point outer2{middle + cosine(degrees + 13) * (half + 28), -spring + sine(degrees + 13) * (half + 28)};
        voussoirs += shape(wall(polygon({inner, outer, outer2, inner2})), face(wetStone(random)), .6);
    }
    // The hall beyond: warm umber half-dark, its floor lit far off by the noon shaft.
    const Node hall{
        fill(opening, linear({{0, "#4a3022"}, {.5, "#6a4430"}, {1, "#2a1c16"}})),
        glow(camera({leftX - 160, 0, middle + 40}), {60, 16}, "#fff4e0", .9),
        glow(camera({leftX - 160, 60, middle + 40}), {40, 90}, "#f0e0c8", .35),
        fill(polygon({camera({leftX - 260, 0, archFar + 60}), camera({leftX - 260, 260, archFar + 60}),
                      camera({leftX - 300, 260, archFar + 60}), camera({leftX - 300, 0, archFar + 60})}),
             "#3a2418"),
        // The wall's thickness, in shade on the near side of the opening.
        fill(opening, linear({{0, "#101612", .85}, {.3, "#101612", 0}}, rightwards)),
    };
    Node rubble;
    for (int i = 0; i < 9; ++i) {
        const Point at = camera({leftX + random.between(20, 110), 0, random.between(archNear - 40, archFar)});
        const double s = random.between(8, 18) * 640 / 600;
        rubble += Node{contactShadow(Radii{s, s * .3}),
                       shape(ragged(random, {{-s, 0}, {-s * .7, -s * .7}, {s * .6, -s * .8}, {s, 0}}),
                             face(wetStone(random)), .5)}
                      .at(at);
    }
    return {
        Node{masonry(random, wall, nearZ - 200, backWallZ, 0, wallHeight),
             weathering(random, wall, nearZ - 200, backWallZ, wallHeight)}
            .clipped(polygon(outline)),
        hall.clipped(opening),
        voussoirs,
        overgrownTop(random, top),
        kerb(camera.side(leftX + 30), nearZ - 200, archNear, tone(basalt, .05)),
        kerb(camera.side(leftX + 30), archFar, backWallZ - 30, tone(basalt, .05)),
        rubble,
    };
}

Node steps() {
    Random random("court steps");
    Node flight;
    const Colour stoneColour = tone(basalt, .1);
    // Beyond the top: the garden's silver light, wet leaves and the grey sky after rain.
    const double landing = stepCount * stepRise;
    const Path gap = polygon({camera({rightX, landing, stepsNear}), camera({rightX, 420, stepsNear}),
                              camera({rightX, 420, stepsFar}), camera({rightX, landing, stepsFar})});
    flight += Node{fill(gap, linear({{0, "#c8ccd4"}, {1, "#9aa4a8"}})),
                   leafCluster(random, camera({rightX + 200, landing + 160, stepsFar + 100}), 50, 16, "#8a9a88", .8),
                   fill(polygon({camera({rightX, landing, stepsNear}), camera({rightX + 300, landing, stepsNear}),
                                 camera({rightX + 300, landing, stepsFar + 300}), camera({rightX, landing, stepsFar})}),
                        "#6a7478")}
                  .clipped(gap);
    // The right wall's far part, and its broken near end round the gap.
    const Plane right = camera.side(rightX);
    flight += Node{masonry(random, right, stepsFar, backWallZ, 0, wallHeight)}.clipped(
        right(polygon({{stepsFar, 0}, {stepsFar, -wallHeight + 30}, {backWallZ, -wallHeight}, {backWallZ, 0}})));
    for (int k = stepCount - 1; k >= 0; --k) {
        const double x = stepsFoot + k * stepRun, low = k * stepRise, high = low + stepRise;
        const Plane riser = camera.side(x), tread = camera.level(high);
        const Colour c = tone(stoneColour, random.spread(.08));
        flight += shape(riser(Path(Rect{stepsNear, -high, stepsFar - stepsNear, stepRise})),
                        face(tone(c, -.15)), .5);
        if (high < camera.eyeHeight)
            flight += shape(tread(Path(Rect{x, stepsNear, stepRun, stepsFar - stepsNear})), face(tone(c, .12)),
                            .5);
        flight += mossPatch(random, camera({x + 6, high, stepsFar - 20}), {10, 3});
    }
    // The flight's near side, facing us, stepped up to the landing.
    const Plane side = camera.front(stepsNear);
    std::vector<Point> profile{{stepsFoot, 0}};
    for (int k = 0; k < stepCount; ++k) {
        profile.push_back({stepsFoot + k * stepRun, -(k + 1) * stepRise});
        profile.push_back({stepsFoot + (k + 1) * stepRun, -(k + 1) * stepRise});
    }
    profile.push_back({rightX, -landing});
    profile.push_back({rightX, 0});
    Node near{fill(side(polygon(profile)), face(tone(stoneColour, -.05))),
              masonry(random, side, stepsFoot, rightX, 0, landing)};
    flight += Node{near}.clipped(side(polygon(profile)));
    flight += line(side(polyline(std::vector<Point>(profile.begin(), profile.end() - 1))), tone(stoneColour, .45), 1.2)
                  .opacity(.6);
    for (int i = 0; i < 5; ++i)
        flight += fernFrond(random, random.between(20, 36), random.between(200, 300), fern)
                      .at(side(Point{stepsFoot + random.between(10, 240), -random.between(10, 120)}));
    return flight;
}

Node paving() {
    Random random("court paving");
    const Plane ground = camera.level(0);
    Node stones{fill(ground(Path(Rect{leftX - 100, nearZ - 100, rightX - leftX + 200, backWallZ - nearZ + 100})),
                     "#2e3a2a")};
    for (double z = nearZ - 100; z < backWallZ; z += 0) {
        const double depth = random.between(40, 62);
        for (double x = leftX - 100 - random.between(0, 40); x < rightX + 100;) {
            const double width = random.between(50, 90);
            const Path slab = ragged(random, {{x + 2, z + 2}, {x + width - 2, z + 2 + random.spread(3)},
                                              {x + width - 2 - random.spread(3), z + depth - 2},
                                              {x + 2, z + depth - 2}});
            stones += shape(ground(slab), face(wetStone(random)), .4);
            if (random.chance(.15)) // a wet sheen where the stone dips
                stones += fill(ground(ring({x + width / 2, z + depth / 2}, {width * .3, depth * .25})), "#a8b8b8")
                              .opacity(.25);
            x += width;
        }
        z += depth;
    }
    // Moss creeping out of the joints, thickest by the walls.
    Node mossy;
    for (int i = 0; i < 90; ++i) {
        const double x = random.between(leftX, rightX), z = random.between(nearZ, backWallZ);
        const double nearWall = std::min({x - leftX, rightX - x, backWallZ - z}) < 80 ? 1.8 : 1;
        mossy += mossPatch(random, camera({x, 0, z}), {random.between(6, 16) * nearWall * 640 / z * 1.4, random.between(2, 4) * 640 / z * 1.4});
    }
    // The runnel: a channel cut in the paving from the basin's spout to a drain at the front.
    const Path runnel = ground(polygon({{basinMiddle.x - 9, basinMiddle.z - footRadius},
                                        {basinMiddle.x + 9, basinMiddle.z - footRadius},
                                        {basinMiddle.x + 39, nearZ},
                                        {basinMiddle.x + 21, nearZ}}));
    Node leaves;
    for (int i = 0; i < 60; ++i) {
        const Point at = camera({random.between(leftX, rightX), 0, random.between(nearZ, backWallZ)});
        leaves += oval(at, {random.between(2, 5), random.between(1, 2.2)}, mix("#8a6a30", "#b08a40", random.between(0, 1)))
                      .rotated(random.spread(30));
    }
    return {
        Node{stones}.filtered(grain({.frequency = {.06, .1}, .strength = .3, .octaves = 2})),
        mossy,
        fill(runnel, "#10181a"),
        line(runnel, tone(basalt, .3), 1),
        leaves,
    };
}

Node figTree() {
    Random random("court fig");
    // The near end of the right wall, broken off above the steps; the fig's trunk grips its top.
    const Plane wall = camera.side(rightX);
    const Path end = wall(polygon({{stepsNear, 0}, {stepsNear, -260}, {stepsNear - 80, -290}, {300, -300}, {300, 0}}));
    const Paint bark = linear({{0, tone(rootBark, .35)}, {.5, rootBark}, {1, tone(rootBark, -.5)}}, rightwards);
    return {
        Node{masonry(random, wall, 300, stepsNear, 0, 300), weathering(random, wall, 300, stepsNear, 300)}.clipped(end),
        fill(end, linear({{0, "#0c1410", .1}, {1, "#0c1410", .6}}, rightwards)),
        fill("M1150 200 C1146 150 1150 100 1140 40 C1134 10 1130 -10 1128 -20 L1230 -20 C1226 20 1222 70 1216 120 "
             "C1212 160 1204 190 1196 210 Z",
             bark),
        fill("M1140 60 C1100 40 1060 30 1010 -20 L1060 -20 C1090 10 1120 20 1150 30 Z", bark),
        line("M1160 190 C1158 140 1160 90 1150 30 M1190 200 C1196 150 1200 90 1204 20", tone(rootBark, .45), 2).opacity(.5),
    };
}

Node figRoots() {
    Random random("court fig roots");
    // Roots pour down the wall and out over the paving, over the bones.
    Node roots;
    for (int i = 0; i < 9; ++i) {
        const Point from{random.between(1140, 1200), random.between(190, 215)};
        const Point to{random.between(860, 1200), random.between(520, 700)};
        const Point c1 = from + Point{random.spread(40), 120};
        const Point c2 = to + Point{random.between(40, 140), -random.between(60, 160)};
        const double w = random.between(4, 11);
        roots += line(Path(from).curveTo(c1, c2, to), linear({{0, tone(rootBark, .3)}, {1, tone(rootBark, -.4)}}, rightwards), w);
        roots += line(Path(from + Point{-w * .3, 0}).curveTo(c1 + Point{-w * .3, 0}, c2 + Point{-w * .3, 0}, to),
                      tone(rootBark, .45), w * .2)
                     .opacity(.6);
    }
    return roots.filtered(castShadow({.offset = {-4, 4}, .softness = 3, .strength = .6}));
}

Node ferns() {
    Random random("court ferns");
    Node clumps;
    // Clumps at the foot of the walls and in the corners, where the mist keeps the stone wet.
    const Position places[] = {{leftX + 40, 0, backWallZ - 40}, {-200, 0, backWallZ - 40}, {300, 0, backWallZ - 40},
                               {leftX + 40, 0, archNear - 60},  {leftX + 40, 0, archFar + 50}, {stepsFoot - 20, 0, stepsNear - 10},
                               {440, 0, 560}};
    for (const Position& place : places) {
        const Point foot = camera(place);
        const double s = 640 / place.z;
        for (int i = 0; i < 9; ++i)
            clumps += fernFrond(random, random.between(30, 55) * s, random.between(190, 350), fern).at(foot);
    }
    return clumps;
}

Node foreground() {
    Random random("court foreground");
    return Node{
        // Fig leaves hang into the top right, nearer than anything in the court.
        leafCluster(random, {1180, 20}, 140, 22, "#3e5e28", 2.2),
        leafCluster(random, {40, 10}, 110, 14, "#2e4a22", 2.4),
        // A bank of ferns in the near left corner.
        Node{fernFrond(random, 160, 290, "#4e7030"), fernFrond(random, 190, 310, "#5a7a34"),
             fernFrond(random, 150, 330, "#4a6a2e"), fernFrond(random, 140, 265, "#4e7030")}
            .at(20, 730),
    }
        .filtered(castShadow({.offset = {-8, 10}, .softness = 6, .strength = .5}));
}

} // namespace level3::art::court
