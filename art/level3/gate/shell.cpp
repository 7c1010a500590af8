// The garden's wall and gate frame, the leaning tree, the wet flagstones, the armoury and the steps down,
// after the rain.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <tuple>

namespace level3::art::gate {
namespace {

Rect onFront(double left, double right, double bottom, double top, double z) {
    const Point a = camera({left, top, z}), b = camera({right, bottom, z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace

/// The quarry gave stones of several beds: blue slate, green-grey, a warm ochre and a brown-grey. Each
/// block is one of them, in its own shade.
Colour quarried(Random& random, Colour stone) {
    constexpr Colour beds[] = {"#6a7684", "#6c786a", "#847a68", "#5c6672", "#726c66", "#7a8478"};
    return tone(mix(stone, random.pick(beds), random.between(.35, .85)), random.spread(.14));
}

/// A weathered block: its arrises worn round, its face pillowed, lit from the upper left.
Node worn(Random& random, Rect area, Colour colour) {
    const double bite = std::min(std::min(area.width, area.height) * .09, 5.0);
    // Round the block clockwise from its top left; each corner is cut by its own small bite.
    const auto cut = [&](Point corner, Point first, Point second) {
        const double a = bite * random.between(.5, 1.5), b = bite * random.between(.5, 1.5);
        return std::vector<Point>{corner + first * a, corner + (first * a + second * b) * .35,
                                  corner + second * b};
    };
    std::vector<Point> outline;
    for (const auto& part : {cut(area.point(0, 0), {0, 1}, {1, 0}), cut(area.point(1, 0), {-1, 0}, {0, 1}),
                             cut(area.point(1, 1), {0, -1}, {-1, 0}), cut(area.point(0, 1), {1, 0}, {0, -1})})
        outline.insert(outline.end(), part.begin(), part.end());
    const Path stone = polygon(outline);
    return {
        fill(stone, linear({{0, tone(colour, .2)}, {.5, colour}, {1, tone(colour, -.34)}}, {.35, 1})),
        glow(area.point(.38, .34), {area.width * .42, area.height * .42}, tone(colour, .2), .3)
            .clipped(stone),
        line(polyline({outline[11], outline[0], outline[1], outline[2], outline[3]}), tone(colour, .55), .8)
            .opacity(.5),
        line(polyline({outline[4], outline[5], outline[6], outline[7], outline[8], outline[9], outline[10]}),
             "#141a20", 1)
            .opacity(.5)};
}

/// Lichen in small rosettes: orange where the stone stays damp, pale grey-green elsewhere.
Node lichen(Random& random, Point at, double size) {
    const Colour colour = random.chance(.4) ? Colour("#c8843a") : Colour("#a8b08a");
    Node spots;
    for (int i = 0; i < 5; ++i)
        spots += dot(at + Point{random.spread(size), random.spread(size * .7)},
                     size * random.between(.2, .45), tone(colour, random.spread(.15)));
    return Node{spots}.opacity(.75);
}

namespace {

/// Massive courses on a facing wall, each block its own stone, worn at its arrises, with moss in the joints,
/// lichen, dark tongues where the rain ran, a few cracked through and a few fallen out.
Node ashlar(Random& random, double left, double right, double bottom, double top, double z,
            double course = 38, Colour stone = slate) {
    Node blocks{rect(onFront(left, right, bottom, top, z), "#262c24")}, wear, tufts;
    int row = 0;
    for (double y = bottom; y < top; ++row) {
        // Courses of uneven height, as the quarry gave them.
        const double height = std::min(course * random.between(.78, 1.25), top - y);
        double x = left - random.between(0, 50);
        while (x < right) {
            const double width = random.between(48, 120) * (height / course);
            const double from = std::max(x, left), to = std::min(x + width, right);
            x += width;
            if (to - from < 8)
                continue;
            const Rect area = onFront(from, to, y, y + height, z).inset(.5);
            const Colour colour = quarried(random, stone);
            const double kind = random.between(0, 1);
            if (kind < .04 && y > bottom + 20 && y + height < top - 10) {
                // A block fallen out: the dark hole, its floor lit a little, a fern rooted in it.
                blocks += rect(area, linear({{0, "#06080a"}, {.7, "#141a1c"}, {1, "#2a3228"}}));
                blocks += rect({area.x, area.bottom() - 2, area.width, 2}, "#4a5a3a").opacity(.8);
                continue;
            }
            if (kind < .1) {
                // A stone that has slipped: tilted in its bed, the dark gap showing above it.
                blocks += worn(random, area, colour)
                              .at(area.centre() * -1)
                              .rotated(random.spread(3))
                              .at(area.centre() + Point{0, 1});
            } else {
                blocks += worn(random, area, colour);
            }
            // A crack through the block, from one joint to the other.
            if (random.chance(.12)) {
                const double a = random.between(.2, .8);
                wear += line(polyline({area.point(a, 0), area.point(a + random.spread(.15), .5),
                                       area.point(a + random.spread(.25), 1)}),
                             "#141a20", .9)
                            .opacity(.8);
            }
            // Rain runs from the joints above and leaves dark tongues down the face.
            if (random.chance(.3)) {
                const double rx = area.x + random.between(0, area.width * .8), w = random.between(3, 10);
                const double h = area.height * random.between(.6, 1.8);
                wear += fill(polygon({{rx, area.y},
                                      {rx + w, area.y},
                                      {rx + w * .6, area.y + h},
                                      {rx + w * .3, area.y + h}}),
                             linear({{0, "#1a2228", .5}, {1, "#1a2228", 0}}));
            }
            if (random.chance(.22))
                wear += glow(area.point(random.between(.2, .8), .92), {area.width * .35, area.height * .35},
                             moss, .55);
            if (random.chance(.2))
                wear += lichen(random, random.within(area.inset(4)), random.between(2, 5));
            // Moss cushions in the bed joints.
            if (random.chance(.4))
                for (int i = 0; i < 7; ++i)
                    tufts += oval(area.point(random.between(.05, .95), 1) + Point{0, random.spread(.8)},
                                  {random.between(1.5, 4), random.between(1, 2)},
                                  mix("#3a5230", "#86a05a", random.between(0, 1)));
        }
        y += height;
    }
    return Node{Node{blocks}.filtered(grain({.frequency = {.06, .1}, .strength = .22, .octaves = 2})),
                Node{wear}.filtered(blur(1.2)), Node{tufts}};
}

/// An ivy leaf of five pointed lobes on its stalk, about 10 units across, pointing up.
const Path& ivyLeaf() {
    static const Path outline(
        "M0 0 C-2 0 -6 -1 -8 -4 C-6 -5 -6 -6 -6 -8 C-4 -8 -2 -10 0 -13 C2 -10 4 -8 6 -8 "
        "C6 -6 6 -5 8 -4 C6 -1 2 0 0 0Z");
    return outline;
}

} // namespace

Node ivy(Random& random, Point top, double length, double scale) {
    Node stems, leaves;
    // A main stem hangs and wanders down, and shoots branch from it to each side.
    const auto shoot = [&](Point from, double reach, double drift, double width) {
        Path stem(from);
        Point at = from;
        for (double run = 0; run < reach; run += 8 * scale) {
            at = at + Point{drift * scale + random.spread(2.5 * scale), 8 * scale};
            stem.lineTo(at);
            if (random.chance(.75)) {
                const double side = random.chance(.5) ? -1 : 1;
                const Colour colour =
                    mix("#24401e", random.chance(.2) ? Colour("#a8b050") : Colour("#5e7e3a"),
                        random.between(.1, 1));
                const double size = scale * random.between(.8, 1.3) * (1 - .3 * run / reach);
                leaves +=
                    Node{fill(ivyLeaf(), colour),
                         line("M0 0 L0 -11 M0 -4 L-6 -7 M0 -4 L6 -7", tone(colour, .35), .5).opacity(.6)}
                        .scaled(size)
                        .rotated(side * random.between(30, 110) + 180 * random.chance(.2))
                        .at(at + Point{side * 2 * scale, 0});
            }
        }
        stems += line(stem, "#3a3426", width);
    };
    shoot(top, length, random.spread(.8), 1.4 * scale);
    for (int i = 0; i < int(length / (30 * scale)); ++i)
        shoot(top + Point{random.spread(6 * scale), random.between(.1, .7) * length},
              length * random.between(.2, .45), random.spread(2.2), .8 * scale);
    return Node{stems, Node{leaves}.filtered(castShadow(
                           {.offset = {2 * scale, 2.5 * scale}, .softness = 1.5, .strength = .5}))};
}

namespace {

/// Moss along a wall's foot and in its lower joints.
Node mossAlong(Random& random, double left, double right, double z) {
    Node clumps;
    const double s = camera.focalLength / z;
    for (double x = left; x < right; x += random.between(20, 70)) {
        // A clump of cushions, then bare stone till the next.
        const double reach = random.between(10, 40);
        for (double at = x; at < std::min(x + reach, right); at += random.between(3, 7))
            clumps += oval(camera({at, random.between(0, 6), z}),
                           {random.between(3, 7) * s, random.between(2, 4) * s},
                           mix("#3e5232", "#6c8a50", random.between(0, 1)));
    }
    return Node{clumps}.filtered(grain({.frequency = {.3, .3}, .strength = .4, .octaves = 2}));
}

/// A fern of drooping fronds, standing on the origin, about `size` units tall.
Node fern(Random& random, double size, Colour colour) {
    Node fronds;
    for (int i = 0; i < 7; ++i) {
        const double lean = -70 + i * 23 + random.spread(8);
        const Point tip = polar({size * random.between(.8, 1.1)}, lean - 90) + Point{0, size * .25};
        const Point bend = polar({size * .6}, lean * .7 - 90);
        Path stem(Point{});
        stem.curveTo(bend, tip);
        fronds += line(stem, tone(colour, -.3), size * .025);
        for (double t = .15; t < .95; t += .09) {
            const Point on = between(between(Point{}, bend, t), between(bend, tip, t), t);
            const double leafLength = size * .16 * (1 - t * .7);
            fronds += line(segment(on, on + polar({leafLength}, lean - 40)), colour, size * .03);
            fronds += line(segment(on, on + polar({leafLength}, lean - 140)), tone(colour, -.15), size * .03);
        }
    }
    return fronds;
}

} // namespace

Node sky() {
    Random random("forest beyond");
    // The shower is passing: the cloud breaks into pale blue, and the low sun behind the tree on the left
    // warms its torn edges. Beyond the wall the forest stands in layers, the far ones blue in the wet air.
    Node forest;
    constexpr Colour layers[] = {"#8a9e98", "#5a7460", "#3a543e"};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer a row of rounded crowns, a little lower and darker the nearer it stands.
        Node crowns;
        const double base = 70 + layer * 16;
        for (double x = -40; x < 1320; x += random.between(26, 60) * (1 + layer * .3)) {
            const double r = random.between(22, 46) * (1 + layer * .25);
            const Point at{x, base - random.between(0, 26)};
            const Colour colour = tone(layers[layer], random.spread(.08));
            crowns += dot(at, r, colour);
            // Smaller knots of leaves break each crown's outline.
            for (int i = 0; i < 5; ++i)
                crowns += dot(at + polar({r * .8}, 190 + i * 40 + random.spread(12)),
                              r * random.between(.3, .45), tone(colour, random.spread(.06)));
            // Nearer crowns show their leaves in dabs: pale where the low sun from the left reaches them.
            if (layer > 0)
                for (int i = 0; i < 26; ++i) {
                    const Point dab = at + polar({r * random.between(0, .95)}, random.between(0, 360));
                    const double lit =
                        std::clamp((at.x - dab.x) / r * .5 + (at.y - dab.y) / r * .5 + .5, 0.0, 1.0);
                    crowns += oval(dab, {r * random.between(.1, .2), r * random.between(.07, .14)},
                                   tone(mix(colour, "#b8b870", lit * .45), random.spread(.1)));
                }
        }
        crowns += rect({-40, base, 1360, 120}, tone(layers[layer], -.1));
        forest += Node{crowns}.filtered(blur(layer == 0 ? 3 : layer == 1 ? 1.2 : .6));
    }
    Node clouds;
    for (int i = 0; i < 9; ++i) {
        const Point at{random.between(80, 1240), random.between(8, 50)};
        clouds += oval(at, {random.between(60, 140), random.between(10, 20)}, "#f4f0e4")
                      .opacity(random.between(.35, .7));
    }
    return {rect(stage, linear({{0, "#9cb4c8"}, {.12, "#c4d2da"}, {.26, "#e4e4d8"}})),
            Node{clouds}.filtered(blur(6)), glow({160, 20}, {520, 120}, "#fff2c8", .8), forest};
}

Node backWall() {
    Random random("gate wall");
    const double pillarOut = gateHalf + pillarWidth;
    Node wall{ashlar(random, -wallHalf, -pillarOut, 0, wallHeight, wallZ, 44),
              ashlar(random, pillarOut, wallHalf, 0, wallHeight, wallZ, 44)};
    // The coping: a course of thick slabs, some slid askew, some fallen, grass along the top.
    for (double x = -wallHalf; x < wallHalf;) {
        const double width = random.between(50, 95);
        if (std::abs(x + width / 2) > pillarOut + 10 && random.chance(.12)) {
            x += width;
            continue;
        }
        const double lift = random.spread(3);
        Rect slab = onFront(x, x + width - 2, wallHeight - 2, wallHeight + 18 + lift, wallZ - 8);
        wall += worn(random, slab, tone(quarried(random, slateDark), .1));
        for (int i = 0; i < 10; ++i) {
            const Point foot = slab.point(random.between(0, 1), 0);
            wall += line(segment(foot, foot + Point{random.spread(3), -random.between(3, 11)}),
                         mix("#5a7038", "#b4b868", random.between(0, 1)), 1);
        }
        x += width;
    }
    wall += mossAlong(random, -wallHalf, -pillarOut, wallZ);
    wall += mossAlong(random, pillarOut, wallHalf, wallZ);
    // Green damp rises from the wall's foot, where the rain splashes back.
    for (const auto& [from, to] : {std::pair{-wallHalf, -pillarOut}, std::pair{pillarOut, wallHalf}})
        wall += fill(Path(onFront(from, to, 0, 70, wallZ)),
                     linear({{0, "#3a5a2a", 0}, {.6, "#3a5a2a", .35}, {1, "#22341a", .55}}));
    // The wall has settled: a crack steps down through the joints left of the gate and one to the right.
    for (const auto& [from, steps] :
         {std::pair{Position{-300, 380, wallZ}, 7}, std::pair{Position{470, 360, wallZ}, 5}}) {
        std::vector<Point> crack{camera(from)};
        Position at = from;
        for (int i = 0; i < steps; ++i) {
            at.y -= 38;
            at.x += random.spread(30);
            crack.push_back(camera(at));
        }
        wall += line(polyline(crack), "#10161c", 2.2).opacity(.8);
        wall += line(polyline(crack), "#b4bcc4", .8).opacity(.4).at(1, 1);
    }
    // Ivy comes down over the coping in curtains of its own lengths.
    for (const auto& [x, length, size] :
         {std::tuple{-700.0, 260.0, 1.1}, std::tuple{-470.0, 150.0, .9}, std::tuple{-230.0, 110.0, .8},
          std::tuple{230.0, 200.0, 1.0}, std::tuple{560.0, 300.0, 1.2}, std::tuple{720.0, 170.0, 1.0}})
        wall += ivy(random, camera({x, wallHeight + 14, wallZ - 8}), length, size);
    // Ferns rooted in the wall's joints.
    for (const Position at : {Position{-520, 250, wallZ}, Position{-330, 120, wallZ},
                              Position{560, 300, wallZ}, Position{680, 90, wallZ}})
        wall += fern(random, 46, "#6f8c60").at(camera(at));
    for (const Position at :
         {Position{-640, 170, wallZ}, Position{-230, 330, wallZ}, Position{430, 110, wallZ}})
        wall += fern(random, 26, "#5e7c52").at(camera(at));
    // Coping stones that fell long ago lie along the wall's foot, half sunk in moss.
    for (const auto& [x, width, tilt] :
         {std::tuple{-520.0, 60.0, 8.0}, std::tuple{-395.0, 44.0, -5.0}, std::tuple{610.0, 70.0, -10.0}}) {
        const Point foot = camera({x, 0, wallZ - 30});
        const double s = camera.focalLength / (wallZ - 30);
        const Rect stone{-width * s / 2, -20 * s, width * s, 20 * s};
        wall += Node{contactShadow(Radii{width * s * .6, 5}),
                     worn(random, stone, tone(quarried(random, slate), -.2)),
                     fill(polygon({stone.point(0, 0), stone.point(1, 0), stone.point(.9, -.35),
                                   stone.point(.1, -.35)}),
                          tone(slate, -.05)),
                     oval(stone.point(.35, 0), {width * s * .22, 2.5}, "#5a7a3a")}
                    .rotated(tilt)
                    .at(foot);
    }
    return wall;
}

Node gateFrame() {
    Random random("gate frame");
    const double s = camera.focalLength / wallZ;
    const double pillarOut = gateHalf + pillarWidth;
    Node frame;
    // The reveal: the opening's sides and soffit, in the wall's thickness.
    const Position deep{0, 0, wallZ + wallDepth};
    frame += fill(polygon({camera({-gateHalf, 0, wallZ}), camera({-gateHalf, 0, deep.z}),
                           camera({-gateHalf, gateHeight, deep.z}), camera({-gateHalf, gateHeight, wallZ})}),
                  linear({{0, "#5a5e58"}, {1, "#34382e"}}, rightwards));
    frame += fill(polygon({camera({gateHalf, 0, wallZ}), camera({gateHalf, 0, deep.z}),
                           camera({gateHalf, gateHeight, deep.z}), camera({gateHalf, gateHeight, wallZ})}),
                  linear({{0, "#22281e"}, {1, "#3a4036"}}, rightwards));
    frame += fill(polygon({camera({-gateHalf, gateHeight, wallZ}), camera({-gateHalf, gateHeight, deep.z}),
                           camera({gateHalf, gateHeight, deep.z}), camera({gateHalf, gateHeight, wallZ})}),
                  "#1a1e18");
    // The threshold: one long slab, dished by feet.
    frame += fill(polygon({camera({-gateHalf, 0, wallZ - 6}), camera({-gateHalf, 0, deep.z}),
                           camera({gateHalf, 0, deep.z}), camera({gateHalf, 0, wallZ - 6})}),
                  linear({{0, "#545a56"}, {1, "#8a9088"}}));
    // The pillars stand proud of the wall in great blocks, each capped with a fan of rays.
    for (double side : {-1.0, 1.0}) {
        const double inner = side * gateHalf, outer = side * pillarOut;
        const double left = std::min(inner, outer), right = std::max(inner, outer);
        const double front = wallZ - 24;
        frame += camera.recedingFaces({left, right, 0, pillarHeight, front, wallZ}, "#2e342c");
        Node courses;
        for (double y = 0; y < pillarHeight;) {
            const double height = std::min(pillarHeight - y, random.between(40, 62));
            const Rect stone = onFront(left, right, y, y + height, front).inset(.6);
            courses += worn(random, stone, tone(quarried(random, slate), .06));
            if (random.chance(.35))
                courses += lichen(random, random.within(stone.inset(5)), random.between(2, 4));
            y += height;
        }
        frame += rect(onFront(left, right, 0, pillarHeight, front), "#161a14");
        frame += Node{courses}.filtered(grain({.frequency = {.05, .12}, .strength = .22, .octaves = 2}));
        // A moulded capital of two stepped slabs, the rays cut in its face.
        const Rect neck = onFront(left - 4, right + 4, pillarHeight, pillarHeight + 12, front - 3);
        const Rect cap = onFront(left - 10, right + 10, pillarHeight + 12, pillarHeight + 40, front - 7);
        frame += worn(random, neck, tone(slate, -.05));
        frame += worn(random, cap, tone(slate, .02));
        frame += rect({cap.x, cap.bottom(), cap.width, 3}, "#10140e").opacity(.5);
        frame += sunburst(5 * s, 22 * s, 9, slate, 180, 360).at(cap.point(.5, 1));
        // Rain runs down from the cap.
        frame += rect(onFront(left + 6, left + 16, 180, pillarHeight, front - .5),
                      linear({{0, "#1a2218", .6}, {1, "#1a2218", 0}}));
        frame += mossAlong(random, left, right, front);
    }
    // Ivy climbs the right pillar from the grass at its foot.
    frame += ivy(random, camera({pillarOut - 20, pillarHeight + 36, wallZ - 32}), 330, 1.0);
    // Over the opening, a flat arch of wedge stones round a raised keystone carved with a small sun.
    const Point centre = camera({0, gateHeight - 260, wallZ - 4});
    const double archTop = gateHeight + 56;
    const int wedges = 7;
    for (int i = 0; i < wedges; ++i) {
        const double x0 = -gateHalf - 12 + (2 * gateHalf + 24) * i / wedges,
                     x1 = -gateHalf - 12 + (2 * gateHalf + 24) * (i + 1) / wedges;
        const auto ray = [&](double x, double y) {
            const Point foot = camera({x, gateHeight, wallZ - 4});
            const Point dir = (foot - centre) * (1 / distance(foot, centre));
            return foot + dir * ((camera({x, y, wallZ - 4}).y - foot.y) / dir.y);
        };
        const bool key = i == wedges / 2;
        const double top = key ? archTop + 10 : archTop, bottom = key ? gateHeight - 8 : gateHeight;
        const Path stone = polygon({ray(x0, bottom), ray(x0, top), ray(x1, top), ray(x1, bottom)});
        const Colour colour = tone(quarried(random, slate), key ? .1 : 0);
        frame += fill(stone, linear({{0, tone(colour, .18)}, {1, tone(colour, -.3)}}, {.3, 1}));
        frame += line(stone, "#10140e", 1.4).opacity(.8);
        frame += line(segment(ray(x0, top) + Point{1, 1}, ray(x1, top) + Point{-1, 1}), tone(colour, .5), .8)
                     .opacity(.6);
        if (key)
            frame += sunburstCut(4 * s, 14 * s, 12, colour).at(camera({0, (bottom + top) / 2, wallZ - 6}));
        else if (random.chance(.5))
            frame += lichen(random, between(ray(x0, top), ray(x1, bottom), random.between(.3, .7)), 3);
    }
    // The arch casts its shade down the soffit into the opening.
    frame += rect(onFront(-gateHalf, gateHalf, gateHeight - 30, gateHeight, wallZ + 2),
                  linear({{0, "#0a0c08", .6}, {1, "#0a0c08", 0}}));
    // Above the arch the wall rises into a crown between the pillars: a cornice, then a tall block with the
    // great fan of rays, grass on its broken top.
    frame += ashlar(random, -pillarOut, pillarOut, archTop, wallHeight, wallZ, 30);
    const Rect cornice = onFront(-pillarOut - 4, pillarOut + 4, wallHeight, wallHeight + 14, wallZ - 12);
    frame += worn(random, cornice, tone(slate, -.08));
    frame += rect({cornice.x, cornice.bottom(), cornice.width, 4}, "#0c100a").opacity(.5).filtered(blur(1));
    const Rect crown = onFront(-gateHalf + 10, gateHalf - 10, wallHeight + 14, wallHeight + 62, wallZ - 10);
    frame += worn(random, crown, tone(quarried(random, slate), .08));
    frame += sunburst(10 * s, 44 * s, 13, tone(slate, .05), 180, 360).at(crown.point(.5, 1));
    for (int i = 0; i < 30; ++i) {
        const Point foot = crown.point(random.between(0, 1), 0);
        frame += line(segment(foot, foot + Point{random.spread(3), -random.between(3, 12)}),
                      mix("#4a6232", "#a8b060", random.between(0, 1)), 1);
    }
    return frame;
}

Node tree() {
    Random random("leaning tree");
    // It grows from the grass bed at the far left and leans out over the wall towards the gate.
    const Point root = camera({-560, 0, 720});
    const Point c1 = root + Point{40, -200}, c2 = root + Point{150, -360}, crown = root + Point{330, -470};
    const auto along = [&](double t) {
        const double u = 1 - t;
        return root * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + crown * (t * t * t);
    };
    std::vector<Point> left, right;
    for (double t = 0; t <= 1.001; t += .05) {
        const Point a = along(t), b = along(std::min(1.0, t + .01));
        const Point dir = (b - a) * (1 / std::max(.001, distance(a, b)));
        // Thick at the foot where it flares into roots, swelling at old limbs, thinning into the crown.
        const double half = (26 - 17 * t + (t < .08 ? (.08 - t) * 160 : 0)) *
                            (1 + .1 * sine(t * 1100) + .06 * sine(t * 2900 + 40));
        left.push_back(a + Point{-dir.y, dir.x} * half);
        right.push_back(a - Point{-dir.y, dir.x} * half);
    }
    std::vector<Point> outline(left);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Path trunk = polygon(outline);
    Node bark{fill(trunk, linear({{0, "#6a6252"}, {.3, "#3e382e"}, {1, "#16120e"}}, {1, -.3}))
                  .filtered(grain({.frequency = {.03, .25}, .strength = .5, .octaves = 2}))};
    // Bark in short broken ridges along the grain, each with its lit edge.
    Node ridges;
    for (int i = 0; i < 160; ++i) {
        const double t = random.between(.02, .95), off = random.spread(.85);
        const std::size_t k = std::min(left.size() - 2, std::size_t(t / .05));
        const Point a = along(t) + (left[k] - along(t)) * off;
        const Point b = along(std::min(1.0, t + random.between(.02, .06))) + (left[k + 1] - along(t)) * off;
        ridges += line(segment(a, b), "#1e1d1a", random.between(1.2, 2.4)).opacity(.7);
        ridges += line(segment(a + Point{-1.5, -1}, b + Point{-1.5, -1}), "#8a8a82", .8).opacity(.5);
    }
    bark += Node{ridges}.clipped(trunk);
    // The cloud lights its upper side; its underside is dark and mossy.
    bark += line(polyline(left), "#e0cc98", 3).opacity(.5).filtered(blur(1));
    bark += line(polyline(right), "#141412", 7).opacity(.55).filtered(blur(2)).clipped(trunk);
    bark += fill(trunk, linear({{0, moss, 0}, {.7, moss, .2}, {1, moss, .8}})).opacity(.8);
    // Limbs fan out from the crown over the wall.
    Node limbs;
    std::vector<Point> tips;
    for (int i = 0; i < 7; ++i) {
        const Point from = along(.62 + .06 * i);
        // The crown keeps to the left of the gate, whose face stays clear.
        Point tip = from + Point{random.between(90, 260), random.between(-70, 60)};
        tip.x = std::min(tip.x, 420.0);
        Path limb(from);
        limb.curveTo(between(from, tip) + Point{0, -40}, tip);
        limbs += line(limb, "#3a3a34", random.between(4, 9));
        tips.push_back(tip);
        tips.push_back(between(from, tip, .6) + Point{0, -20});
    }
    // Silver-green leaves in clusters: their dark undersides first, their pale wet tops above, and sprays
    // that droop from the clusters' lower edges.
    const Path leafShape("M0 0 C3 -2.4 7 -2.4 10 0 C7 2.4 3 2.4 0 0Z");
    Node shade, leaves, twigs;
    for (const Point& tip : tips) {
        const Radii spread{random.between(36, 56), random.between(18, 28)};
        shade += oval(tip + Point{0, 6}, {spread.x * .6, spread.y * .6}, "#2a3a32");
        for (int i = 0; i < 45; ++i) {
            const Point at = tip + polar({spread.x * random.between(0, 1), spread.y * random.between(0, 1)},
                                         random.between(0, 360));
            const double lightness = std::clamp((tip.y + spread.y - at.y) / (2 * spread.y), 0.0, 1.0);
            const Colour tint = random.chance(.15) ? Colour("#a8a478") : leafSilver;
            leaves += fill(leafShape, mix(leafDark, tint, lightness * random.between(.5, 1.1)))
                          .scaled(random.between(1, 1.6))
                          .rotated(random.between(40, 140))
                          .at(at);
        }
        // Sprays hang apart from the cluster on their own thin twigs, the sky showing between them.
        for (int spray = 0; spray < 5; ++spray) {
            Point at = tip + Point{random.spread(spread.x * 1.1), random.between(0, spread.y * .6)};
            Path twig(at);
            const double drift = random.spread(2.5);
            const int length = random.whole(8, 15);
            for (int i = 0; i < length; ++i) {
                at = at + Point{drift + random.spread(1), 6.5};
                twig.lineTo(at);
                for (double side : {-1.0, 1.0})
                    leaves += fill(leafShape, mix(leafDark, leafSilver, random.between(.35, .9)))
                                  .scaled(1.2 - .4 * i / length)
                                  .rotated(90 + side * random.between(25, 45))
                                  .at(at);
            }
            twigs += line(twig, "#3a3a30", .8);
        }
    }
    return {fill(trunk, black).opacity(.3).at(16, 10).filtered(blur(10)),
            bark,
            limbs,
            Node{twigs},
            Node{shade}.filtered(blur(6)).opacity(.7),
            Node{leaves}.filtered(castShadow({.offset = {0, 4}, .softness = 3, .strength = .35}))};
}

namespace {

/// The tree's roots run out under the flags from its foot, each a list of points in (x, z).
const std::vector<std::vector<Point>>& rootCourses() {
    static const std::vector<std::vector<Point>> courses{
        {{-540, 600}, {-440, 566}, {-350, 548}, {-300, 530}},
        {{-470, 604}, {-380, 598}, {-300, 590}},
        {{-580, 600}, {-560, 540}, {-520, 470}},
    };
    return courses;
}

/// One root heaving up through the paving: the flags beside it lifted and split, its back lit.
Node root(Random& random, const std::vector<Point>& course, double width) {
    const Plane ground = camera.level(0);
    std::vector<Point> left, right, middle;
    for (std::size_t i = 0; i + 1 < course.size(); ++i)
        for (double t = 0; t < 1; t += .2) {
            const Point a = between(course[i], course[i + 1], t),
                        b = between(course[i], course[i + 1], t + .05);
            const Point dir = (b - a) * (1 / std::max(.001, distance(a, b)));
            const double share = (i + t) / double(course.size() - 1);
            const double half = width * (1 - .75 * share) * (1 + .15 * sine(share * 2400));
            const Point wobble = a + Point{random.spread(3), random.spread(3)};
            left.push_back(wobble + Point{-dir.y, dir.x} * half);
            right.push_back(wobble - Point{-dir.y, dir.x} * half);
            middle.push_back(wobble);
        }
    std::vector<Point> outline(left);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Path body = ground(polygon(outline));
    Node drawn;
    // The split flags along it: dark gaps and lifted edges that catch the sun.
    std::vector<Point> gapA, gapB;
    for (std::size_t k = 0; k < left.size(); ++k) {
        gapA.push_back(left[k] + (left[k] - middle[k]) * .8);
        gapB.push_back(right[k] + (right[k] - middle[k]) * .8);
    }
    for (const auto& gap : {gapA, gapB}) {
        drawn += line(ground(polyline(gap)), "#0a0e0a", 4).opacity(.7);
        drawn += line(ground(polyline(gap)), "#a8aea0", 1.2).opacity(.5).at(0, -2);
    }
    // The root stands proud of the paving: its dark flank below, its back raised and lit.
    drawn += fill(body, black).opacity(.5).at(4, 3).filtered(blur(2.5));
    drawn += fill(body, "#16120c");
    drawn += fill(body, linear({{0, "#6a604c"}, {.5, "#443c30"}, {1, "#2a241c"}})).at(0, -4);
    Node bark;
    for (int i = 0; i < 40; ++i) {
        const std::size_t k = std::size_t(random.between(0, double(middle.size() - 2)));
        const double off = random.spread(.7);
        const Point a = middle[k] + (left[k] - middle[k]) * off,
                    b = middle[k + 1] + (left[k + 1] - middle[k + 1]) * off;
        bark += line(ground(segment(a, b)), random.chance(.5) ? Colour("#1a1610") : Colour("#8a8070"), 1)
                    .opacity(.6);
    }
    drawn += Node{bark}.clipped(body).at(0, -4);
    drawn += line(ground(polyline(left)), "#c8b88a", 1.4).opacity(.6).at(0, -4);
    drawn += fill(body, linear({{0, moss, .5}, {.4, moss, 0}})).opacity(.6).at(0, -4);
    return drawn;
}

/// A heap of stones fallen from the wall's top, half sunk in moss and grass, at a spot of the flags.
Node rubble(Random& random, Position at, int count, double size) {
    const double s = camera.focalLength / at.z;
    Node heap{glow(camera(at) + Point{10 * s, 4 * s}, {size * 1.4 * s, size * .35 * s}, black, .7)};
    for (int i = 0; i < count; ++i) {
        const double w = size * random.between(.4, 1) * s, h = w * random.between(.45, .8);
        const Point foot = camera({at.x + random.spread(size), 0, at.z + random.spread(size * .4)}) +
                           Point{0, -h * .25 * (i % 3)};
        const Colour colour = mix(quarried(random, slate), "#8a8270", .4);
        // A broken lump: its top catches the light, its front falls into shade.
        const Path lump = ragged(random, {{-w / 2, 0},
                                          {-w * .45, -h * .8},
                                          {-w * .1, -h * 1.05},
                                          {w * .4, -h * .9},
                                          {w / 2, -h * .2},
                                          {w * .2, h * .05}});
        heap +=
            Node{fill(lump, black).opacity(.6).at(3, 3).filtered(blur(2)),
                 shape(lump, linear({{0, tone(colour, .4)}, {.4, colour}, {1, tone(colour, -.6)}}, {.2, 1}),
                       1.2),
                 lichen(random, {random.spread(w * .2), -h * .5}, w * .07),
                 oval({random.spread(w * .2), -h * .85}, {w * .28, h * .12}, "#4a6a30").opacity(.85)}
                .rotated(random.spread(14))
                .at(foot);
    }
    for (int i = 0; i < 26; ++i) {
        const Point foot = camera({at.x + random.spread(size * 1.3), 0, at.z + random.spread(size * .3)});
        heap += line(segment(foot, foot + Point{random.spread(4), -random.between(4, 12) * s}),
                     mix("#3e5a2a", "#a0b060", random.between(0, 1)), 1.2);
    }
    return heap;
}

} // namespace

Node flagstones() {
    Random random("gate flags");
    const Plane ground = camera.level(0);
    Node flags, joints, sheen, mossy, tufts;
    int row = 0;
    for (double z = 280; z < wallZ; ++row) {
        const double depth = random.between(52, 72);
        double x = -900 + (row % 2) * 40 + random.spread(20);
        while (x < 900) {
            const double width = random.between(70, 140);
            const Rect slab{x + 2, z + 2, width - 4, depth - 4};
            x += width;
            if (random.chance(.05)) {
                // A flag gone: bare earth and grass in its place.
                flags += fill(ground(Path(slab)), "#2a2a1e");
                for (int i = 0; i < 30; ++i) {
                    const Point foot = ground(random.within(slab));
                    tufts +=
                        line(segment(foot, foot + Point{random.spread(3), -random.between(4, 10) * 500 / z}),
                             mix("#4a6a30", "#9aac60", random.between(0, 1)), 1.1);
                }
                continue;
            }
            const Colour colour = tone(quarried(random, "#56606a"), -.18 + random.spread(.06));
            const auto nudge = [&](Point corner) {
                return corner + Point{random.spread(3), random.spread(3)};
            };
            const Path outline =
                ground(polygon({nudge(slab.point(0, 0)), nudge(slab.point(.5, 0)), nudge(slab.point(1, 0)),
                                nudge(slab.point(1, 1)), nudge(slab.point(.5, 1)), nudge(slab.point(0, 1))}));
            flags += shape(outline, face(colour), .3);
            if (random.chance(.14)) {
                // Lifted by a root beneath: its far edge stands proud in the light, its near half sinks.
                flags +=
                    line(ground(segment(slab.point(0, 1), slab.point(1, 1))), "#c8c4a8", 1.6).opacity(.55);
                flags += fill(outline, linear({{0, black, .4}, {.6, black, 0}})).clipped(outline);
            } else if (random.chance(.1)) {
                // Cracked across, its pieces a little apart, moss in the break.
                const Point a = slab.point(random.between(.2, .8), 0),
                            b = slab.point(random.between(.2, .8), 1);
                joints += line(ground(polyline({a, between(a, b) + Point{random.spread(12), 0}, b})),
                               "#0e120e", 2.2);
                mossy += line(ground(segment(between(a, b, .3), between(a, b, .7))), "#4a6a30", 1.4);
            }
            // Wet stone holds the sky in a soft sheen, stronger towards the wall.
            if (random.chance(.5))
                sheen +=
                    fill(
                        ground(Path(Rect{slab.x + width * .15, slab.y + depth * .1, width * .6, depth * .6})),
                        paleSky)
                        .opacity(random.between(.06, .18) * (.6 + z / wallZ));
            if (random.chance(.14)) {
                const Point a = slab.point(random.between(.1, .9), 0),
                            b = slab.point(random.between(.1, .9), 1);
                joints +=
                    line(ground(polyline({a, between(a, b) + Point{random.spread(10), 0}, b})), "#141a18", 1);
            }
            joints += line(outline, "#141a18", 1.2);
            // Moss in the joints, and grass where the moss has caught earth.
            if (random.chance(.45))
                for (double t = random.between(0, .3), end = random.between(.4, 1); t < end;
                     t += random.between(.03, .08))
                    mossy += oval(ground(slab.point(t, 1) + Point{0, random.spread(1.5)}),
                                  {random.between(1.5, 3.5) * 400 / z, random.between(.8, 1.6) * 400 / z},
                                  mix("#2e4a22", "#7a9a4a", random.between(0, 1)));
            if (random.chance(.3))
                for (int i = 0; i < 8; ++i) {
                    const Point foot = ground(slab.point(random.between(0, 1), 1));
                    tufts +=
                        line(segment(foot, foot + Point{random.spread(3), -random.between(3, 9) * 500 / z}),
                             mix("#4a6a30", "#9aac60", random.between(0, 1)), 1);
                }
        }
        z += depth;
    }
    Node roots;
    Random rootRandom = random.fork("roots");
    for (std::size_t i = 0; i < rootCourses().size(); ++i)
        roots += root(rootRandom, rootCourses()[i], i == 0 ? 24 : 15);
    Random blocks = random.fork("fallen");
    return {rect({0, 290, 1280, 430}, "#262c28"),
            Node{flags}.filtered(grain({.frequency = {.05, .09}, .strength = .3, .octaves = 2})),
            Node{sheen}.filtered(blur(5)), Node{joints}.opacity(.85), Node{mossy}.opacity(.85), Node{tufts},
            // The gate's pale leaves shine in the wet flags below them.
            fill(ground(Path(Rect{-gateHalf + 10, 560, 2 * gateHalf - 20, wallZ - 560})),
                 linear({{0, "#aab4c0", 0}, {1, "#aab4c0", .25}}))
                .filtered(blur(6)),
            roots, rubble(blocks, {90, 0, 340}, 5, 34), rubble(blocks, {250, 0, 390}, 4, 26),
            rubble(blocks, {-60, 0, 640}, 3, 18)};
}

Node grassBed() {
    Random random("gate grass");
    const Plane ground = camera.level(0);
    const double left = -wallHalf, right = -gateHalf - pillarWidth;
    Node bed{fill(ground(Path(Rect{left, grassFrontZ, right - left, wallZ - grassFrontZ})), "#34402c")};
    // A kerb of narrow stones holds the bed.
    bed += fill(ground(Path(Rect{left, grassFrontZ - 10, right - left, 10})), "#4c5662");
    bed += line(ground(segment({left, grassFrontZ - 10}, {right, grassFrontZ - 10})), "#9aa6b2", 1.2)
               .opacity(.6);
    Node blades;
    for (int i = 0; i < 1400; ++i) {
        const double x = random.between(left, right), z = random.between(grassFrontZ, wallZ);
        const Point foot = camera({x, 0, z});
        const double s = camera.focalLength / z, tall = random.between(6, 13) * s;
        const Point tip = foot + Point{random.spread(3) * s, -tall};
        blades += line(segment(foot, tip), mix("#4f6a3c", "#8aa070", random.between(0, 1)), .9 * s);
    }
    bed += blades;
    return bed;
}

namespace {

/// A timber of weathered oak gone silver-grey, lying from `a` to `b`, `width` units deep, lit on its upper
/// edge.
Node timber(Point a, Point b, double width, Colour wood = "#6e6656") {
    const Point dir = (b - a) * (1 / distance(a, b)), across{-dir.y * width / 2, dir.x * width / 2};
    const Path beam = polygon({a + across, b + across, b - across, a - across});
    return {fill(beam, black).opacity(.45).at(2, 3).filtered(blur(2)),
            fill(beam, linear({{0, tone(wood, .25)}, {.5, wood}, {1, tone(wood, -.35)}}, {-dir.y, dir.x}))
                .filtered(lyingWood()),
            line(segment(a - across * .9, b - across * .9), tone(wood, .5), .9).opacity(.5),
            line(segment(a + across * .3, b + across * .2), "#2a241c", .5).opacity(.5)};
}

/// The armoury's gabled roof: a timbered gable over the front, its barge boards crossing at the ridge,
/// stone slates on the slopes with moss and grass in them.
Node roof(Random& random) {
    const double z = armouryFront, middle = (armouryLeft + armouryRight) / 2, apex = armouryHeight + 104;
    const double eaves = armouryHeight + 6, overhang = 26;
    const Point ridge = camera({middle, apex, z - 10}),
                leftEave = camera({armouryLeft - overhang, eaves - 8, z - 10}),
                rightEave = camera({armouryRight + overhang, eaves - 8, z - 10});
    Node drawn;
    // The gable: boards stood on the wall plate, a king post and two braces.
    const Point plateLeft = camera({armouryLeft, eaves, z - 4}),
                plateRight = camera({armouryRight, eaves, z - 4});
    const Path gable = polygon({plateLeft, camera({middle, apex - 6, z - 4}), plateRight});
    Node boards{fill(gable, "#4a4234")};
    for (double x = armouryLeft; x < armouryRight; x += 16) {
        const Rect board = onFront(x + .6, x + 15.4, eaves, apex, z - 4);
        const Colour wood = tone(mix("#6a6050", "#8a8070", random.between(0, 1)), random.spread(.08));
        boards += rect(board, linear({{0, tone(wood, .1)}, {.6, wood}, {1, tone(wood, -.3)}}, rightwards))
                      .filtered(uprightWood());
        boards += line(segment(board.point(0, 0), board.point(0, 1)), "#1e1a14", .8);
    }
    boards += rect(onFront(armouryLeft, armouryRight, eaves, apex, z - 4),
                   linear({{0, "#100c08", .55}, {.5, "#100c08", .15}, {1, "#100c08", 0}}));
    drawn += Node{boards}.clipped(gable);
    drawn += timber(camera({middle, eaves + 4, z - 5}), camera({middle, apex - 8, z - 5}), 12 * 720 / z);
    for (double side : {-1.0, 1.0})
        drawn += timber(camera({middle + side * 70, eaves + 6, z - 5}),
                        camera({middle + side * 6, eaves + 66, z - 5}), 8 * 720 / z);
    // A small round vent under the ridge, dark inside.
    drawn += dot(camera({middle, apex - 36, z - 6}), 7, "#0a0806");
    drawn += ovalLine(camera({middle, apex - 36, z - 6}), {7.5}, "#8a8070", 1.4);
    // The wall plate, its ends standing out past the corners.
    drawn += timber(camera({armouryLeft - 16, eaves - 2, z - 6}),
                    camera({armouryRight + 16, eaves - 2, z - 6}), 14 * 720 / z, "#625a4a");
    // Stone slates along the verge, a little ragged, moss and grass rooted between them.
    for (const Point eave : {leftEave, rightEave}) {
        const Point dir = (ridge - eave) * (1 / distance(ridge, eave));
        const Point up{dir.y, -dir.x};
        const Point out = up.y < 0 ? up : up * -1;
        for (double t = 0; t < distance(ridge, eave); t += random.between(11, 17)) {
            const Point at = eave + dir * t;
            const double thick = random.between(8, 13);
            const Point base = at + out * 6;
            drawn += fill(polygon({base, base + dir * 15, base + dir * 15 + out * thick,
                                   base + out * (thick + random.spread(2))}),
                          tone(quarried(random, slateDark), random.spread(.1)))
                         .stroked("#141814", .6);
            if (random.chance(.5))
                for (int i = 0; i < 5; ++i) {
                    const Point foot = base + out * thick + dir * random.between(0, 15);
                    drawn += line(segment(foot, foot + Point{random.spread(3), -random.between(3, 10)}),
                                  mix("#4a6a30", "#b0b468", random.between(0, 1)), 1);
                }
        }
        drawn += timber(eave, ridge + dir * 6, 13 * 720 / z, "#5e5646");
    }
    // The barge boards cross at the ridge and their ends stand up past it.
    for (double side : {-1.0, 1.0})
        drawn += timber(ridge, ridge + Point{side * 16, -20}, 10 * 720 / z, "#5e5646");
    drawn += ivy(random, ridge + Point{40, 10}, 70, .8);
    return drawn;
}

} // namespace

Node armoury() {
    Random random("armoury");
    const double s = camera.focalLength / armouryFront;
    Node house;
    // Its left side runs back to the wall.
    house +=
        camera.recedingFaces({armouryLeft, armouryRight, 0, armouryHeight, armouryFront, wallZ}, slateDark);
    constexpr Colour houseStone = "#6c7470";
    house += ashlar(random, armouryLeft, doorLeft - 14, 0, armouryHeight, armouryFront, 45, houseStone);
    house += ashlar(random, doorRight + 14, armouryRight, 0, armouryHeight, armouryFront, 45, houseStone);
    house += ashlar(random, doorLeft - 14, doorRight + 14, doorHeight + 40, armouryHeight, armouryFront, 45,
                    houseStone);
    // The side face in the shade of the wall, with its own courses.
    const Plane side = camera.side(armouryLeft);
    Node sideStones;
    for (double y = 0; y < armouryHeight; y += 45)
        for (double z = armouryFront + (int(y / 45) % 2) * 30; z < wallZ; z += 70)
            sideStones += worn(random, Rect{z, -y - 45, 70, 45}.inset(.6),
                               mix(quarried(random, "#5c6460"), "#3e4642", .55));
    house += projected(Node{sideStones}, {armouryFront, -armouryHeight, wallZ - armouryFront, armouryHeight},
                       side, 6);
    house += fill(side(Path(Rect{armouryFront, -armouryHeight, wallZ - armouryFront, armouryHeight})),
                  linear({{0, "#1a1e24", .2}, {1, "#1a1e24", .55}}, rightwards));
    house += fill(side(Path(Rect{armouryFront, -armouryHeight, wallZ - armouryFront, armouryHeight})),
                  linear({{0, "#101814", .35}, {1, "#101814", .1}}));
    house += fill(side(Path(Rect{armouryFront, -60, wallZ - armouryFront, 60})),
                  linear({{0, "#2e4a22", 0}, {1, "#2e4a22", .6}}));
    // Dressed corner stones, paler, bind the house's edges.
    for (double y = 0; y < armouryHeight; y += 45)
        for (double x : {armouryLeft, armouryRight - 34})
            house += block(onFront(x, x + 34 + (int(y / 45) % 2) * 16 * (x == armouryLeft ? 1 : -1), y,
                                   y + 45, armouryFront - 1),
                           tone(quarried(random, "#7a8078"), .08), .5);
    // The door's jambs and its deep recess.
    house += rect(onFront(doorLeft, doorRight, 0, doorHeight, armouryFront + 10), "#14181e");
    for (double x : {doorLeft - 14, doorRight})
        for (double y = 0; y < doorHeight; y += 48)
            house += worn(random, onFront(x, x + 14, y, std::min(y + 48, doorHeight), armouryFront - 2),
                          quarried(random, slate));
    // The lintel with its fan of rays over the door.
    const Rect lintel = onFront(doorLeft - 24, doorRight + 24, doorHeight, doorHeight + 40, armouryFront - 4);
    house += worn(random, lintel, tone(quarried(random, slate), .1));
    house += sunburst(9 * s, 36 * s, 11, slate, 180, 360).at(lintel.point(.5, .96));
    house += roof(random);
    // The house's foot lies in its own shade on the wet flags, and so does the flag along its side.
    house += fill(polygon({camera({armouryLeft - 30, 0, armouryFront - 10}),
                           camera({armouryLeft, 0, armouryFront}), camera({armouryLeft, 0, wallZ}),
                           camera({armouryLeft - 40, 0, wallZ})}),
                  "#141820")
                 .opacity(.45)
                 .filtered(blur(5));
    house += fill(polygon({camera({armouryLeft - 20, 0, armouryFront - 20}),
                           camera({armouryRight + 20, 0, armouryFront - 20}),
                           camera({armouryRight, 0, armouryFront}), camera({armouryLeft, 0, armouryFront})}),
                  "#141820")
                 .opacity(.4)
                 .filtered(blur(4));
    house += rect(onFront(armouryLeft, armouryRight, 0, 40, armouryFront - 1),
                  linear({{0, "#1a1e24", 0}, {1, "#1a1e24", .5}}));
    // The step before the door.
    house += camera.recedingFaces(
        {doorLeft - 20, doorRight + 20, 0, stepHeight, armouryFront - stepDepth, armouryFront},
        tone(slate, -.1));
    house += block(onFront(doorLeft - 20, doorRight + 20, 0, stepHeight, armouryFront - stepDepth),
                   tone(slate, .02), .6);
    house += mossAlong(random, armouryLeft, armouryRight, armouryFront);
    house += fern(random, 54, "#6f8c60").at(camera({armouryLeft + 14, 0, armouryFront}));
    return house;
}

Node steps() {
    const Plane ground = camera.level(0);
    const Path opening = ground(Path(Rect{stepsLeft, 200, stepsRight - stepsLeft, stepsTopZ - 200}));
    Node flight{fill(opening, "#14181e")};
    // The flight goes down towards the eye: each riser faces us, each tread catches the sky on its nose.
    for (int k = 0; k < 6; ++k) {
        const double top = -17.0 * k, z = stepsTopZ - 32.0 * k;
        // Each tread lies deeper in the stair's own shade.
        const Colour colour = tone(slate, -.11 * k - .05);
        flight += fill(polygon({camera({stepsLeft, top, z}), camera({stepsRight, top, z}),
                                camera({stepsRight, top - 17, z}), camera({stepsLeft, top - 17, z})}),
                       linear({{0, "#20262e"}, {1, "#14181e"}}));
        const Path tread =
            polygon({camera({stepsLeft, top - 17, z}), camera({stepsRight, top - 17, z}),
                     camera({stepsRight, top - 17, z - 32}), camera({stepsLeft, top - 17, z - 32})});
        flight += fill(tread, linear({{0, tone(colour, .05)}, {1, tone(colour, .3)}}));
        flight += line(segment(camera({stepsLeft, top, z}), camera({stepsRight, top, z})), "#b8c2cc", 2)
                      .opacity(.75);
        flight += fill(tread, linear({{0, moss, .4}, {.3, moss, 0}}));
    }
    Node framed{Node{flight}.clipped(opening).filtered(
        grain({.frequency = {.06, .1}, .strength = .25, .octaves = 2}))};
    // The head of the stair: a worn edge that catches the sky, and moss along it.
    framed +=
        line(ground(segment({stepsLeft, stepsTopZ}, {stepsRight, stepsTopZ})), "#c8d0d8", 2.4).opacity(.8);
    // A kerb of long stones runs down the stair's open side, its top and its face to the garden wet.
    const Box kerb{stepsRight, stepsRight + 22, 0, 9, 200, stepsTopZ};
    framed += camera.recedingFaces(kerb, tone(slate, -.1));
    framed += line(ground(segment({stepsRight + 22, stepsTopZ}, {stepsRight + 22, 200})), "#1a2028", 1.4);
    framed += line(segment(camera({stepsRight, 9, stepsTopZ}), camera({stepsRight, 9, 200})), "#c8d0d8", 1.6)
                  .opacity(.6);
    framed += block(onFront(stepsRight, stepsRight + 22, 0, 9, stepsTopZ), tone(slate, .05), .5);
    return framed;
}

Node puddles() {
    Random random("gate puddles");
    const Plane ground = camera.level(0);
    Node pools;
    const Rect where[] = {{-70, 400, 200, 70}, {-300, 560, 110, 40}, {150, 640, 90, 40}, {262, 468, 120, 60}};
    for (const Rect& area : where) {
        // A smooth, uneven rim: points round an oval, each pushed in or out, joined by curves.
        std::vector<Point> rim;
        for (int k = 0; k < 9; ++k) {
            const double a = k * 40 + random.spread(10), push = random.between(.75, 1.1);
            rim.push_back(area.centre() +
                          Point{cosine(a) * area.width / 2 * push, sine(a) * area.height / 2 * push});
        }
        Path round(between(rim[0], rim[1]));
        for (std::size_t k = 1; k <= rim.size(); ++k)
            round.curveTo(rim[k % rim.size()], between(rim[k % rim.size()], rim[(k + 1) % rim.size()]));
        round.close();
        const Path outline = ground(round);
        // The still water holds the pale sky at its far side and the dark wall nearer.
        pools += fill(outline, "#6a7684");
        const Point far = ground(Point{area.centre().x, area.bottom()});
        pools += glow(far, {area.width * 1.6, area.height * .5}, "#dce2e8", .9).clipped(outline);
        pools +=
            glow(ground(Point{area.centre().x, area.y}), {area.width * 1.4, area.height * .25}, "#2a323c", .6)
                .clipped(outline);
        pools += line(outline, "#1a2028", 2).opacity(.35).filtered(blur(1));
        // Rings where drops fall from the leaves.
        for (int i = 0; i < 2; ++i) {
            const Point c = area.point(random.between(.3, .7), random.between(.3, .7));
            for (double r : {5.0, 10.0})
                pools +=
                    line(ground(Path(ring(c, {r, r * .8}))), "#f4f6f8", .7).opacity(.45).clipped(outline);
        }
    }
    return pools;
}

Node foreground() {
    Random random("gate foreground");
    Node near;
    // Wet leaves fallen from the tree on the flagstones, thickest under its crown.
    const Plane ground = camera.level(0);
    for (int i = 0; i < 110; ++i) {
        const Point at =
            ground(Point{random.between(-520, 420) * random.between(.6, 1), random.between(300, 760)});
        constexpr Colour fallen[] = {leafDark, "#8a8a5a", "#a8843a", leafSilver};
        const Colour colour = random.pick(fallen);
        near +=
            fill(Path("M0 0 C3 -2 7 -2 10 0 C7 2 3 2 0 0Z"), mix(colour, "#3a4030", random.between(0, .4)))
                .scaled(at.y / 280)
                .rotated(random.between(0, 180))
                .at(at);
    }
    // A root of some tree out of sight on the right breaks up through the near flags.
    const Path nearRoot = Path(Point{1300, 600})
                              .curveTo({1180, 590}, {1100, 650}, {1010, 700})
                              .curveTo({960, 726}, {900, 740}, {860, 760})
                              .lineTo({900, 760})
                              .curveTo({960, 742}, {1040, 720}, {1110, 690})
                              .curveTo({1180, 660}, {1230, 640}, {1300, 640})
                              .close();
    near += Node{
        fill(nearRoot, black).opacity(.5).at(6, 10).filtered(blur(6)),
        fill(nearRoot, linear({{0, "#6a604c"}, {.5, "#3e362a"}, {1, "#1a1610"}}, {.3, 1}))
            .filtered(grain({.frequency = {.02, .15}, .strength = .5, .octaves = 2})),
        line(Path(Point{1300, 602}).curveTo({1180, 592}, {1100, 652}, {1010, 702}), "#b0a684", 2).opacity(.5),
        fill(nearRoot, linear({{0, moss, .7}, {.35, moss, 0}})).opacity(.7)};
    // The flags it has lifted: broken edges standing up along it.
    for (const auto& [a, b] :
         {std::pair{Point{1230, 588}, Point{1140, 600}}, std::pair{Point{1090, 640}, Point{1000, 682}}})
        near +=
            Node{line(segment(a, b), "#0a0c0a", 5).opacity(.7), line(segment(a, b), "#8a9088", 2).at(0, -3)};
    near += fern(random, 150, "#5a7650").at(1170, 730);
    // Ferns and long grass hide the leaning tree's foot.
    near += fern(random, 90, "#587250").at(camera({-545, 0, 700}));
    near += fern(random, 70, "#4e6a48").at(camera({-600, 0, 680}));
    near += fern(random, 120, "#4e6a48").at(-10, 740);
    for (const Point at : {Point{560, 728}, Point{760, 726}, Point{440, 700}}) {
        Node tuft;
        for (int i = 0; i < 26; ++i)
            tuft += line(Path(at + Point{random.spread(14), 0})
                             .curveTo(at + Point{random.spread(20), -20},
                                      at + Point{random.spread(34), -random.between(30, 60)},
                                      at + Point{random.spread(44), -random.between(30, 70)}),
                         mix("#3e5a2a", "#a0b060", random.between(0, 1)), random.between(1.2, 2.4));
        near += tuft;
    }
    return near;
}

} // namespace level3::art::gate
