// The lantern's glazing, the copper roof, the riveted floor plates with their cast rings, the iron wall over
// the stair, and what the keeper left lying about.
#include "art/level2/lamp_room/lamp_room.h"

#include <algorithm>

namespace level2::art::lamp_room {
namespace {

Point onGlass(double x, double height) {
    return camera({x, height, glassZ});
}

Point onLeft(double z, double height) {
    return camera({-sideX, height, z});
}

/// Iron mullions and the copper glazing bars between the panes, with the odd cracked or greened pane.
Node frames() {
    Node bars, panes;
    Random random("lamp room panes");
    for (double x = -sideX; x <= sideX + 1; x += mullionStep) {
        bars += bar(onGlass(x, sillHeight), onGlass(x, roomHeight), 9, "#1e2029");
        bars += line(segment(onGlass(x + 3, sillHeight), onGlass(x + 3, roomHeight)), copper, 1.4);
    }
    for (double z = 160; z < glassZ; z += mullionStep) {
        const Point low = onLeft(z, sillHeight), high = onLeft(z, roomHeight);
        // Against the moon these stand dark, only their copper edge lit.
        bars += bar(low, high, 16 * 640 / z, "#0c0d12");
        bars += line(segment(low + Point{4, 0}, high + Point{4, 0}), copper, 1.2);
    }
    for (double y : {sillHeight, 230.0, roomHeight}) {
        bars += line(segment(onGlass(-sideX, y), onGlass(sideX, y)), "#2a2c38", 7);
        bars += line(segment(onLeft(glassZ, y), onLeft(100, y)), "#101218", 14);
        bars += line(segment(onLeft(glassZ, y - 6), onLeft(100, y - 6)), copper, 1).opacity(.6);
    }
    for (int i = 0; i < 5; ++i) {
        const double x = -sideX + mullionStep * random.whole(0, 7);
        const double y = random.chance(.5) ? sillHeight : 230;
        const Point a = onGlass(x, y), b = onGlass(x + mullionStep, y + 150);
        panes += rect({a.x, b.y, b.x - a.x, a.y - b.y}, glassGreen).opacity(.2);
    }
    // The putty along each pane's top edge catches the moon.
    for (double x = -sideX; x < sideX; x += mullionStep)
        for (double y : {230.0, roomHeight})
            panes += line(segment(onGlass(x + 5, y - 4), onGlass(x + mullionStep - 5, y - 4)), "#c8d8f8", .9)
                         .opacity(.45);
    // Grime and salt crusted at the foot of every pane.
    for (double x = -sideX; x < sideX; x += mullionStep) {
        const Point a = onGlass(x, sillHeight + 60), b = onGlass(x + mullionStep, sillHeight);
        panes += rect({a.x, a.y, b.x - a.x, b.y - a.y}, linear({{0, "#8a9a90", 0}, {1, "#8a9a90", .35}}));
    }
    const Point crack = onGlass(-110, 180);
    panes += line(polyline({crack, crack + Point{14, -20}, crack + Point{9, -44}, crack + Point{26, -60}}),
                  "#c8e0f0", .8);
    panes += line(polyline({crack, crack + Point{-18, 8}, crack + Point{-26, 30}}), "#c8e0f0", .7);
    return Node{panes, bars};
}

/// The iron upstand under the glass, plated and riveted, streaked with rust from the glazing bars.
Node sill() {
    Random random("lamp room sill");
    Node plates;
    const Point a = onGlass(-sideX, sillHeight), b = onGlass(sideX, 0);
    plates += rect({a.x, a.y, b.x - a.x, b.y - a.y}, face(plateIron));
    plates +=
        fill(polygon({onLeft(glassZ, sillHeight), onLeft(glassZ, 0), onLeft(60, 0), onLeft(60, sillHeight)}),
             linear({{0, "#3a404c"}, {1, plateIron}}, rightwards));
    for (double x = -sideX; x < sideX; x += mullionStep) {
        plates += line(segment(onGlass(x, 0), onGlass(x, sillHeight)), "#2a2e38", 1.2);
        for (double y : {10.0, 70.0})
            plates += dot(onGlass(x + 8, y), 1.4, ball("#6a707c"));
        plates += fill(polygon({onGlass(x + 2, sillHeight), onGlass(x + 6, sillHeight),
                                onGlass(x + 4 + random.spread(3), sillHeight - random.between(30, 70))}),
                       "#7a4a2a")
                      .opacity(.6);
    }
    for (double z = 100; z < glassZ; z += mullionStep)
        plates += line(segment(onLeft(z, 0), onLeft(z, sillHeight)), "#2a2e38", 1.5);
    return Node{plates}.filtered(grain({.frequency = {.08, .05}, .strength = .3, .octaves = 2}));
}

} // namespace

/// The iron post where the glazing meets the wall, riveted up its face.
Node cornerPost() {
    const Point foot = onGlass(sideX - 6, 0), top = onGlass(sideX - 6, roomHeight);
    Node post{bar(foot, top, 18, "#3a4250")};
    for (double y = 16; y < roomHeight; y += 24)
        post += dot(onGlass(sideX - 10, y), 1.3, ball("#8a94a4"));
    return post;
}

Node glazing() {
    return {frames(), sill(), cornerPost()};
}

/// The copper roof of the lantern, seen from below: panels between riveted ribs that meet over the beam,
/// greened where the rain has got in, blackened over the lamp's chimney.
Node ceiling() {
    const Point a = onGlass(-sideX, roomHeight), b = onGlass(sideX, roomHeight);
    const Path roof =
        polygon({{-10, -10}, {1290, -10}, camera({sideX, roomHeight, 200}), b, a, onLeft(90, roomHeight)});
    const Point crown = camera({-20, 520, 430});
    std::vector<Point> feet;
    for (double z = 160; z < glassZ; z += mullionStep)
        feet.push_back(onLeft(z, roomHeight));
    for (double x : steps(-sideX, sideX, sideX / 4))
        feet.push_back(onGlass(x, roomHeight));
    for (double z = glassZ - 130; z > 200; z -= 130)
        feet.push_back(camera({sideX, roomHeight, z}));
    Random random("lamp room roof");
    Node panels, patina, ribs;
    for (std::size_t i = 0; i + 1 < feet.size(); ++i) {
        const Point left = feet[i], right = feet[i + 1];
        const Colour sheet = tone("#b06a3a", random.spread(.2));
        panels += fill(polygon({left, right, between(right, crown, .92), between(left, crown, .92)}),
                       linear({{0, sheet}, {.5, tone(sheet, -.25)}, {1, "#3a1e14"}}, crown - left));
        // Verdigris blooms where the rain sits at the eaves, and runs up the laps from them.
        for (int run = 0; run < 2; ++run) {
            const Point foot = between(left, right, random.between(.15, .85));
            const double reach = random.between(.05, .3);
            patina += fill(polygon({foot + Point{-14, 0}, foot + Point{14, 0}, between(foot, crown, reach)}),
                           "#4ab894")
                          .opacity(random.between(.4, .75));
        }
        // Hammer marks and old solder, catching a little light.
        for (int mark = 0; mark < 3; ++mark)
            panels +=
                dot(between(between(left, right, random.between(.2, .8)), crown, random.between(.05, .5)),
                    random.between(2, 5), "#d88a5a")
                    .opacity(.25);
        ribs += bar(left, between(left, crown, .92), 8, "#4a2a1c");
        ribs += line(segment(left + Point{-2, 0}, between(left, crown, .9) + Point{-2, 0}), "#e09a6a", .8)
                    .opacity(.5);
        for (double share = .06; share < .8; share += .08)
            ribs += dot(between(left, crown, share) + Point{4, 0}, 1.3, ball("#e0a070"));
    }
    // The eaves: a copper gutter ring round the top of the glass.
    const Node eaves{
        line(polyline({onLeft(90, roomHeight), a, b, camera({sideX, roomHeight, 200})}), "#3a2014", 16),
        line(polyline({onLeft(90, roomHeight - 4), onGlass(-sideX, roomHeight - 4),
                       onGlass(sideX, roomHeight - 4), camera({sideX, roomHeight - 4, 200})}),
             "#c8804a", 3)};
    // Two iron tie rods cross under the roof, meeting in a cast boss ringed like the lens.
    constexpr double tie = roomHeight - 5;
    Node rods;
    for (double side : {-1.0, 1.0}) {
        const Point from = camera({side * sideX, tie, glassZ}), to = camera({-side * sideX, tie, 400});
        rods += bar(from, to, 7, "#3a3e48");
        rods += line(segment(from + Point{0, 2}, to + Point{0, 2}), "#9aa8c8", .8).opacity(.5);
    }
    const Plane under = camera.level(tie);
    const Point boss{0, 560};
    rods += fill(under(ring(boss, {22})), face("#4a4e58"));
    for (double r : {8.0, 14.0, 20.0})
        rods += line(under(ring(boss, {r})), "#b8c4e0", 1).opacity(.6);
    const Node soot =
        glow(camera({pedestalFoot.x, roomHeight + 30, pedestalFoot.z}), {150, 60}, "#140a08", .8);
    return Node{Node{panels, patina.filtered(blur(4)), soot, ribs}.clipped(roof).filtered(
                    grain({.frequency = {.06, .08}, .strength = .2, .octaves = 2})),
                eaves, rods};
}

namespace {

/// Cast iron plates, riveted at the corners, some sunk or lifted a little, rusted along their joints.
Node plates(const Plane& ground, Random& random) {
    Node plates, rivets, rust;
    constexpr double size = 96;
    for (double z = 200; z < glassZ; z += size)
        for (double x = -sideX; x < sideX; x += size) {
            const Colour colour = tone(plateIron, random.spread(.1));
            plates += fill(ground(Path(Rect{x + 1, z + 1, size - 2, size - 2})), face(colour));
            plates += line(ground(segment({x + 1, z + size - 1}, {x + size - 1, z + size - 1})),
                           tone(colour, .35), 1.2);
            for (Point corner : {Point{x + 7, z + 7}, Point{x + size - 7, z + 7}, Point{x + 7, z + size - 7},
                                 Point{x + size - 7, z + size - 7}}) {
                const Point at = camera({corner.x, 0, corner.y});
                rivets += Node{dot(at + Point{.6, .6}, 1.9, "#141620"), dot(at, 1.6, ball("#8a909c"))};
            }
            for (int i = 0; i < 2; ++i) {
                const Point at{x + (random.chance(.5) ? 0 : size), z + random.between(0, size)};
                rust += fill(ground(ring(at, {random.between(6, 22), random.between(4, 12)})), "#7a3a1c")
                            .opacity(random.between(.4, .8));
            }
        }
    return {Node{plates, rust.filtered(blur(2.5))}.stroked("#14161e", .9), rivets};
}

/// The lens's rings cast into every plate, raised: shadowed on the far side, lit on the side towards the
/// moon, and here and there eaten by rust.
Node castRings(const Plane& ground, Random& random) {
    constexpr double size = 96;
    Node rings, eaten;
    for (double z = 200; z < glassZ; z += size)
        for (double x = -sideX; x < sideX; x += size) {
            const Point middle{x + size / 2, z + size / 2};
            for (double r : {12.0, 24.0, 36.0}) {
                rings += line(ground(ring(middle + Point{1, 1}, {r})), "#12141c", 1.6).opacity(.5);
                rings += line(ground(ring(middle, {r})), "#8a92a4", .8).opacity(.4);
            }
            if (random.chance(.55))
                eaten += fill(ground(ring(middle + polar({random.between(10, 36)}, random.between(0, 360)),
                                          {random.between(8, 20)})),
                              "#5a3020");
        }
    return {rings, eaten.filtered(blur(2.5)).opacity(.7)};
}

/// Worn bright where the keeper walked round the beam and to the stair.
Node wear(const Plane& ground) {
    return Node{
        fill(ground(ring({pedestalFoot.x, pedestalFoot.z}, {150, 120})), "#a8b0c0").opacity(.18),
        fill(ground(Path("M40 330 C90 360 140 380 175 360 C160 400 80 420 0 380Z")), "#a8b0c0").opacity(.14)}
        .filtered(blur(10));
}

/// Black oil soaked into the plates where the lamp was filled and the shaft greased, a sheen of moon on each.
Node oilStains(const Plane& ground, Random& random) {
    constexpr Point spills[] = {{10, 462}, {-150, 440}, {190, 470}, {-40, 560}, {250, 600}, {-260, 560}};
    Node stains, sheen;
    for (Point spill : spills) {
        const Radii size{random.between(14, 34), random.between(8, 18)};
        stains += fill(ground(ring(spill, size)), "#0c0e14").opacity(random.between(.45, .7));
        stains += fill(ground(ring(spill + Point{size.x * .9, random.spread(6)}, {size.x * .3, size.y * .3})),
                       "#0c0e14")
                      .opacity(.5);
        sheen += line(ground(Path(spill + Point{-size.x * .6, -size.y * .4})
                                 .curveTo(spill + Point{-size.x * .2, -size.y * .8},
                                          spill + Point{size.x * .3, -size.y * .7},
                                          spill + Point{size.x * .6, -size.y * .3})),
                      "#a8b8e0", 1.2)
                     .opacity(.55);
    }
    return {stains.filtered(blur(1.8)), sheen.filtered(blur(.6))};
}

} // namespace

Node floorPlates() {
    const Plane ground = camera.level(0);
    Random random("lamp room plates");
    return {Node{plates(ground, random)}.filtered(
                grain({.frequency = {.05, .08}, .strength = .35, .octaves = 3})),
            castRings(ground, random), wear(ground), oilStains(ground, random)};
}

namespace {

/// Where the paint has flaked off the wall sheets: rust beneath, a pale lip round each flake.
Node flakes(const Plane& wall, Random& random) {
    Node flakes;
    // Paint lets go first along the sheets' seams, where the water gets behind it.
    for (int i = 0; i < 18; ++i) {
        const double seam = 60 + 130 * random.whole(3, 5);
        const Point at{seam + random.spread(12), -random.between(20, 360)};
        std::vector<Point> corners;
        for (double t = 0; t < 360; t += 60)
            corners.push_back(at + polar({random.between(3, 9), random.between(2, 6)}, t));
        const Path flake = wall(ragged(random, corners));
        flakes += Node{line(flake, "#b8c8b8", .8).opacity(.5), fill(flake, "#8a5434").opacity(.75)};
    }
    return flakes;
}

} // namespace

/// The right-hand wall: riveted iron sheets, their paint flaking, run with rust from every rivet, a bolted
/// rib across them.
Node ironWall() {
    const Plane wall = camera.side(sideX);
    Random random("lamp room wall");
    Node sheets, rivets, runs;
    for (double z = 60; z < glassZ; z += 130) {
        sheets += fill(wall(Path(Rect{z, -roomHeight, 130, roomHeight})),
                       linear({{0, tone("#4a5a6a", random.spread(.08))}, {1, "#343e4c"}}))
                      .stroked("#1a1c24", 1.2);
        for (double y = 20; y < roomHeight; y += 34) {
            const Point at = camera({sideX, y, z + 6});
            rivets += dot(at, 1.8 * 640 / (z + 200), ball("#8a9a96"));
            if (random.chance(.35))
                runs += fill(wall(polygon({{z + 4, -y},
                                           {z + 8, -y},
                                           {z + 6 + random.spread(2), -y + random.between(20, 70)}})),
                             "#7a3a1c")
                            .opacity(.55);
        }
    }
    const Node rib{
        bar(camera({sideX - 4, 300, 430}), camera({sideX - 4, 300, glassZ}), 10, "#4a5a5a"),
        line(segment(camera({sideX - 8, 304, 430}), camera({sideX - 8, 304, glassZ})), "#a8b8b0", 1)
            .opacity(.5)};
    // The angle iron where the wall meets the plates, riveted along its top.
    Node angle{bar(camera({sideX - 3, 6, 430}), camera({sideX - 3, 6, glassZ}), 9, "#3a4250")};
    for (double z = 440; z < glassZ; z += 24)
        angle += dot(camera({sideX - 5, 10, z}), 1.2, ball("#8a94a4"));
    rivets += angle;
    return Node{Node{sheets, flakes(wall, random), runs.filtered(blur(.8)), rivets}.filtered(
                    grain({.frequency = {.1, .03}, .strength = .34, .octaves = 2})),
                rib};
}

/// The head of the iron stair from the workshop, in the near right corner, lit from below by the workshop's
/// bench lamp.
Node stairWell() {
    constexpr double left = 90, right = 260, near = 290, far = 380;
    const Path hole = camera.level(0)(Path(Rect{left, near, right - left, far - near}));
    Node steps;
    for (int i = 1; i <= 6; ++i) {
        const double y = -20.0 * i, z = far - 22.0 * i;
        steps += fill(polygon({camera({left, y, z}), camera({right, y, z}), camera({right, y, z - 22}),
                               camera({left, y, z - 22})}),
                      face(tone("#5a5048", -.08 * i)));
        steps += fill(polygon({camera({left, y, z}), camera({right, y, z}), camera({right, y + 20, z}),
                               camera({left, y + 20, z})}),
                      "#2a2420");
        steps += line(segment(camera({left, y, z}), camera({right, y, z})), "#e8b070", 1.4);
    }
    // The stair's far side: the shaft's riveted lining, going down into the warm light.
    const Node lining = fill(camera.front(far)(Path(Rect{left, 0, right - left, 140})),
                             linear({{0, "#3a3430"}, {1, "#8a5a30"}}));
    Node rail;
    for (double z : {near + 10, (near + far) / 2, far})
        rail += bar(camera({left, 0, z}), camera({left, 95, z}), 9, "#4a5468");
    rail += bar(camera({left, 95, near - 10}), camera({left, 95, far}), 11, copper);
    rail += bar(camera({left, 95, far}), camera({right, 95, far}), 9, copper);
    rail += bar(camera({right, 0, far}), camera({right, 95, far}), 8, "#4a5468");
    rail += bar(camera({left, 48, near}), camera({left, 48, far}), 5, "#4a5468");
    // The stair's own rail, going down into the shaft towards the workshop.
    constexpr double landing = far - 48;
    rail += bar(camera({right - 12, 95, far}), camera({right - 12, 0, landing}), 7, copper);
    const Node sunkRail =
        bar(camera({right - 12, 0, landing}), camera({right - 12, -80, landing - 40}), 7, copper);
    const Node lip = line(hole, "#9aa2b0", 3);
    return Node{fill(hole, "#1a1410"), Node{lining, steps, sunkRail}.clipped(hole), lip, rail};
}

Node clutter() {
    Random random("lamp room clutter");
    const Plane ground = camera.level(0);
    Node rope;
    for (int i = 0; i < 6; ++i)
        rope +=
            line(ground(ring({-300 + random.spread(3), 420 + random.spread(3)}, {30 - i * 2.5, 22 - i * 2.})),
                 tube("#a08a5a"), 4);
    rope += line(camera.level(0)(Path("M-270 420 C-230 400 -200 430 -180 410")), "#a08a5a", 4);
    Node shards;
    for (int i = 0; i < 14; ++i) {
        const Point at = camera({-110 + random.spread(50), 0, glassZ - 20 - random.between(0, 50)});
        shards += fill(polygon({at, at + Point{random.between(3, 8), random.spread(2)},
                                at + Point{random.between(0, 4), -random.between(1, 3)}}),
                       "#a8d0d0");
    }
    const Node bucket{contactShadow({20, 5}), fill(Path("M-16 0 L-19 -30 H19 L16 0Z"), tube("#5a6270")),
                      ovalLine({0, -30}, {19, 4}, "#8a94a4", 1.5),
                      line(Path("M-19 -30 C-14 -52 14 -52 19 -30"), "#2a2e38", 1.2)};
    // Feathers and droppings where the pigeons got in through the cracked pane.
    Node feathers;
    for (int i = 0; i < 7; ++i) {
        const Point at = camera({-60 + random.spread(90), 0, glassZ - 10 - random.between(0, 60)});
        feathers +=
            fill(Path("M0 0 C2 -2 6 -2 9 0 C6 1 2 1 0 0Z"), "#d8dce8").rotated(random.spread(40)).at(at);
        feathers += dot(camera({random.spread(120), 0, glassZ - random.between(0, 40)}), 1.1, "#e8ece8");
    }
    // Rain that came in at the left glazing has pooled on the plates and holds the moon.
    const Node puddle{
        fill(ground(ring({-340, 672}, {46, 20})), linear({{0, "#d8e4f8"}, {1, "#7a8ab0"}}, rightwards)),
        fill(ground(Path(Rect{-372, 655, 8, 34})), "#2a3040").opacity(.7),
        fill(ground(Path(Rect{-332, 655, 6, 34})), "#2a3040").opacity(.6)};
    // A broom against the sill, worn to a stub.
    const Point broomFoot = camera({300, 0, glassZ - 12}), broomTop = camera({330, 120, glassZ - 6});
    const Node broom{bar(broomFoot + Point{0, -8}, broomTop, 2.6, "#8a6a44"),
                     fill(Path("M-7 0 L-5 -10 H5 L7 0Z"), linear({{0, "#b89a5a"}, {1, "#6a5230"}}))
                         .rotated(8)
                         .at(broomFoot)};
    return Node{puddle.clipped(ground(ring({-340, 672}, {46, 20}))).filtered(blur(.8)),
                rope,
                shards,
                feathers,
                broom,
                bucket.at(camera.at({-250, 0, 610}))};
}

Node nearClutter() {
    Random random("lamp room papers");
    const Plane ground = camera.level(0);
    Node papers;
    for (int i = 0; i < 3; ++i) {
        const Point at{random.between(-20, 90), random.between(270, 300)};
        const double turn = random.spread(30);
        std::vector<Point> sheet;
        for (Point corner : {Point{-14, -10}, Point{14, -10}, Point{14, 10}, Point{-14, 10}})
            sheet.push_back(at + Point{corner.x * cosine(turn) - corner.y * sine(turn),
                                       corner.x * sine(turn) + corner.y * cosine(turn)});
        papers += fill(ground(polygon(sheet)), face("#e8d8a8")).stroked("#8a8270", .5);
        for (double row = -6; row <= 6; row += 3) {
            const Point a =
                at + Point{-10 * cosine(turn) - row * sine(turn), -10 * sine(turn) + row * cosine(turn)};
            const Point b =
                at + Point{10 * cosine(turn) - row * sine(turn), 10 * sine(turn) + row * cosine(turn)};
            papers += line(ground(segment(a, b)), "#6a6050", .4).opacity(.6);
        }
    }
    // Spare lamps in a wire basket by the pedestal.
    Node basket{contactShadow({24, 6}), fill(Path("M-22 0 L-25 -26 H25 L22 0Z"), "#2a2e38").opacity(.6)};
    // Clear glass: the basket's wires show through, a filament inside, a spark of moon on the shoulder.
    for (double x : {-14.0, 0.0, 14.0})
        basket +=
            Node{dot({x, -30}, 7, radial({{0, "#e8f4ff", .15}, {.75, "#a8c8d8", .25}, {1, "#d8ecff", .8}})),
                 ovalLine({x, -30}, {7}, "#3a4a58", .5),
                 line(Path(Point{x - 2, -25}).lineTo({x - 1, -31}).lineTo({x + 1, -31}).lineTo({x + 2, -25}),
                      "#5a4a3a", .5),
                 dot({x - 3, -33}, 1.4, "#ffffff"), rect(Rect{x - 3, -24, 6, 5}, metal(brass))};
    for (double x = -22; x <= 22; x += 6)
        basket += line(segment({x, 0}, {x * 1.12, -26}), "#8a94a4", .8);
    basket += line(Path("M-25 -14 H25"), "#8a94a4", .8);
    return Node{papers, basket.at(camera.at({40, 0, 360}))};
}

Node wallFittings() {
    const Plane wall = camera.side(sideX);
    const Point gauge = camera({sideX - 4, 200, 470});
    Node fittings{bar(camera({sideX - 3, 0, 420}), camera({sideX - 3, roomHeight, 420}), 7, "#3a4050"),
                  bar(camera({sideX - 3, 230, 420}), camera({sideX - 3, 230, 700}), 6, "#3a4050")};
    fittings +=
        Node{dot({0, 0}, 18, metal(brass)), dot({0, 0}, 14, "#d8d8c8"), ovalLine({0, 0}, {14}, "#3a3020", .8),
             line(segment({0, 0}, {8, -8}), ink, 1.4), dot({0, 0}, 2, ink)}
            .scaled(.55, 1)
            .at(gauge);
    fittings += fill(wall(Path(Rect{380, -150, 26, 40})), face("#3a4050")).stroked(ink, .6);
    // The keeper's oilskin, still on its peg by the stair.
    const Path coat =
        wall(Path("M662 -230 C650 -228 640 -214 636 -190 L626 -96 C640 -90 676 -90 690 -96 L684 -190 "
                  "C680 -214 672 -228 662 -230Z"));
    fittings +=
        fill(coat, linear({{0, "#5a6a3a"}, {.6, "#3e4a2a"}, {1, "#2a3220"}}, rightwards)).stroked(ink, .7);
    // Its folds: dark creases with the moon's sheen on the oiled cloth beside them.
    for (const char* crease : {"M650 -200 C654 -160 652 -120 646 -96", "M672 -200 C668 -160 672 -130 678 -98",
                               "M661 -214 C662 -170 660 -130 662 -94"})
        fittings += line(wall(Path(crease)), "#1e2418", 1.6);
    for (const char* sheen :
         {"M646 -196 C650 -160 648 -124 642 -98", "M668 -204 C664 -160 668 -132 673 -100"})
        fittings += line(wall(Path(sheen)), "#b8c8a0", .9).opacity(.45);
    // The collar, turned up, and his sou'wester hung over the peg.
    fittings +=
        fill(wall(Path("M650 -226 C656 -236 668 -236 674 -226 L670 -214 C664 -220 658 -220 652 -214Z")),
             face("#4a5a30"));
    fittings +=
        fill(wall(Path("M646 -236 C648 -250 676 -250 678 -236 C690 -232 690 -226 678 -228 C668 -232 656 "
                       "-232 646 -228 C634 -226 634 -232 646 -236Z")),
             linear({{0, "#c8a040"}, {1, "#7a6020"}}))
            .stroked(ink, .6);
    fittings += dot(camera({sideX - 2, 232, 662}), 3, ball(copper));
    fittings += bar(camera({sideX - 6, 130, 393}), camera({sideX - 14, 142, 393}), 4, copper);
    return fittings;
}

} // namespace level2::art::lamp_room
