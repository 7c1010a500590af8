// The lantern's glazing and the night valley below it, the copper roof, the riveted floor plates with their
// cast rings, and the iron wall over the stair.
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {
namespace {

constexpr double horizonY = 300;

Point onGlass(double x, double height) {
    return camera({x, height, glassZ});
}

Point onLeft(double z, double height) {
    return camera({-sideX, height, z});
}

/// Far hills against the moonlit sky, layered paler with distance.
Node hills(Random& random, double base, double reach, Colour colour) {
    std::vector<Point> ridge{{-10, horizonY + 20}};
    for (double x = -10; x <= 1290; x += 40)
        ridge.push_back({x, base - random.between(0, reach)});
    ridge.push_back({1290, horizonY + 20});
    return fill(polygon(ridge), colour);
}

/// The dry river bed winding away below the dam, its cracked clay catching the moon.
Node riverBed() {
    const Path bed(
        "M380 420 C460 380 560 360 620 340 C700 318 820 312 900 304 L930 305 C850 314 720 326 660 344 "
        "C590 366 520 392 470 430Z");
    Random random("lamp room clay");
    Node cracks;
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(440, 880), random.between(306, 410)};
        cracks += line(segment(at, at + Point{random.spread(10), random.spread(3)}), "#8a98b8", .6);
    }
    return Node{fill(bed, linear({{0, "#323c58"}, {1, "#222a40"}}, {-1, 1})), cracks.clipped(bed),
                // A boat on its side in the dry bed.
                fill(Path("M548 372 q10 6 26 0 l-4 -5 q-8 3 -18 0z"), "#2c2a30")};
}

/// The sluice house far down the valley, where the beam must point.
Node sluiceHouse() {
    const Point at = camera({860, 60, 2600});
    return Node{fill(Path("M-12 0 V-14 L0 -22 L12 -14 V0Z"), "#283044"),
                fill(Path("M-4 0 V-7 H4 V0Z"), "#141a28")}
        .at(at);
}

Node sky() {
    Random random("lamp room stars");
    return {rect(stage, linear({{0, "#060a1c"}, {.55, "#17265a"}, {1, "#3a4c80"}})),
            motes(random, {0, 0, 1280, 280}, {.count = 160, .colour = "#dce6ff", .radius = .9}),
            glow({300, 120}, {170, 140}, "#8aa0e0", .55),
            dot({300, 120}, 24, radial({{0, "#ffffff"}, {.8, "#e6eeff"}, {1, "#b8c8f0"}})),
            glow({290, 114}, {8, 6}, "#c0c8e0", .4),
            glow({310, 128}, {6, 5}, "#c0c8e0", .35)};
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
        bars += bar(low, high, 16 * 640 / z, "#1e2029");
        bars += line(segment(low + Point{3, 0}, high + Point{3, 0}), copper, 1.6);
    }
    for (double y : {sillHeight, 230.0, roomHeight}) {
        bars += line(segment(onGlass(-sideX, y), onGlass(sideX, y)), "#2a2c38", 7);
        bars += line(segment(onLeft(glassZ, y), onLeft(100, y)), "#2a2c38", 14);
    }
    for (int i = 0; i < 5; ++i) {
        const double x = -sideX + mullionStep * random.whole(0, 7);
        const double y = random.chance(.5) ? sillHeight : 230;
        const Point a = onGlass(x, y), b = onGlass(x + mullionStep, y + 150);
        panes += rect({a.x, b.y, b.x - a.x, a.y - b.y}, glassGreen).opacity(.12);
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

Node valley() {
    Random random("lamp room hills");
    return {sky(),
            hills(random, horizonY - 10, 50, "#2c3a66"),
            hills(random, horizonY + 6, 26, "#1c2848"),
            rect({0, horizonY, 1280, 200}, linear({{0, "#243258"}, {1, "#0e1428"}})),
            riverBed(),
            sluiceHouse()};
}

Node glazing() {
    return {frames(), sill()};
}

/// The copper roof of the lantern, its ribs meeting over the beam, greened where the rain gets in.
Node ceiling() {
    const Point a = onGlass(-sideX, roomHeight), b = onGlass(sideX, roomHeight);
    const Path roof =
        polygon({{0, 0}, {1280, 0}, {1280, camera({sideX, roomHeight, 90}).y}, b, a, onLeft(90, roomHeight)});
    const Point crown{560, -260};
    Node ribs, patina;
    Random random("lamp room roof");
    for (double x = -sideX; x <= sideX + 1; x += mullionStep / 2) {
        const Point foot = onGlass(x, roomHeight);
        ribs += bar(foot, between(foot, crown, .9), 6, "#7a4a30");
        patina += fill(polygon({foot + Point{4, 0}, foot + Point{random.between(10, 18), 0},
                                between(foot, crown, random.between(.3, .6))}),
                       "#4a9a80")
                      .opacity(.35);
    }
    for (double z = 150; z < glassZ; z += mullionStep)
        ribs += bar(onLeft(z, roomHeight), between(onLeft(z, roomHeight), crown, .9), 8, "#7a4a30");
    return Node{fill(roof, linear({{0, "#3a2016"}, {.8, "#8a4a2a"}, {1, "#a05a34"}})),
                patina.filtered(blur(3)), ribs}
        .clipped(roof)
        .filtered(grain({.frequency = {.06, .08}, .strength = .12, .octaves = 2}));
}

/// Cast iron plates, each with the lens's rings raised on it, riveted at the corners and worn bright where
/// the keeper walked round the beam.
Node floorPlates() {
    const Plane ground = camera.level(0);
    Random random("lamp room plates");
    Node plates, rings, wear;
    constexpr double size = 96;
    for (double z = 60; z < glassZ; z += size)
        for (double x = -sideX; x < sideX; x += size) {
            const Colour colour = tone(plateIron, random.spread(.12));
            plates += fill(ground(Path(Rect{x + 1, z + 1, size - 2, size - 2})), face(colour))
                          .stroked("#1c1e26", .8);
            const Point middle{x + size / 2, z + size / 2};
            for (double r : {12.0, 24.0, 36.0})
                rings += line(ground(ring(middle, {r})), tone(colour, .25), .9);
            for (Point corner : {Point{x + 6, z + 6}, Point{x + size - 6, z + 6}, Point{x + 6, z + size - 6},
                                 Point{x + size - 6, z + size - 6}})
                rings += dot(camera({corner.x, 0, corner.y}), 1.3, "#7a808c");
            if (random.chance(.3))
                wear += fill(ground(ring(middle + Point{random.spread(20), random.spread(20)},
                                         {random.between(14, 34)})),
                             "#6a3a22")
                            .opacity(.45);
        }
    const Node path =
        fill(ground(ring({pedestalFoot.x, pedestalFoot.z}, {150, 110})), "#8a90a0").opacity(.25);
    return Node{Node{plates, path}.filtered(grain({.frequency = {.05, .08}, .strength = .35, .octaves = 3})),
                rings, wear.filtered(blur(3))};
}

/// The right-hand wall: riveted iron sheets, bolted ribs, a rusted seam.
Node ironWall() {
    const Plane wall = camera.side(sideX);
    Node sheets;
    for (double z = 60; z < glassZ; z += 130) {
        sheets +=
            fill(wall(Path(Rect{z, -roomHeight, 130, roomHeight})), face(tone("#3e4656", (int(z) % 3) * .04)))
                .stroked("#1a1c24", 1);
        for (double y = 20; y < roomHeight; y += 40)
            sheets += dot(camera({sideX, y, z + 6}), 1.6 * 640 / (z + 200), ball("#6a707c"));
        sheets += fill(wall(polygon({{z + 4, -200}, {z + 10, -200}, {z + 7, -20}})), "#6a3a22").opacity(.5);
    }
    return Node{sheets}.filtered(grain({.frequency = {.1, .03}, .strength = .3, .octaves = 2}));
}

/// The head of the iron stair from the workshop, with its handrail, in the near right corner.
Node stairWell() {
    constexpr double left = 90, right = 260, near = 290, far = 380;
    const Path hole = camera.level(0)(Path(Rect{left, near, right - left, far - near}));
    Node steps;
    for (int i = 1; i <= 5; ++i) {
        const double y = -20.0 * i, z = far - 22.0 * i;
        steps += fill(polygon({camera({left, y, z}), camera({right, y, z}), camera({right, y, z - 22}),
                               camera({left, y, z - 22})}),
                      face(tone("#3a4258", -.12 * i)));
        steps += line(segment(camera({left, y, z}), camera({right, y, z})), "#8a94aa", 1.2);
    }
    Node rail;
    for (double z : {near + 10, (near + far) / 2, far})
        rail += bar(camera({left, 0, z}), camera({left, 95, z}), 9, "#4a5468");
    rail += bar(camera({left, 95, near - 10}), camera({left, 95, far}), 11, copper);
    rail += bar(camera({left, 95, far}), camera({right, 95, far}), 9, copper);
    rail += bar(camera({right, 0, far}), camera({right, 95, far}), 8, "#4a5468");
    rail += bar(camera({left, 48, near}), camera({left, 48, far}), 5, "#4a5468");
    return Node{fill(hole, "#04060c"), steps.clipped(hole), line(hole, "#7a8498", 1.5), rail};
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
    return Node{rope, shards, bucket.at(camera.at({-250, 0, 610}))};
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
        papers += fill(ground(polygon(sheet)), face("#d8d0b8")).stroked("#8a8270", .5);
    }
    // The keeper's stool, one leg mended with wire.
    const Position stool{-330, 0, 380};
    Node legs;
    for (double dx : {-16.0, 16.0})
        for (double dz : {-12.0, 12.0})
            legs += bar(camera({stool.x + dx, 0, stool.z + dz}),
                        camera({stool.x + dx * .7, 52, stool.z + dz * .7}), 5, "#6a4a30");
    const Node seat{fill(camera.level(52)(ring({stool.x, stool.z}, {22})), face("#7a5636")).stroked(ink, .6),
                    line(camera.level(52)(ring({stool.x, stool.z}, {22})), "#4a2e1a", 3).opacity(.6)};
    const Node mug{fill(Path("M-6 0 V-12 H6 V0Z"), tube("#c8d0d8")), ovalLine({0, -12}, {6, 2}, "#6a7080", 1),
                   line(Path("M6 -10 C11 -10 11 -3 6 -3"), "#c8d0d8", 1.6)};
    // Spare lamps in a wire basket by the pedestal.
    Node basket{contactShadow({24, 6}), fill(Path("M-22 0 L-25 -26 H25 L22 0Z"), "#2a2e38").opacity(.6)};
    for (double x : {-14.0, 0.0, 14.0})
        basket += Node{
            dot({x, -30}, 7,
                radial({{0, "#ffffff", .9}, {.6, "#c8e0e8", .35}, {1, "#8aa0b0", .7}}, {{.35, .35}, .6})),
            rect(Rect{x - 3, -24, 6, 5}, metal(brass))};
    for (double x = -22; x <= 22; x += 6)
        basket += line(segment({x, 0}, {x * 1.12, -26}), "#8a94a4", .8);
    basket += line(Path("M-25 -14 H25"), "#8a94a4", .8);
    return Node{papers, contactShadow({34, 8}).at(camera.at(stool)),   legs,
                seat,   mug.at(camera.at({stool.x + 5, 52, stool.z})), basket.at(camera.at({40, 0, 360}))};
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
    fittings += line(wall(Path("M650 -200 C654 -160 652 -120 646 -96")), "#2a3220", 1.4);
    fittings += line(wall(Path("M672 -200 C668 -160 672 -130 678 -98")), "#2a3220", 1.2);
    fittings += dot(camera({sideX - 2, 232, 662}), 3, ball(copper));
    fittings += bar(camera({sideX - 6, 130, 393}), camera({sideX - 14, 142, 393}), 4, copper);
    return fittings;
}

} // namespace level2::art::lamp_room
