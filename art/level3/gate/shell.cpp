// The garden's wall and gate frame, the leaning tree, the wet flagstones, the armoury and the steps down,
// after the rain.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"

#include <algorithm>

namespace level3::art::gate {
namespace {

Rect onFront(double left, double right, double bottom, double top, double z) {
    const Point a = camera({left, top, z}), b = camera({right, bottom, z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// Courses of slate-blue stone on a facing wall, each block its own shade, darker where the rain ran.
Node ashlar(Random& random, double left, double right, double bottom, double top, double z,
            double course = 38, Colour stone = slate) {
    Node blocks, wear, tufts;
    int row = 0;
    for (double y = bottom; y < top; ++row) {
        // Courses of uneven height, as the quarry gave them.
        const double height = std::min(course * random.between(.78, 1.2), top - y);
        double x = left - (row % 2) * 34;
        while (x < right) {
            const double width = random.between(52, 110);
            const double from = std::max(x, left), to = std::min(x + width, right);
            const Rect area = onFront(from, to, y, y + height, z);
            Colour colour = tone(mix(stone, "#7f8a94", random.between(0, 1)), random.spread(.12));
            const double kind = random.between(0, 1);
            if (kind < .07) {
                // A later patch: two small stones of a browner rock set in the gap.
                colour = tone(mix(colour, "#8a8274", .55), random.spread(.08));
                const Rect a{area.x, area.y, area.width * .45, area.height},
                    b{a.right(), area.y, area.width - a.width, area.height};
                blocks += block(a, colour, .5);
                blocks += block(b, tone(colour, -.08), .5);
            } else if (kind < .12) {
                // A stone that has slipped: tilted in its bed, the dark gap showing above it.
                blocks += rect(area, "#161c22");
                blocks += block(area.inset(.6), colour, .5)
                              .at(area.centre() * -1)
                              .rotated(random.spread(3.5))
                              .at(area.centre() + Point{0, 1.2});
            } else {
                blocks += block(area, colour, .5);
            }
            // Spalled corners: a paler bite where the face has flaked.
            if (random.chance(.12)) {
                const Point corner = area.point(random.chance(.5) ? 0 : 1, 1);
                const double bite = area.height * random.between(.25, .45),
                             sx = corner.x > area.centre().x ? -1 : 1;
                blocks +=
                    fill(polygon({corner, corner + Point{sx * bite * 1.4, 0}, corner + Point{0, -bite}}),
                         tone(colour, .25));
                blocks += line(segment(corner + Point{sx * bite * 1.4, 0}, corner + Point{0, -bite}),
                               "#20262e", .6);
            }
            // Rain runs from the joints above and leaves dark tongues down the face.
            if (random.chance(.35)) {
                const double x = area.x + random.between(0, area.width * .8), w = random.between(3, 9);
                const double h = area.height * random.between(.6, 1.6);
                wear += fill(
                    polygon(
                        {{x, area.y}, {x + w, area.y}, {x + w * .6, area.y + h}, {x + w * .3, area.y + h}}),
                    linear({{0, "#1e2630", .45}, {1, "#1e2630", 0}}));
            }
            if (random.chance(.15))
                wear += glow(area.point(random.between(.2, .8), .9), {area.width * .3, area.height * .4},
                             moss, .5);
            // Moss cushions in the bed joints.
            if (random.chance(.18))
                for (int i = 0; i < 5; ++i)
                    tufts += oval(area.point(random.between(.1, .9), 1) + Point{0, random.spread(.8)},
                                  {random.between(1.5, 3.5), random.between(1, 1.8)},
                                  mix("#3e5432", "#7e9456", random.between(0, 1)));
            x += width;
        }
        y += height;
    }
    return Node{Node{blocks}.filtered(grain({.frequency = {.06, .1}, .strength = .24, .octaves = 2})),
                Node{wear}.filtered(blur(2.2)), Node{tufts}};
}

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
    // Low overcast, brightest where the cloud thins above the gate; the forest beyond the wall in mist.
    Node forest;
    for (int layer = 0; layer < 2; ++layer) {
        Path crowns(Point{0, 140});
        for (double x = 0; x <= 1300; x += random.between(18, 40))
            crowns.lineTo({x, (layer ? 72 : 58) + random.between(-16, 12) - 20 * sine(x * .3)});
        crowns.lineTo({1300, 140}).close();
        forest += fill(crowns, layer ? Colour("#7e8a90") : Colour("#9aa4aa")).filtered(blur(layer ? 1.5 : 3));
    }
    return {rect(stage, linear({{0, "#9ea8b4"}, {.12, "#c4ccd4"}, {.3, paleSky}})),
            glow({560, 30}, {420, 60}, "#e6eaee", .7), forest};
}

Node backWall() {
    Random random("gate wall");
    const double pillarOut = gateHalf + pillarWidth;
    Node wall{ashlar(random, -wallHalf, -pillarOut, 0, wallHeight, wallZ),
              ashlar(random, pillarOut, wallHalf, 0, wallHeight, wallZ),
              ashlar(random, -pillarOut, pillarOut, gateHeight, wallHeight, wallZ, 30)};
    // The coping: a course of thicker slabs whose broken top shows against the sky.
    for (double x = -wallHalf; x < wallHalf; x += 70) {
        const double sag = random.between(0, 8);
        wall += block(onFront(x, x + 70, wallHeight - 2, wallHeight + 18 - sag, wallZ - 8),
                      tone(slateDark, random.spread(.1)), .6);
    }
    wall += mossAlong(random, -wallHalf, -pillarOut, wallZ);
    wall += mossAlong(random, pillarOut, wallHalf, wallZ);
    // The wall has settled: a crack steps down through the joints left of the gate and one to the right,
    // and where the rain sheets off the coping the stone is stained dark in broad tongues.
    for (const auto& [from, steps] :
         {std::pair{Position{-300, 380, wallZ}, 7}, std::pair{Position{470, 360, wallZ}, 5}}) {
        std::vector<Point> crack{camera(from)};
        Position at = from;
        for (int i = 0; i < steps; ++i) {
            at.y -= 38;
            at.x += random.spread(30);
            crack.push_back(camera(at));
        }
        wall += line(polyline(crack), "#1a2028", 2.2).opacity(.8);
        wall += line(polyline(crack), "#9aa6b2", .8).opacity(.5).at(1, 1);
    }
    for (const double x : {-600.0, -420.0, 300.0, 620.0}) {
        const Point top = camera({x, wallHeight, wallZ}),
                    foot = camera({x + random.spread(20), wallHeight - random.between(120, 220), wallZ});
        wall +=
            fill(polygon({top + Point{-24, 0}, top + Point{24, 0}, foot + Point{8, 0}, foot + Point{-8, 0}}),
                 linear({{0, "#1a222c", .45}, {1, "#1a222c", 0}}))
                .filtered(blur(5));
    }
    // Ferns rooted in the wall's joints.
    for (const Position at : {Position{-520, 250, wallZ}, Position{-330, 120, wallZ},
                              Position{560, 300, wallZ}, Position{680, 90, wallZ}})
        wall += fern(random, 46, "#6f8c60").at(camera(at));
    for (const Position at :
         {Position{-640, 170, wallZ}, Position{-230, 330, wallZ}, Position{250, 200, wallZ},
          Position{430, 110, wallZ}, Position{720, 260, wallZ}})
        wall += fern(random, 26, "#5e7c52").at(camera(at));
    return wall;
}

Node gateFrame() {
    Random random("gate frame");
    const double s = camera.focalLength / wallZ;
    Node frame;
    // The reveal: the opening's sides and soffit, in the wall's thickness.
    const Position deep{0, 0, wallZ + wallDepth};
    frame += fill(polygon({camera({-gateHalf, 0, wallZ}), camera({-gateHalf, 0, deep.z}),
                           camera({-gateHalf, gateHeight, deep.z}), camera({-gateHalf, gateHeight, wallZ})}),
                  linear({{0, "#586270"}, {1, "#3a424e"}}, rightwards));
    frame += fill(polygon({camera({gateHalf, 0, wallZ}), camera({gateHalf, 0, deep.z}),
                           camera({gateHalf, gateHeight, deep.z}), camera({gateHalf, gateHeight, wallZ})}),
                  linear({{0, "#2e3640"}, {1, "#454e5a"}}, rightwards));
    frame += fill(polygon({camera({-gateHalf, gateHeight, wallZ}), camera({-gateHalf, gateHeight, deep.z}),
                           camera({gateHalf, gateHeight, deep.z}), camera({gateHalf, gateHeight, wallZ})}),
                  "#2a313a");
    // The threshold: one long worn slab.
    frame += fill(polygon({camera({-gateHalf, 0, wallZ - 6}), camera({-gateHalf, 0, deep.z}),
                           camera({gateHalf, 0, deep.z}), camera({gateHalf, 0, wallZ - 6})}),
                  linear({{0, "#55606c"}, {1, "#8a96a2"}}));
    // The pillars stand proud of the wall, each with a capital of rays.
    for (double side : {-1.0, 1.0}) {
        const double inner = side * gateHalf, outer = side * (gateHalf + pillarWidth);
        const double left = std::min(inner, outer), right = std::max(inner, outer);
        const double front = wallZ - 24;
        frame += camera.recedingFaces({left, right, 0, pillarHeight, front, wallZ}, slateDark);
        // Dressed blocks of uneven height, each of its own shade, weathered at the arrises.
        Node courses;
        for (double y = 0; y < pillarHeight;) {
            const double height = std::min(pillarHeight - y, random.between(34, 56));
            const Rect stone = onFront(left, right, y, y + height, front);
            courses += block(stone, tone(slate, .05 + random.spread(.1)), .8);
            courses += rect({stone.x, stone.y, stone.width, 1.5}, paleSky).opacity(.35);
            courses += rect({stone.x, stone.bottom() - 3, stone.width, 3}, "#1e242c").opacity(.35);
            if (random.chance(.5))
                courses += glow(stone.point(random.between(.2, .8), random.between(.3, .8)),
                                {stone.width * .3, stone.height * .3}, "#2a3038", .3);
            if (random.chance(.4))
                courses += dot(stone.point(side < 0 ? .02 : .98, random.between(.1, .9)), 1.6, "#2a3038");
            y += height;
        }
        frame += Node{courses}.filtered(grain({.frequency = {.05, .12}, .strength = .25, .octaves = 2}));
        const Rect cap = onFront(left - 8, right + 8, pillarHeight, pillarHeight + 26, front - 6);
        frame += block(cap, tone(slate, -.1), .8);
        frame += sunburst(5 * s, 22 * s, 9, slate, 180, 360).at(cap.point(.5, 1));
        // Rain runs down from the cap.
        frame += rect(onFront(left + 6, left + 16, 180, pillarHeight, front - .5),
                      linear({{0, "#1e2630", .6}, {1, "#1e2630", 0}}));
        frame += mossAlong(random, left, right, front);
    }
    // The lintel over the opening, its face cut with a band of short rays.
    const Rect lintel = onFront(-gateHalf, gateHalf, gateHeight, gateHeight + 40, wallZ - 4);
    frame += block(lintel, tone(slate, .08), .8);
    for (double share : {.25, .7})
        frame += line(segment(lintel.point(0, share), lintel.point(1, share)), "#3a424c", 1.4);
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
    Node bark{fill(trunk, linear({{0, "#6e6c66"}, {.35, "#4a4844"}, {1, "#22211e"}}, {1, -.3}))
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
    bark += line(polyline(left), "#c4c8c0", 3).opacity(.55).filtered(blur(1));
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

Node flagstones() {
    Random random("gate flags");
    const Plane ground = camera.level(0);
    Node flags, joints, sheen, mossy;
    int row = 0;
    for (double z = 280; z < wallZ; ++row) {
        const double depth = random.between(52, 72);
        double x = -900 + (row % 2) * 40 + random.spread(20);
        while (x < 900) {
            const double width = random.between(70, 140);
            const Rect slab{x + 2, z + 2, width - 4, depth - 4};
            const Colour colour = tone(mix("#4c5662", "#687280", random.between(0, 1)), random.spread(.1));
            const auto worn = [&](Point corner) {
                return corner + Point{random.spread(3), random.spread(3)};
            };
            const Path outline =
                ground(polygon({worn(slab.point(0, 0)), worn(slab.point(.5, 0)), worn(slab.point(1, 0)),
                                worn(slab.point(1, 1)), worn(slab.point(.5, 1)), worn(slab.point(0, 1))}));
            flags += shape(outline, face(colour), .3);
            // Wet stone holds the pale sky in a soft sheen, stronger towards the wall.
            if (random.chance(.6))
                sheen +=
                    fill(
                        ground(Path(Rect{slab.x + width * .15, slab.y + depth * .1, width * .6, depth * .6})),
                        paleSky)
                        .opacity(random.between(.08, .22) * (.6 + z / wallZ));
            if (random.chance(.1)) {
                const Point a = slab.point(random.between(.1, .9), 0),
                            b = slab.point(random.between(.1, .9), 1);
                joints +=
                    line(ground(polyline({a, between(a, b) + Point{random.spread(10), 0}, b})), "#1e242c", 1);
            }
            joints += line(outline, "#1e242c", 1.1);
            // Moss and grass in the joints.
            if (random.chance(.35))
                mossy += line(ground(segment(slab.point(0, 1), slab.point(random.between(.3, 1), 1))),
                              mix(moss, "#7a9a58", random.between(0, 1)), random.between(1.5, 3) * (900 / z));
            x += width;
        }
        z += depth;
    }
    return {rect({0, 290, 1280, 430}, "#2e343c"),
            Node{flags}.filtered(grain({.frequency = {.05, .09}, .strength = .34, .octaves = 2})),
            Node{sheen}.filtered(blur(5)), Node{joints}.opacity(.85), Node{mossy}.opacity(.8),
            // The gate's pale leaves shine in the wet flags below them.
            fill(ground(Path(Rect{-gateHalf + 10, 560, 2 * gateHalf - 20, wallZ - 560})),
                 linear({{0, "#aab4c0", 0}, {1, "#aab4c0", .3}}))
                .filtered(blur(6))};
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
            sideStones +=
                block({z, -y - 45, 70, 45},
                      tone("#4c5458", Random("side " + std::to_string(int(y + z))).spread(.12)), .5);
    house += projected(Node{sideStones}, {armouryFront, -armouryHeight, wallZ - armouryFront, armouryHeight},
                       side, 6);
    house += fill(side(Path(Rect{armouryFront, -armouryHeight, wallZ - armouryFront, armouryHeight})),
                  linear({{0, "#1a1e24", .2}, {1, "#1a1e24", .55}}, rightwards));
    // Dressed corner stones, paler, bind the house's edges.
    for (double y = 0; y < armouryHeight; y += 45)
        for (double x : {armouryLeft, armouryRight - 34})
            house += block(onFront(x, x + 34 + (int(y / 45) % 2) * 16 * (x == armouryLeft ? 1 : -1), y,
                                   y + 45, armouryFront - 1),
                           tone("#70787a", random.spread(.05)), .5);
    // The door's jambs and its deep recess.
    house += rect(onFront(doorLeft, doorRight, 0, doorHeight, armouryFront + 10), "#14181e");
    for (double x : {doorLeft - 14, doorRight})
        house += block(onFront(x, x + 14, 0, doorHeight, armouryFront - 2), tone(slate, .1), .7);
    // The lintel with its fan of rays over the door.
    const Rect lintel = onFront(doorLeft - 24, doorRight + 24, doorHeight, doorHeight + 40, armouryFront - 4);
    house += block(lintel, tone(slate, .12), .8);
    house += sunburst(9 * s, 36 * s, 11, slate, 180, 360).at(lintel.point(.5, .96));
    // A flat roof of great slabs overhanging the front, grass and moss along its edge.
    house += camera.recedingFaces({armouryLeft - 12, armouryRight + 12, armouryHeight, armouryHeight + 22,
                                   armouryFront - 14, armouryFront},
                                  "#2c333c");
    house += camera.recedingFaces(
        {armouryLeft - 12, armouryLeft, armouryHeight, armouryHeight + 22, armouryFront, wallZ}, "#2c333c");
    for (double x = armouryLeft - 12; x < armouryRight + 12; x += 60)
        house += block(onFront(x, std::min(x + 60, armouryRight + 12), armouryHeight, armouryHeight + 22,
                               armouryFront - 14),
                       tone(slateDark, .1 + random.spread(.08)), .8);
    for (int i = 0; i < 120; ++i) {
        const Point foot = camera(
            {random.between(armouryLeft - 10, armouryRight + 10), armouryHeight + 22, armouryFront - 14});
        house += line(segment(foot, foot + Point{random.spread(4), -random.between(4, 14)}),
                      mix("#4f6a3c", "#8aa070", random.between(0, 1)), 1.2);
    }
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
    // Wet leaves fallen from the tree on the flagstones.
    const Plane ground = camera.level(0);
    for (int i = 0; i < 60; ++i) {
        const Point at = ground(Point{random.between(-500, 200), random.between(320, 700)});
        near +=
            fill(Path("M0 0 C3 -2 7 -2 10 0 C7 2 3 2 0 0Z"), mix(leafDark, "#8a8a5a", random.between(0, 1)))
                .scaled(at.y / 300)
                .rotated(random.between(0, 180))
                .at(at);
    }
    near += fern(random, 150, "#5a7650").at(1170, 730);
    // Ferns and long grass hide the leaning tree's foot.
    near += fern(random, 90, "#587250").at(camera({-545, 0, 700}));
    near += fern(random, 70, "#4e6a48").at(camera({-600, 0, 680}));
    near += fern(random, 120, "#4e6a48").at(-10, 740);
    return near;
}

} // namespace level3::art::gate
