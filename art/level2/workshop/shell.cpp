// The workshop's walls, floor and ceiling: soot-darkened limewash over a tarred dado, steel stanchions held
// by hexagon bolts, a concrete floor stained with oil and drifted with sawdust, and the dirty skylight.
#include "art/level2/workshop/workshop.h"

#include <algorithm>
#include <cmath>

namespace level2::art::workshop {
namespace {

constexpr Colour limewash = "#948e80", tar = "#2e2c28", stanchion = "#4a5458";

Path wallBand(const Plane& surface, double start, double end, double bottom, double top) {
    return surface(Path(Rect{start, -top, end - start, top - bottom}));
}

/// A wall in (along, -height): soot rising from the floor and coming down from the roof, a tarred dado,
/// and streaks where rain got past the skylight.
Node wallFace(const Plane& surface, double start, double end, const std::string& seed) {
    Random random("workshop wall " + seed);
    Node wall{
        fill(wallBand(surface, start, end, 0, ceiling),
             linear({{0, tone(limewash, -.55)}, {.35, tone(limewash, -.1)}, {1, limewash}})),
        fill(wallBand(surface, start, end, 0, 86), tar),
        fill(wallBand(surface, start, end, 84, 88), tone(signalRed, -.2)),
        fill(wallBand(surface, start, end, 0, 8), "#1a1816"),
    };
    // Flaked limewash showing the grey render, and drips of soot.
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(start, end), y = random.between(100, 280);
        wall += fill(surface(ring({x, -y}, {random.between(4, 14), random.between(3, 8)})), "#6a665c")
                    .opacity(.6);
    }
    for (int i = 0; i < 26; ++i) {
        const double x = random.between(start, end), length = random.between(40, 200);
        wall += line(surface(segment({x, -ceiling}, {x + random.spread(4), -ceiling + length})), "#14120e",
                     random.between(4, 18))
                    .opacity(random.between(.25, .5))
                    .filtered(blur(4));
    }
    // Years of soot banked under the roof and smeared along the dado by shoulders and barrows.
    wall +=
        fill(wallBand(surface, start, end, 230, ceiling), linear({{0, "#14120e", 0}, {1, "#14120e", .75}}));
    wall += fill(wallBand(surface, start, end, 86, 120), linear({{0, "#14120e", 0}, {1, "#14120e", .5}}));
    for (int i = 0; i < 8; ++i) {
        const double x = random.between(start, end), y = random.between(90, 130);
        wall += fill(surface(ring({x, -y}, {random.between(10, 30), random.between(4, 10)})), "#14120e")
                    .opacity(.4)
                    .filtered(blur(3));
    }
    wall += wallBlocks(surface, start, end, random);
    return wall;
}

/// An I-section stanchion standing in a corner, its flange bolted to the wall.
Node stanchionAt(const Plane& surface, double along, double width) {
    Node post{
        fill(wallBand(surface, along - width / 2, along + width / 2, 0, ceiling),
             linear({{0, tone(stanchion, .3)}, {.5, stanchion}, {1, tone(stanchion, -.5)}}, rightwards)),
        line(surface(segment({along, 0}, {along, -ceiling})), tone(stanchion, -.6), 1)};
    for (double y = 30; y < ceiling; y += 46)
        post += boltHead(surface({along, -y}), 6);
    return post;
}

Node floorFace() {
    const Plane ground = camera.level(0);
    Random random("workshop floor");
    Node slab{fill(ground(Path(Rect{-halfWidth, nearest - 20, 2 * halfWidth, backWall - nearest + 20})),
                   linear({{0, tone(concrete, -.35)}, {1, tone(concrete, -.05)}}))};
    for (double z = nearest + 40; z < backWall; z += 80)
        slab += line(ground(segment({-halfWidth, z}, {halfWidth, z})), "#4a463e", 1.2).opacity(.7);
    for (double x = -halfWidth + 100; x < halfWidth; x += 100)
        slab += line(ground(segment({x, nearest - 20}, {x, backWall})), "#4a463e", 1.2).opacity(.7);
    // Cracks that wander from the slabs' corners.
    for (int i = 0; i < 7; ++i) {
        double x = random.between(-260, 260), z = random.between(nearest, backWall - 40);
        std::vector<Point> crack{ground({x, z})};
        for (int k = 0; k < 5; ++k) {
            x += random.spread(14), z += random.between(4, 14);
            crack.push_back(ground({x, z}));
        }
        slab += line(polyline(crack), "#2a2620", 1).opacity(.8);
    }
    // Oil: dark pools under the bench and the shutter's motor, and drips between.
    slab += fill(ground(ring({-150, 470}, {110, 30})), "#1a1814").opacity(.55).filtered(blur(6, .3));
    slab += fill(ground(ring({230, 520}, {40, 14})), "#1a1814").opacity(.6).filtered(blur(4, .3));
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-260, 260), z = random.between(nearest, backWall);
        slab += fill(ground(ring({x, z}, {random.between(10, 30), random.between(5, 12)})), "#1a1814")
                    .opacity(random.between(.25, .5))
                    .filtered(blur(3));
    }
    // Older stains soaked into the concrete, each its own shape, with a dull sheen where the oil still lies.
    static constexpr struct {
        double x, z, width, depth, strength;
    } stains[] = {
        {-20, 470, 50, 14, .5}, {110, 400, 34, 10, .45}, {-230, 380, 40, 12, .4}, {200, 330, 26, 8, .5}};
    for (const auto& stain : stains) {
        slab += fill(ground(ragged(random, {{stain.x - stain.width, stain.z},
                                            {stain.x - stain.width * .3, stain.z - stain.depth},
                                            {stain.x + stain.width, stain.z - stain.depth * .4},
                                            {stain.x + stain.width * .6, stain.z + stain.depth},
                                            {stain.x - stain.width * .5, stain.z + stain.depth * .8}})),
                     "#12100c")
                    .opacity(stain.strength)
                    .filtered(blur(3, .3));
        slab +=
            fill(ground(ring({stain.x + stain.width * .2, stain.z}, {stain.width * .4, stain.depth * .3})),
                 "#8a9aa8")
                .opacity(.12)
                .filtered(blur(2));
    }
    // Barrow wheels have worn a pale track from the archway to the shutter.
    slab += line(ground(polyline({{-halfWidth, 440}, {-120, 400}, {60, 420}, {160, 500}, {180, backWall}})),
                 tone(concrete, .3), 14)
                .opacity(.25)
                .filtered(blur(5));
    // Sawdust swept into drifts against the bench's feet and blown across the floor.
    slab += fill(ground(ring({-200, 468}, {90, 14})), sawdust).opacity(.7).filtered(blur(5, .3));
    slab += fill(ground(ring({-60, 420}, {60, 20})), sawdust).opacity(.35).filtered(blur(8, .3));
    slab += motes(random, {160, 470, 360, 120}, {.count = 260, .colour = sawdust, .radius = .9});
    slab += scuffs(random, {300, 500, 700, 200}, {.count = 50, .length = 26, .width = .8});
    return slab;
}

/// A steel beam across the roof, bolted at its joints.
Node roofBeam(double z) {
    Node beam{camera.recedingFaces({-halfWidth, halfWidth, ceiling - 18, ceiling, z, z + 14}, stanchion)};
    const Plane beamFace = camera.front(z);
    beam += fill(beamFace(Path(Rect{-halfWidth, -ceiling, 2 * halfWidth, 18})),
                 linear({{0, tone(stanchion, .1)}, {1, tone(stanchion, -.4)}}));
    beam += line(beamFace(segment({-halfWidth, -ceiling + 18}, {halfWidth, -ceiling + 18})), "#8a9498", .8)
                .opacity(.5);
    for (double x = -260; x <= 260; x += 40)
        beam += boltHead(beamFace({x, -ceiling + 9}), 7 * 330 / z);
    return beam;
}

/// Dark boarded roof with a steel beam across it, bolted at its joints.
Node ceilingFace() {
    const Plane top = camera.level(ceiling);
    Node roof{
        fill(top(Path(Rect{-halfWidth, nearest - 120, 2 * halfWidth, backWall - nearest + 120})), "#2a2620")};
    for (double x = -halfWidth + 24; x < halfWidth; x += 24)
        roof += line(top(segment({x, nearest - 120}, {x, backWall})), "#18140f", 1.2).opacity(.8);
    roof += roofBeam(330);
    return roof;
}

/// The skylight: four grimy panes in an iron frame, the last of the dusk in them.
Node skylightFace() {
    const Plane top = camera.level(ceiling);
    const Rect s = skylight;
    Node light{fill(top(Path(s)), linear({{0, "#7488b8"}, {.6, "#4a5a8a"}, {1, "#323e66"}}, rightwards))};
    // Grime settled in the lower corners of each pane, leaves and grit on the glass, rain streaks and a
    // film over all of it; and a crack.
    Random random("workshop skylight");
    for (int i = 0; i < 4; ++i) {
        const double x = s.x + (i + .5) * s.width / 4;
        light += fill(top(ring({x, s.y + s.height - 18}, {30, 26})), "#3a3a2c").opacity(.7).filtered(blur(6));
        light += fill(top(ring({x - 20, s.y + 10}, {14, 10})), "#2a2a20").opacity(.6).filtered(blur(4));
    }
    for (int i = 0; i < 30; ++i)
        light += fill(top(ring({random.between(s.x, s.right()), random.between(s.y, s.bottom())},
                               {random.between(1, 4), random.between(1, 3)})),
                      "#2a2418")
                     .opacity(.8);
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(s.x, s.right());
        light +=
            line(top(segment({x, s.y}, {x + random.spread(3), s.bottom()})), "#4a4636", random.between(2, 6))
                .opacity(.35)
                .filtered(blur(1.5));
    }
    light += fill(top(Path(s)), "#6a6450").opacity(.3);
    light += line(top(polyline({{s.x + 80, s.y + 20}, {s.x + 104, s.y + 66}, {s.x + 96, s.y + 110}})),
                  "#e0e8ff", .8)
                 .opacity(.6);
    for (double x : steps(s.x, s.right(), s.width / 4))
        light += line(top(segment({x, s.y}, {x, s.bottom()})), "#1a1a1a", 4);
    for (double z : {s.y, s.bottom()})
        light += line(top(segment({s.x, z}, {s.right(), z})), "#1a1a1a", 5);
    light += line(top(segment({s.x, s.y + s.height / 2}, {s.right(), s.y + s.height / 2})), "#1a1a1a", 2.5);
    return light;
}

} // namespace

// Cast concrete blocks above the dado: mortar joints, a tint that differs block to block, chipped arrises
// and the odd cracked face.
Node wallBlocks(const Plane& surface, double start, double end, Random& random) {
    constexpr double course = 30, length = 60;
    Node blocks;
    for (double y = 88, row = 0; y < ceiling; y += course, ++row) {
        const double top = std::min(y + course, ceiling);
        blocks += line(surface(segment({start, -y}, {end, -y})), "#2e2a24", 1.4).opacity(.8);
        blocks += line(surface(segment({start, -y - 1.2}, {end, -y - 1.2})), "#b0a894", .6).opacity(.35);
        for (double x = start - std::fmod(row, 2) * length / 2; x < end; x += length) {
            const double left = std::max(x, start), right = std::min(x + length, end);
            blocks += line(surface(segment({right, -y}, {right, -top})), "#2e2a24", 1.2).opacity(.7);
            const double shade = random.between(-1, 1);
            blocks += fill(surface(Path(Rect{left + 1, -top + 1, right - left - 2, top - y - 2})),
                           shade < 0 ? Colour("#1a1610") : Colour("#c8c0a8"))
                          .opacity(std::abs(shade) * .14);
            if (random.chance(.3)) {
                const double cx = random.chance(.5) ? left + 2 : right - 6;
                blocks +=
                    fill(surface(polygon({{cx, -y - 1}, {cx + 5, -y - 1}, {cx + 2, -y - 5}})), "#3a362e")
                        .opacity(.8);
            }
            if (random.chance(.12)) {
                const double cx = random.between(left + 10, right - 10);
                blocks +=
                    line(surface(polyline({{cx, -y}, {cx + 3, -y - 9}, {cx - 1, -y - 18}, {cx + 2, -top}})),
                         "#24201a", .8);
            }
        }
    }
    return blocks;
}

Node boltHead(Point centre, double size, Colour colour) {
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i)
        corners.push_back(centre + polar({size / 2, size / 2}, 30 + 60 * i));
    return {fill(polygon(corners), metal(colour, {1, 1})).stroked(ink, .5),
            dot(centre + Point{-size * .12, -size * .12}, size * .16, tone(colour, .6)).opacity(.7)};
}

Node boltRow(Point from, Point to, int count, double size) {
    Node row;
    for (int i = 0; i < count; ++i)
        row += boltHead(between(from, to, count == 1 ? .5 : double(i) / (count - 1)), size);
    return row;
}

/// The arch's outline on a side wall at `x`, in stage points.
Path archOutline(double x) {
    const Plane wall = camera.side(x);
    const double mid = (archNear + archFar) / 2, half = (archFar - archNear) / 2;
    std::vector<Point> opening{{archNear, 0}, {archNear, -archHeight + half}};
    for (double a = 180; a <= 360; a += 10)
        opening.push_back(Point{mid, -archHeight + half} + polar({half, half}, a));
    opening.push_back({archFar, 0});
    return wall(polygon(opening));
}

/// Through the arch: the statue court's terracotta wall in the last of the sun, its violet sky, and its
/// paving running away in lavender shade.
Node courtBeyond() {
    const Plane far = camera.side(-halfWidth - 200);
    const Plane ground = camera.level(0);
    Node court{rect(stage, linear({{0, "#c89088"}, {.3, "#9a7090"}, {.6, "#6a5470"}, {1, "#40344a"}}))};
    court +=
        fill(far(Path(Rect{300, -170, 360, 170})), linear({{0, "#d89060"}, {.6, "#b06848"}, {1, "#6a4050"}}));
    court += fill(far(Path(Rect{300, -170, 900, 12})), "#f0c090").opacity(.8);
    for (double z = 330; z < 1200; z += 60)
        court += fill(far(Path(Rect{z, -130, 24, 80})), "#6a4a5a").opacity(.8); // the niches
    court +=
        fill(ground(Path(Rect{-halfWidth - 200, 300, 200, 400})), linear({{0, "#4a3a50"}, {1, "#6a5070"}}));
    for (double z = 320; z < 1200; z += 30)
        court += line(ground(segment({-halfWidth - 200, z}, {-halfWidth, z})), "#3a2c3e", 1).opacity(.6);
    // Long sun across the court's paving, and the rim of the fountain basin.
    court += fill(ground(polygon({{-halfWidth - 120, 420},
                                  {-halfWidth - 40, 400},
                                  {-halfWidth - 10, 520},
                                  {-halfWidth - 90, 560}})),
                  "#e0a070")
                 .opacity(.35)
                 .filtered(blur(4));
    return court;
}

Node archway() {
    constexpr double depth = 34;
    const Path hole = archOutline(-halfWidth);
    // The far jamb's reveal: the wall is a block thick, and it catches the court's warm light.
    Node arch{fill(hole, linear({{0, "#6a5a58"}, {1, "#2a2226"}}, rightwards)),
              courtBeyond().clipped(archOutline(-halfWidth - depth)).clipped(hole),
              fill(hole, linear({{0, "#000000", 0}, {.8, "#000000", 0}, {1, "#000000", .5}})).opacity(.8)};
    // A riveted iron frame round the opening, bolted through every block.
    const Plane wall = leftWall();
    arch += line(hole, "#14120e", 9);
    arch += line(hole, metal(oiledSteel, {1, 1}), 5);
    const double mid = (archNear + archFar) / 2, half = (archFar - archNear) / 2;
    for (double a = 180; a <= 360; a += 22.5)
        arch += boltHead(wall(Point{mid, -archHeight + half} + polar({half, half}, a)), 6);
    for (double y = 20; y < archHeight - half; y += 40)
        for (const double z : {archNear, archFar})
            arch += boltHead(wall({z, -y}), z == archNear ? 8 : 5);
    // Worn threshold: a steel sill plate scuffed bright by barrow wheels.
    arch += fill(camera.level(0)(Path(Rect{-halfWidth - depth, archNear, depth, archFar - archNear})),
                 linear({{0, "#5a5c5a"}, {1, "#8a8c88"}}, rightwards))
                .stroked(ink, .6);
    return arch;
}

/// A drum of oil by the shutter, its lid bolted down, its rolling hoops rubbed bright and its paint
/// run with oil from the bung.
Node oilDrum() {
    const Point foot = camera({266, 0, 520});
    const double s = camera.focalLength / 520, r = 28 * s, tall = 84 * s;
    Node drum{fill(backPlane()(Path(Rect{236, -96, 34, 96})),
                   linear({{0, "#0a0808", .5}, {1, "#0a0808", 0}}, rightwards))
                  .filtered(blur(4)),
              contactShadow({32 * s, 6 * s}).at(foot),
              fill(Path(Rect{foot.x - r, foot.y - tall, 2 * r, tall}), linear({{0, tone(signalRed, -.2)},
                                                                               {.3, tone(signalRed, .15)},
                                                                               {.45, signalRed},
                                                                               {1, tone(signalRed, -.75)}},
                                                                              rightwards))
                  .stroked(ink, .6)};
    for (const double y : {28.0, 56.0}) {
        const Path hoop = Path(Rect{foot.x - r, foot.y - y * s - 2, 2 * r, 4});
        drum += fill(hoop, linear({{0, "#5a2a20"}, {.3, "#c89080"}, {1, "#2a1410"}}, rightwards))
                    .stroked(ink, .4);
    }
    drum += oval(foot + Point{0, -tall}, {r, 5 * s}, tone(signalRed, -.35)).stroked(ink, .6);
    drum += ovalLine(foot + Point{0, -tall}, {r - 3, 5 * s - 1.5}, tone(signalRed, -.6), 1.2);
    drum += boltHead(foot + Point{10 * s, -tall}, 6);
    drum += line(segment(foot + Point{9 * s, -tall + 2}, foot + Point{11 * s, -tall + 40}), "#1a1208", 3)
                .opacity(.6);
    Random random("drum rust");
    for (int i = 0; i < 9; ++i)
        drum += dot(foot + Point{random.between(-r + 3, r - 3), random.between(-tall + 6, -4)},
                    random.between(.8, 2.2), "#5a2a14")
                    .opacity(.7);
    return drum;
}

Node floorClutter() {
    const Plane ground = camera.level(0);
    Random random("workshop clutter");
    Node things;
    things += oilDrum();
    // Offcuts and a coil of wire by the bench.
    for (int i = 0; i < 5; ++i) {
        const double x = random.between(-260, -80), z = random.between(420, 470);
        things += line(ground(segment({x, z}, {x + random.between(20, 50), z + random.spread(8)})),
                       tone(sawdust, -.2), 3);
    }
    things += ovalLine(camera({40, 0, 440}), {26, 6}, "#8a6a40", 2).dashed({5, 2});
    // The heap the keeper swept up last, and his broom lying beside it.
    const Point heap = camera({-110, 0, 286});
    things += fill(Path(ring(heap + Point{0, -2}, {80, 12})), sawdust).opacity(.55).filtered(blur(4));
    things += fill(polygon({heap + Point{-50, 2}, heap + Point{-10, -16}, heap + Point{30, -12},
                            heap + Point{60, 4}}),
                   linear({{0, tone(sawdust, .15)}, {1, tone(sawdust, -.25)}}))
                  .filtered(blur(1.2));
    const Point head = camera({-40, 0, 276});
    things += line(segment(head + Point{0, -4}, camera({-210, 0, 330})), "#9a7444", 6);
    things += rect({head.x - 50, head.y - 12, 60, 12}, face("#8a3a2a"), 2).stroked(ink, .5);
    for (double x = head.x - 48; x < head.x + 8; x += 4)
        things += line(segment({x, head.y}, {x - 1, head.y + 6}), "#8a7040", 1.2);
    return things;
}

namespace {

/// The keeper's open tool tote on the floor in front, a dowel handle across its ends and the tools he
/// last carried about sticking up out of it.
Node toolTote() {
    constexpr Colour pine = "#a8804c";
    constexpr double left = -96, right = -26, front = 262, back = 280, tall = 22, endTall = 38;
    const Plane near = camera.front(front), far = camera.front(back), inside = camera.level(2);
    Node tote{
        fill(camera.level(0)(ring({(left + right) / 2 + 8, (front + back) / 2}, {48, 16})), "#000000")
            .opacity(.55)
            .filtered(blur(5)),
        fill(far(Path(Rect{left, -tall, right - left, tall})), face(tone(pine, -.45))).filtered(lyingWood()),
        fill(inside(Path(Rect{left, front, right - left, back - front})), "#2a1c10")};
    // What sticks up: a saw's handle and blade, a hammer, a square, a folded rule and a brush.
    const Point saw = camera({left + 16, tall - 6, 271});
    tote +=
        fill(polygon({saw + Point{-4, 4}, saw + Point{40, -70}, saw + Point{52, -64}, saw + Point{14, 6}}),
             linear({{0, "#5a6468"}, {.5, "#b8c4c8"}, {1, "#4a5458"}}, {1, .6}))
            .stroked(ink, .5);
    tote += line(segment(saw + Point{41, -69}, saw + Point{51, -63}), "#e8f0f0", 1).opacity(.7);
    tote += rect({saw.x + 40, saw.y - 92, 26, 30}, face("#c89a60"), 6).stroked(ink, .6).rotated(0);
    tote += oval(saw + Point{53, -79}, {6, 8}, "#1a120a");
    const Point hammer = camera({left + 40, tall - 4, 272});
    tote += line(segment(hammer, hammer + Point{-18, -78}), "#1a120a", 8);
    tote += line(segment(hammer, hammer + Point{-18, -78}), tube("#b08450"), 6);
    tote += rect({hammer.x - 34, hammer.y - 90, 34, 12}, metal(oiledSteel, downwards), 2).stroked(ink, .5);
    tote += line(segment(hammer + Point{-33, -89}, hammer + Point{-2, -89}), "#e8f0f0", .8).opacity(.7);
    const Point rule = camera({right - 18, tall - 4, 274});
    tote += rect({rule.x - 6, rule.y - 52, 12, 52}, face("#e0c060"), 1).stroked(ink, .5);
    for (double y = rule.y - 48; y < rule.y; y += 5)
        tote += line(segment({rule.x - 6, y}, {rule.x - 1, y}), ink, .5);
    const Point brush = camera({right - 8, tall - 4, 268});
    tote += rect({brush.x - 3, brush.y - 44, 6, 30}, tube(signalRed), 3).stroked(ink, .4);
    tote += rect({brush.x - 6, brush.y - 18, 12, 16}, metal(oiledSteel), 1).stroked(ink, .4);
    // The two ends rise above the sides to the dowel, their tops rounded; the right one shows its face.
    const Plane rightEnd = camera.side(right);
    tote += fill(rightEnd(polygon({{front, 0}, {front, -endTall}, {back, -endTall}, {back, 0}})),
                 face(tone(pine, -.25)))
                .stroked(ink, .6);
    const Point dowelA = near({left + 1.5, -endTall + 6}), dowelB = near({right - 1.5, -endTall + 6});
    tote += rect({dowelA.x, dowelA.y - 4.5, dowelB.x - dowelA.x, 9}, tube("#c8a070", downwards), 4.5)
                .stroked(ink, .7);
    for (const double x : {left, right - 3}) {
        const Path end = near(Path(Point{x, 0})
                                  .lineTo({x, -endTall + 3})
                                  .curveTo({x, -endTall - 1}, {x + 3, -endTall - 1}, {x + 3, -endTall + 3})
                                  .lineTo({x + 3, 0})
                                  .close());
        tote += shape(end, face(tone(pine, .1)), .6).filtered(uprightWood());
    }
    tote += fill(near(Path(Rect{left, -tall, right - left, tall})), face(pine))
                .filtered(lyingWood())
                .stroked(ink, .8);
    tote += line(near(segment({left + 2, -tall + 1}, {right - 2, -tall + 1})), "#f0d0a0", 1).opacity(.5);
    for (const double x : {left + 4, right - 4})
        for (const double y : {-5.0, -17.0})
            tote += dot(near({x, y}), 1.6, ball("#6a6a60"));
    tote +=
        line(near(polyline({{left + 20, -8}, {left + 34, -9}, {left + 46, -7}})), "#3a2a18", 1).opacity(.6);
    return tote;
}

/// Planks stacked on the floor against the frame's right edge, their sawn ends showing the rings.
Node plankStack() {
    constexpr Colour deal = "#9a7040";
    Node stack;
    static constexpr struct {
        double left, lift, front, thick;
    } planks[] = {{196, 0, 246, 4}, {204, 4, 248, 3.6}, {190, 7.6, 244, 4.4}};
    for (const auto& p : planks) {
        const Box board{p.left, 330, p.lift, p.lift + p.thick, p.front, p.front + 24};
        stack += camera.recedingFaces(board, deal).filtered(lyingWood());
        const Plane end = camera.side(p.left);
        const Path grain = end(Path(Rect{p.front, -p.lift - p.thick, 24, p.thick}));
        stack += fill(grain, radial({{0, "#d8b078"}, {1, "#8a6034"}}, {.centre = {.2, 1.4}, .radius = 1.2}))
                     .stroked(ink, .6);
        for (double r : {6.0, 12.0, 18.0})
            stack += line(end(Path(Point{p.front + r, -p.lift})
                                  .curveTo({p.front + r + 2, -p.lift - p.thick / 2},
                                           {p.front + r + 1, -p.lift - p.thick})),
                          "#6a4424", .6)
                         .opacity(.7);
        const Plane front = camera.front(p.front);
        stack +=
            fill(front(Path(Rect{p.left, -p.lift - p.thick, 330 - p.left, p.thick})), face(tone(deal, -.1)))
                .filtered(lyingWood())
                .stroked(ink, .6);
    }
    return stack;
}

/// One curled shaving lying on the floor: a ribbon of pale wood wound into an open spiral, flattened by
/// the view, its inner turn in shadow.
Node shaving(Random& random, Point at, double size) {
    const double turn = random.between(0, 360), sweep = random.between(330, 520),
                 squash = random.between(.4, .6);
    const double width = random.between(.3, .42);
    std::vector<Point> outline;
    for (double a = 0; a <= sweep; a += 20)
        outline.push_back(
            at + polar({size * (1 - a / sweep * .55), size * squash * (1 - a / sweep * .55)}, turn + a));
    for (double a = sweep; a >= 0; a -= 20) {
        const double r = size * (1 - width) * (1 - a / sweep * .55);
        outline.push_back(at + polar({r, r * squash}, turn + a));
    }
    const Colour wood = tone("#e8a860", random.spread(.12));
    return {fill(polygon(outline), "#0a0806").opacity(.45).at(1.5, 2).filtered(blur(1)),
            fill(polygon(outline), linear({{0, tone(wood, .4)}, {.6, wood}, {1, tone(wood, -.3)}}, {-.3, 1}))
                .stroked("#3a2410", .4)};
}

/// Shavings that fell from the plane across the near floor, curled and each its own size, and an old oil
/// stain with a dull sheen on it.
Node nearFloor() {
    Random random("near floor");
    const Plane ground = camera.level(0);
    Node floor{fill(ground(ring({20, 276}, {44, 14})), "#0c0a08").opacity(.6).filtered(blur(4)),
               fill(ground(ring({28, 278}, {26, 7})),
                    linear({{0, "#4a6a5a", 0}, {.4, "#6a5a7a", .35}, {.7, "#8a7a4a", .3}, {1, "#4a6a5a", 0}},
                           rightwards))
                   .filtered(blur(2)),
               fill(ground(ring({150, 292}, {80, 20})), sawdust).opacity(.5).filtered(blur(5))};
    for (int i = 0; i < 30; ++i) {
        const bool byHorse = i < 18;
        const double x = byHorse ? random.between(70, 230) : random.between(-200, 60),
                     z = byHorse ? random.between(262, 300) : random.between(250, 290);
        floor += shaving(random, camera({x, 0, z}), random.between(10, 20) * (byHorse ? 1 : .8));
    }
    return floor;
}

/// A sawhorse in the near right with a plank across it, a saw left on it and sawdust spilt below.
Node sawhorse() {
    constexpr Colour deal = "#9a7444";
    constexpr double left = 90, right = 200, z = 285, top = 62;
    Node horse{fill(camera.level(0)(ring({(left + right) / 2, z + 6}, {80, 22})), "#000000")
                   .opacity(.5)
                   .filtered(blur(5))};
    // Each end stands on two splayed legs, one nearer the eye than the other.
    for (const double x : {left + 10, right - 10})
        for (const double dz : {-16.0, 16.0}) {
            const double outward = x < (left + right) / 2 ? -8 : 8;
            const Point foot = camera({x + outward, 0, z + dz}), head = camera({x, top - 4, z});
            const double w = 7;
            // Each leg is a square batten: a lit face and a dark one, its foot worn pale.
            horse += fill(polygon({foot + Point{-w, 0}, foot + Point{0, 1}, head + Point{0, 0},
                                   head + Point{-w, 0}}),
                          linear({{0, tone(deal, .25)}, {1, tone(deal, -.1)}}, downwards))
                         .stroked(ink, .6);
            horse += fill(polygon({foot + Point{0, 1}, foot + Point{w, 0}, head + Point{w, 0},
                                   head + Point{0, 0}}),
                          linear({{0, tone(deal, -.35)}, {1, tone(deal, -.6)}}, downwards))
                         .stroked(ink, .6);
            horse += fill(polygon({foot + Point{-w, 0}, foot + Point{w, 0}, foot + Point{w, -8},
                                   foot + Point{-w, -8}}),
                          "#1a120a")
                         .opacity(.35);
        }
    const Box plank{left - 70, right + 90, top, top + 7, z - 14, z + 14};
    horse += camera.recedingFaces(plank, deal).filtered(lyingWood());
    const Point a = camera({plank.left, plank.top, plank.front}),
                b = camera({plank.right, plank.bottom, plank.front});
    horse += block({a.x, a.y, b.x - a.x, b.y - a.y}, tone(deal, -.1)).filtered(lyingWood());
    // A spreader between each pair of legs, and the plank's marks: pencil lines, a half-made kerf, a
    // curled shaving and a G-clamp left screwed to its edge.
    for (const double x : {left + 10, right - 10})
        horse +=
            line(segment(camera({x - 6, 24, z - 12}), camera({x + 6, 24, z + 12})), face(tone(deal, -.3)), 5)
                .stroked(ink, .4);
    const Plane plankTop = camera.level(plank.top);
    for (const double x : {left + 70.0, left + 78.0})
        horse += line(plankTop(segment({x, z - 14}, {x, z + 14})), "#3a3028", .8).opacity(.8);
    horse += line(camera.front(plank.front)(segment({left + 70, -plank.top}, {left + 70, -plank.top + 4})),
                  "#1a100a", 1.6);
    const Point shaving = camera({left + 110, plank.top, z - 6});
    horse += line(Path(shaving + Point{-8, 0})
                      .curveTo(shaving + Point{-6, -10}, shaving + Point{8, -8}, shaving + Point{4, -2})
                      .curveTo(shaving + Point{0, 2}, shaving + Point{-4, -4}, shaving + Point{0, -5}),
                  tone(sawdust, .2), 2.4)
                 .stroked(ink, .3);
    const Point clampAt = camera({plank.right - 110, plank.bottom, plank.front});
    horse += line(polyline({clampAt + Point{-10, -16}, clampAt + Point{-10, 14}, clampAt + Point{14, 14},
                            clampAt + Point{14, 4}}),
                  metal(signalRed, downwards), 5)
                 .stroked(ink, .5);
    horse += line(segment(clampAt + Point{-10, -16}, clampAt + Point{4, -16}), metal(signalRed), 5)
                 .stroked(ink, .5);
    horse += line(segment(clampAt + Point{14, 4}, clampAt + Point{14, -22}), metal(oiledSteel), 2.4);
    horse += line(segment(clampAt + Point{6, -22}, clampAt + Point{22, -22}), metal(oiledSteel), 2.4);
    // The saw, its blade across the plank and its red handle hanging over.
    const Point sawAt = camera({left + 30, plank.top, z - 4});
    std::vector<Point> blade{sawAt, sawAt + Point{150, -14}, sawAt + Point{150, -2}};
    for (int tooth = 20; tooth >= 0; --tooth) {
        const Point edge = between(sawAt + Point{0, 12}, sawAt + Point{150, -2}, tooth / 20.0);
        blade.push_back(edge + Point{-3.5, 2.5});
        blade.push_back(edge);
    }
    horse += fill(polygon(blade), linear({{0, "#c8d0d4"}, {.5, "#8a969a"}, {1, "#4a5458"}})).stroked(ink, .5);
    horse += rect({sawAt.x - 26, sawAt.y - 6, 30, 22}, signalRed, 5).stroked(ink, .6);
    horse +=
        fill(camera.level(0)(ring({left + 40, z - 10}, {40, 12})), sawdust).opacity(.6).filtered(blur(3));
    horse +=
        fill(camera.level(plank.top)(ring({left + 20, z}, {30, 6})), sawdust).opacity(.7).filtered(blur(1.5));
    return horse;
}

} // namespace

Node foreground() {
    return {nearFloor(), plankStack(), sawhorse(), toolTote()};
}

/// A hanging chain of oval links between two points.
Node chain(Point from, Point to) {
    Node links;
    const double length = distance(from, to);
    const int count = int(length / 5);
    for (int i = 0; i < count; ++i) {
        const Point at = between(from, to, (i + .5) / count);
        links += i % 2 ? line(segment(at + Point{0, -3}, at + Point{0, 3}), "#6a6a60", 1.6)
                       : ovalLine(at, {2, 3.4}, "#7a7a70", 1.2);
    }
    return links;
}

/// The cable from the power box to the shutter's motor, clipped along the wall, and a chain hoist hanging
/// from the roof beam over the floor.
Node servicesDrawn() {
    const Plane wall = backPlane();
    const Path cable = wall(polyline({{powerBox.right(), -150},
                                      {58, -150},
                                      {58, -240},
                                      {motorBox.x + 18, -240},
                                      {motorBox.x + 18, -motorBox.bottom()}}));
    Node run{line(cable, "#0e0e0c", 4.5), line(cable, "#3a3a34", 2.5)};
    for (double x : {90.0, 150.0, 210.0})
        run += boltHead(wall({x, -240}), 5);
    // The hoist: a pulley block under the beam, its hand chain hanging in a loop, the load chain and hook.
    const Point block = camera({24, ceiling - 34, 337}), hook = camera({24, 200, 337});
    run += line(segment(camera({24, ceiling - 18, 337}), block), metal(oiledSteel), 4);
    run += rect({block.x - 13, block.y - 10, 26, 26}, metal(oiledSteel, downwards), 4).stroked(ink, .8);
    run += boltHead(block + Point{0, 3}, 9);
    run += chain(block + Point{-6, 16}, hook);
    run += chain(block + Point{8, 16}, hook + Point{22, 40});
    run += chain(block + Point{12, 16}, hook + Point{30, 36});
    run += line(polyline({hook, hook + Point{0, 12}, hook + Point{-2, 22}, hook + Point{6, 28},
                          hook + Point{12, 20}}),
                metal(signalRed), 4)
               .stroked(ink, .4);
    return run;
}

Node shell() {
    return {
        ceilingFace(),
        skylightFace(),
        roofBeam(452),
        floorFace(),
        wallFace(backPlane(), -halfWidth, halfWidth, "back"),
        wallFace(leftWall(), nearest - 60, backWall, "left"),
        wallFace(rightWall(), nearest - 60, backWall, "right"),
        stanchionAt(backPlane(), -halfWidth + 9, 18),
        stanchionAt(backPlane(), halfWidth - 9, 18),
        stanchionAt(rightWall(), 330, 20),
        servicesDrawn(),
    };
}

} // namespace level2::art::workshop
