// The armoury's door, close (a18): the ring is hooked into the empty boss and swings; the key turns and the
// bolt knocks back; the ring pulls the door, which swings in, and the eye goes in after it to the back wall,
// painted with six weapons on twelve shutters. Each column whose two halves are matched opens on the real
// weapon, hanging on its pegs.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level3/answers.h"

#include <algorithm>

namespace level3::art::gate {
namespace {

// Sounds: the key turns on frame 18, the bolt knocks back on frame 24.
constexpr int ringFrom = 2, ringHung = 11, keyAppears = 12, keyHome = 16, keyTurns = 18, keyTurned = 22,
              boltBack = 24, pulled = 28, swung = 36, walls = 41, taken = 42;

/// The door plane lies this far from the eye at first; the eye walks in this far to face the back wall.
constexpr double doorDistance = 300, walkIn = 191, houseDepth = 240, wideOpen = 165;
constexpr double doorWidth = doorRight - doorLeft;
constexpr Camera near{.vanishingPoint = {640, 370}, .focalLength = 900, .eyeHeight = 110};

/// The painted wall inside: six columns of two shutters, in centimetres across the back wall.
constexpr double columnWidth = 38, columnPitch = 40, shutterHeight = 58, shutterGap = 1.6, lowestShutter = 40;

Point onDoor(Point local, double forward = 0) {
    return near({-doorWidth / 2 + local.x, -local.y, doorDistance - forward});
}

Point bossPoint() {
    return onDoor({doorWidth / 2, -bossHeight});
}

Point keyholePoint() {
    return onDoor({doorWidth / 2, -keyholeHeight});
}

double doorScale() {
    return near.focalLength / doorDistance;
}

// ---- The painted wall, as the eye stands before it

double wallZ(double forward) {
    return doorDistance + houseDepth - forward;
}

/// A shutter's rect on the stage once the eye faces the wall: column 1 to 6, row 0 top or 1 bottom.
Rect shutterRect(int column, int row) {
    const double z = wallZ(walkIn);
    const double left = (column - 3.5) * columnPitch - columnWidth / 2;
    const double bottom = lowestShutter + (1 - row) * (shutterHeight + shutterGap);
    const Point a = near({left, bottom + shutterHeight, z}), b = near({left + columnWidth, bottom, z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect columnRect(int column) {
    const Rect top = shutterRect(column, 0), bottom = shutterRect(column, 1);
    return {top.x, top.y, top.width, bottom.bottom() - top.y};
}

Point wallMiddle() {
    return between(columnRect(1).point(0, 0), columnRect(6).point(1, 1));
}

/// Weapon n painted on plaster, filling its column, round the column's middle.
Node paintedWeapon(int number) {
    const Rect column = columnRect(1);
    return weapon(number, column.height * .92, true);
}

/// One shutter's face, round its own middle: aged plaster, the half of a painted weapon, a thin frame and
/// the knuckles of its hinges.
Node shutterFace(int number, int row) {
    Random random("shutter " + std::to_string(number) + " " + std::to_string(row));
    const Rect r = shutterRect(1, row);
    const Rect face{-r.width / 2, -r.height / 2, r.width, r.height};
    const double shift = (row == 0 ? 1 : -1) * (r.height / 2 + 1);
    Node drawn{rect(face, linear({{0, "#bca47a"}, {1, "#9c8660"}}, {1, 1}))
                   .filtered(grain({.frequency = {.06, .08}, .strength = .3, .octaves = 3})),
               rect(face, "#5a4630")
                   .opacity(.2)
                   .filtered(grain({.frequency = {.3, .3}, .strength = .6, .octaves = 1}))};
    drawn += paintedWeapon(number).at(0, shift).clipped(Path(face));
    for (int i = 0; i < 6; ++i)
        drawn += dot(random.within(face.inset(6)), random.between(1, 3), "#8a7a5a").opacity(.5);
    drawn += rectLine(face.inset(1), "#6a5a40", 2);
    drawn +=
        line(Path(Rect{face.x + 3, face.y + 3, face.width - 6, face.height - 6}), "#f0e4c8", 1).opacity(.4);
    for (double y : {face.y + 16, face.bottom() - 24})
        drawn += rect({face.x - 3, y, 6, 10}, metal(mix(bronze, verdigris, .3), downwards), 1.5);
    return drawn;
}

/// A tile for one row of the picture: a frame for each weapon's half, lit as if at the wall's middle so
/// that nothing jumps when two trade places.
Symbol shutter(const View& view, int row) {
    const Point middle = wallMiddle();
    std::vector<Picture> frames;
    for (int number = 1; number <= weaponCount; ++number)
        frames.push_back(Picture(lit(view.lightMap, shutterFace(number, row).at(middle)).at(middle * -1)));
    Symbol clip = faces(frames);
    const Rect r = shutterRect(1, row);
    clip.touch(Rect{-r.width / 2, -r.height / 2, r.width, r.height});
    return clip;
}

/// A column's niche behind its shutters: a dark recess, two pegs, the shutters folded back to its sides.
Node niche(int column) {
    const Rect c = columnRect(column);
    Node hollow{rect(c, linear({{0, "#1a140e"}, {1, "#2e241a"}})),
                rect({c.x, c.y, c.width, 14}, linear({{0, black, .6}, {1, black, 0}}))};
    for (double share : {.12, .55})
        hollow += Node{dot(c.point(.5, share) + Point{1, 2}, 5, black).opacity(.5),
                       dot(c.point(.5, share), 4.5, ball("#6a4a2e"))};
    // The two shutters stand open, seen edge-on against the niche's sides.
    for (const auto& [side, row] : {std::pair{0.0, 0}, std::pair{1.0, 1}}) {
        const Rect r = shutterRect(column, row);
        const double x = side == 0 ? r.x - 14 : r.right();
        hollow += rect({x, r.y, 14, r.height}, linear({{0, "#a8946e"}, {1, "#6a5a40"}}, rightwards));
    }
    return hollow;
}

/// The real weapon on its pegs, in bronze and wood.
Node hanging(int column) {
    const Rect c = columnRect(column);
    return weapon(column, c.height * .86, false)
        .at(c.centre())
        .filtered(castShadow({.offset = {4, 7}, .softness = 4, .strength = .6}));
}

// ---- The house, as the eye walks in

/// The back wall: plaster over stone, the band of painted rays along its top, and the six niches, each shown
/// open (its shutters are the tiles) or closed by its painted shutters.
Node backWall(double forward, bool shuttersShown) {
    const double z = wallZ(forward), s = near.focalLength / z;
    const Point a = near({-120, 230, z}), b = near({120, 0, z});
    Random random("armoury plaster");
    const Rect face{a.x, a.y, b.x - a.x, b.y - a.y};
    // Lime plaster, warm where the daylight from the door reaches it, sinking into the dark at the top and
    // the corners; damp blooms, a few cracks and a bare patch of the stone behind.
    Node wall{rect(face, linear({{0, "#8a7c62"}, {.6, "#b4a480"}, {1, "#9a8a6a"}}))
                  .filtered(grain({.frequency = {.03, .05}, .strength = .3, .octaves = 3})),
              rect(face, "#e8dcc0")
                  .opacity(.18)
                  .filtered(grain({.frequency = {.25, .25}, .strength = .5, .octaves = 2}))};
    for (int i = 0; i < 14; ++i) {
        const Point at = near({random.between(-115, 115), random.between(5, 225), z});
        wall += glow(at, {random.between(8, 30) * s, random.between(6, 20) * s}, "#5a4a34", .4);
    }
    for (int i = 0; i < 4; ++i) {
        Point at = near({random.between(-110, 110), random.between(150, 225), z});
        Path crack(at);
        for (int step = 0; step < 6; ++step) {
            at = at + Point{random.spread(4) * s, random.between(3, 7) * s};
            crack.lineTo(at);
        }
        wall += line(crack, "#3a2e20", .5 * s).opacity(.6);
        wall += line(crack, "#e8dcc0", .3 * s).at(.4 * s, .4 * s).opacity(.3);
    }
    // The room is dim: the door behind the eye throws a pale patch on the wall's foot; the top is dark.
    wall += rect(face,
                 linear({{0, "#140e08", .6}, {.45, "#140e08", .15}, {.8, "#140e08", 0}, {1, "#140e08", .2}}));
    wall += rect(face,
                 linear({{0, "#140e08", .45}, {.18, "#140e08", 0}, {.82, "#140e08", 0}, {1, "#140e08", .45}},
                        rightwards));
    // A painted border of rays along the top of the wall, in the garden's sign.
    const Point fan = near({0, 200, z});
    wall += sunburst(8 * s, 26 * s, 13, "#8a5a34", 180, 360).at(fan).opacity(.8);
    wall += line(segment(near({-120, 196, z}), near({120, 196, z})), "#7a3a22", 3 * s / 2.6);
    wall += line(segment(near({-120, 26, z}), near({120, 26, z})), "#7a3a22", 3 * s / 2.6);
    const double ratio = wallZ(walkIn) / z;
    Node columns;
    for (int column = 1; column <= weaponCount; ++column) {
        columns += niche(column);
        if (shuttersShown)
            for (int row = 0; row < 2; ++row)
                columns += shutterFace(level3::weaponWallStart[column - 1], row)
                               .at(shutterRect(column, row).centre());
    }
    // Drawn as the eye will see it at the wall, then shrunk to this distance.
    wall += columns.at(near.vanishingPoint * -1).scaled(ratio).at(near.vanishingPoint);
    return wall;
}

/// The room's dim sides and floor, between the doorway and the back wall.
Node sides(double forward) {
    const double zFront = doorDistance - forward, zBack = wallZ(forward);
    const Node left = fill(polygon({near({-120, 230, zFront}), near({-120, 230, zBack}),
                                    near({-120, 0, zBack}), near({-120, 0, zFront})}),
                           linear({{0, "#2a2218"}, {1, "#4a3c2c"}}, rightwards));
    const Node right = fill(polygon({near({120, 230, zFront}), near({120, 230, zBack}), near({120, 0, zBack}),
                                     near({120, 0, zFront})}),
                            linear({{0, "#4a3c2c"}, {1, "#2a2218"}}, rightwards));
    const Node floor = fill(polygon({near({-120, 0, zFront}), near({120, 0, zFront}), near({120, 0, zBack}),
                                     near({-120, 0, zBack})}),
                            linear({{0, "#3a3228"}, {1, "#5a4e3c"}}));
    // The daylight from the door lies in a pale patch on the floor.
    const Node patch = fill(polygon({near({-doorWidth / 2, 0, zFront}), near({doorWidth / 2, 0, zFront}),
                                     near({doorWidth / 2 + 20, 0, zFront + 140}),
                                     near({-doorWidth / 2 + 20, 0, zFront + 140})}),
                            "#c8d0d8")
                           .opacity(.25)
                           .filtered(blur(8));
    return {floor, patch, left, right};
}

/// The front of the house about the doorway, its stone and jambs and the rayed lintel, with the doorway cut
/// out of it.
Node frontWall(double forward) {
    const double z = doorDistance - forward, s = near.focalLength / z;
    const Point a = near({-400, 400, z}), b = near({400, -60, z});
    Random random("armoury front");
    Node stones, wear;
    for (double y = -60; y < 400; y += 45)
        for (double x = -400 + (int((y + 60) / 45) % 2) * 35; x < 400; x += 70) {
            const Point p = near({x, y + 45, z}), q = near({x + 70, y, z});
            const Rect stone{p.x, p.y, q.x - p.x, q.y - p.y};
            stones += worn(random, stone, quarried(random, "#6c7470"));
            if (random.chance(.2))
                stones +=
                    lichen(random, random.within(stone.inset(10 * s / 3)), random.between(3, 6) * s / 3);
            // Recessed joints: a dark gap, the stone's upper arris catching the cloud, its foot in shade.
            wear += rectLine(stone, "#161a20", 1.4 * s / 3);
            wear += line(segment(stone.point(0, 0) + Point{2, 2.2}, stone.point(1, 0) + Point{-2, 2.2}),
                         paleSky, .9 * s / 3)
                        .opacity(.4);
            wear += rect({stone.x, stone.bottom() - 5 * s / 3, stone.width, 5 * s / 3},
                         linear({{0, black, 0}, {1, black, .3}}));
            // Rain tongues down from the joints, lichen, and moss in the bed joint below.
            if (random.chance(.4)) {
                const double x0 = stone.x + random.between(.1, .8) * stone.width,
                             w = random.between(4, 12) * s / 3;
                wear += fill(polygon({{x0, stone.y},
                                      {x0 + w, stone.y},
                                      {x0 + w * .6, stone.y + stone.height * random.between(.5, 1.2)},
                                      {x0 + w * .3, stone.y + stone.height * random.between(.5, 1.2)}}),
                             linear({{0, "#1e2630", .5}, {1, "#1e2630", 0}}));
            }
            if (random.chance(.25))
                for (int i = 0; i < 6; ++i)
                    wear +=
                        dot(stone.point(random.between(.1, .9), random.between(.1, .9)),
                            random.between(.6, 1.6) * s / 3, mix("#8a8a60", "#b4ac80", random.between(0, 1)));
            if (random.chance(.3))
                for (int i = 0; i < 6; ++i)
                    wear += oval(stone.point(random.between(.05, .95), 1),
                                 {random.between(2, 5) * s / 3, random.between(1.2, 2.5) * s / 3},
                                 mix("#3e5432", "#7a9054", random.between(0, 1)));
        }
    Node wall{Node{stones}.filtered(grain({.frequency = {.04, .08}, .strength = .3, .octaves = 3})),
              Node{wear}.filtered(blur(.8))};
    // The jambs and the lintel, dressed smooth, the lintel's fan of rays over the door.
    for (double x : {-doorWidth / 2 - 14, doorWidth / 2}) {
        const Point p = near({x, doorHeight, z}), q = near({x + 14, 0, z});
        const Rect jamb{p.x, p.y, q.x - p.x, q.y - p.y};
        wall += worn(random, jamb, quarried(random, "#74807e"))
                    .filtered(grain({.frequency = {.05, .03}, .strength = .3, .octaves = 2}));
        // Tooled in short strokes, darker where the rain splashes its foot.
        for (int i = 0; i < 18; ++i) {
            const Point at = jamb.point(random.between(.15, .85), random.between(.05, .95));
            wall += line(segment(at, at + Point{2 * s, .8 * s}), "#4a5250", .25 * s).opacity(.5);
        }
        wall += rect({jamb.x, jamb.bottom() - 26 * s, jamb.width, 26 * s},
                     linear({{0, "#1a1e24", 0}, {1, "#1a1e24", .5}}));
    }
    const Point l1 = near({-doorWidth / 2 - 24, doorHeight + 40, z}),
                l2 = near({doorWidth / 2 + 24, doorHeight, z});
    const Rect lintel{l1.x, l1.y, l2.x - l1.x, l2.y - l1.y};
    wall += worn(random, lintel, quarried(random, "#7a8480"))
                .filtered(grain({.frequency = {.05, .08}, .strength = .3, .octaves = 2}));
    wall += sunburst(9 * s, 36 * s, 11, "#7a8480", 180, 360).at(lintel.point(.5, .96));
    // Damp at the foot, and the step before the door.
    wall += rect({a.x, near({0, 40, z}).y, b.x - a.x, near({0, -60, z}).y - near({0, 40, z}).y},
                 linear({{0, "#1a1e24", 0}, {1, "#1a1e24", .5}}));
    // The step runs out before the door: its worn tread wet and pale with the sky, its riser in shade.
    const double w = doorWidth / 2 + 22;
    const Node tread = fill(polygon({near({-w, 0, z}), near({w, 0, z}), near({w, 0, z - stepDepth}),
                                     near({-w, 0, z - stepDepth})}),
                            linear({{0, "#4a5460"}, {.5, "#8a96a2"}, {1, "#6a7682"}}))
                           .filtered(grain({.frequency = {.05, .1}, .strength = .25, .octaves = 2}));
    const Node riser =
        fill(polygon({near({-w, 0, z - stepDepth}), near({w, 0, z - stepDepth}),
                      near({w, -stepHeight, z - stepDepth}), near({-w, -stepHeight, z - stepDepth})}),
             linear({{0, "#3a424c"}, {1, "#1e242c"}}));
    const Point hollow = near({0, 0, z - stepDepth * .5});
    wall += Node{tread, riser, glow(hollow, {doorWidth * .3 * s, 4 * s}, paleSky, .35).screened(),
                 line(segment(near({-w, 0, z - stepDepth}), near({w, 0, z - stepDepth})), "#b4c0ca", .6 * s)
                     .opacity(.6)};
    return wall;
}

Node cutOut(const Node& wall, double forward) {
    const double z = doorDistance - forward;
    const Point a = near({-400, 400, z}), b = near({400, -60, z});
    const Point d1 = near({-doorWidth / 2, doorHeight, z}), d2 = near({doorWidth / 2, 0, z});
    // The doorway runs the other way round, so that it cuts a hole.
    Path outline = polygon({a, {b.x, a.y}, b, {a.x, b.y}});
    outline += polygon({d1, {d1.x, d2.y}, d2, {d2.x, d1.y}});
    return Node{wall}.clipped(outline);
}

/// The doorway's depth: its sides and head cut through the wall's thickness, lit from outside.
Node reveal(double forward) {
    // As the eye passes through the doorway, the reveal slips out of sight round it.
    const double z = doorDistance - forward, back = z + 24 * (1 - forward / walkIn), h = doorWidth / 2;
    if (back <= z + .5)
        return {};
    const auto face = [&](Position a, Position b, Position c, Position d, const Paint& paint) {
        return fill(polygon({near(a), near(b), near(c), near(d)}), paint);
    };
    return {
        face({-h, 0, z}, {-h, 0, back}, {-h, doorHeight, back}, {-h, doorHeight, z},
             linear({{0, "#8a9290"}, {1, "#4a4e4c"}}, rightwards)),
        face({h, 0, z}, {h, 0, back}, {h, doorHeight, back}, {h, doorHeight, z},
             linear({{0, "#3a3e3c"}, {1, "#6a7270"}}, rightwards)),
        face({-h, doorHeight, z}, {h, doorHeight, z}, {h, doorHeight, back}, {-h, doorHeight, back},
             "#2a2e2e"),
        face({-h, 0, z}, {h, 0, z}, {h, 0, back}, {-h, 0, back}, linear({{0, "#6a7480"}, {1, "#3a4048"}}))};
}

/// The door leaf, swung in by some degrees, its ring and key drawn apart.
Node doorLeaf(double degrees, double forward, double bolt) {
    const Leaf leaf{{0, -doorHeight, doorWidth, doorHeight},
                    8,
                    armouryDoorFace(1),
                    rect({0, -doorHeight, doorWidth, doorHeight}, "#2a1e16"),
                    "#2a1e16"};
    Node door{swungDoor(near, leaf, {-doorWidth / 2, 0, doorDistance - forward}, -degrees)};
    if (degrees == 0 && bolt > 0) {
        // The bolt's tongue shows across the gap at the latch side until it is drawn back.
        const Point at = onDoor({doorWidth, -keyholeHeight});
        door += rect({at.x - 10, at.y - 8, 10 + 24 * bolt, 16}, metal(bronze, downwards), 2);
    }
    return door;
}

/// The ring hung from the boss, swung by some degrees about it.
Node ring(double degrees) {
    const double s = doorScale();
    const Node hung{
        ovalLine({2, 16 * s}, {10 * s, 13 * s}, black, 4 * s).opacity(.35).filtered(blur(3)),
        ovalLine({0, 13 * s}, {10 * s, 13 * s}, "#2a2418", 4.4 * s),
        ovalLine({0, 13 * s}, {10 * s, 13 * s}, metal(mix(bronze, verdigris, .3), downwards), 3.6 * s),
        ovalLine({-1, 12 * s}, {9 * s, 12 * s}, "#e8e0b8", .6 * s).opacity(.5),
        rect({-3 * s, -2 * s, 6 * s, 5 * s}, metal(bronze, downwards), s)};
    return hung.rotated(degrees).at(bossPoint());
}

Node closedDoor(double ringDegrees, double bolt) {
    return {doorLeaf(0, 0, bolt), ring(ringDegrees)};
}

/// The whole view as the eye walks in by `forward` and the door stands open by `degrees`.
Node house(double forward, double degrees, bool shutters) {
    return {rect(closeUp, "#14100c"), backWall(forward, shutters),   sides(forward),
            reveal(forward),          doorLeaf(degrees, forward, 0), cutOut(frontWall(forward), forward)};
}

Node clue() {
    Node row;
    for (int i = 0; i < weaponCount; ++i)
        row += weapon(level3::weaponWallOrder[size_t(i)], 200, true).at((i - 2.5) * 64, 0);
    return row;
}

/// Inside the house: the daylight through the door behind the eye, warm off the lime, falling away into
/// the dark at the top and the corners.
View insideView() {
    const Rect c = closeUp;
    return {
        Node{rect(c, "#6e5e4a"),
             glow({c.x + c.width * .5, c.bottom()}, {c.width * .7, c.height * .6}, "#c8a070", .5).screened(),
             vignette(c, .7)}};
}

Symbol stages(const View& view) {
    const View inside = insideView();
    Symbol clip(taken);
    clip.label("a1", 1)
        .label("a2", ringHung)
        .label("p1", keyTurns)
        .label("p2", boltBack)
        .label("a3", pulled)
        .label("a4", walls)
        .label("a5", taken);
    // Before the door opens: the house front and the shut door.
    const Node front = Node{backWall(0, true), sides(0), cutOut(frontWall(0), 0)};
    clip.add(view.backdrop(front)).until(pulled);
    clip.add(view.sprite(doorLeaf(0, 0, 1))).frame(1);
    // The ring is hooked in and swings to rest.
    clip.flipbook(ringFrom, ringHung - 1, 7, [&](double share) {
        const double swing = 40 * cosine(share * 540) * (1 - share);
        return view.sprite(closedDoor(swing, 1));
    });
    clip.add(view.sprite(closedDoor(0, 1))).frames(ringHung, boltBack - 1);
    addKeyTurn(clip, view,
               {.key = armouryKey(100),
                .keyhole = keyholePoint(),
                .scale = 1.6,
                .appears = keyAppears,
                .home = keyHome,
                .turned = keyTurned,
                .until = pulled});
    // The bolt knocks back: its tongue withdraws, the door gives a little.
    clip.flipbook(boltBack, pulled - 1, 3, [&](double share) {
        return view.sprite(
            Node{closedDoor(4 * sine(share * 360), 1 - smooth(share * 2))}.at(share < .3 ? 1.5 : 0, 0));
    });
    clip.add(view.sprite(closedDoor(0, 0))).frame(pulled);
    // Pulled by its ring, the door swings in; then the eye follows it to the back wall.
    clip.flipbook(pulled + 1, swung, 6,
                  [&](double share) { return view.sprite(Node{house(0, wideOpen * smooth(share), true)}); });
    clip.flipbook(swung + 1, walls - 1, 4,
                  [&](double share) { return inside.sprite(house(walkIn * smooth(share), wideOpen, true)); });
    clip.add(inside.backdrop(house(walkIn, wideOpen, false))).from(walls);

    // The picture: twelve shutters over the six niches, and each niche's weapon behind them.
    Symbol picture;
    const Symbol top = shutter(inside, 0), bottom = shutter(inside, 1);
    for (int column = 1; column <= weaponCount; ++column) {
        Symbol release(2);
        const int item = level3::weaponBehindColumn[size_t(column - 1)];
        const Rect c = columnRect(column);
        release.add("obj" + std::to_string(item), inside.thing(hanging(column), c.inset(-4))).frame(2);
        picture.add("a" + std::to_string(column), release);
    }
    for (int column = 1; column <= weaponCount; ++column) {
        picture.add("q" + std::to_string(column), top).at(shutterRect(column, 0).centre());
        picture.add("q" + std::to_string(column + weaponCount), bottom).at(shutterRect(column, 1).centre());
    }
    clip.add("pic", picture).frame(walls);
    const Rect wall{columnRect(1).x - 10, columnRect(1).y - 10, columnRect(6).right() - columnRect(1).x + 20,
                    columnRect(1).height + 20};
    addCoveredSpot(clip, walls, wall);
    clip.add("skipbtn", skipButton()).at(closeUp.right() - 120, closeUp.bottom() - 50).frame(walls);
    // Every column open, each weapon on its pegs until it is taken.
    for (int column = 1; column <= weaponCount; ++column) {
        const int item = level3::weaponBehindColumn[size_t(column - 1)];
        clip.add("obj" + std::to_string(item), inside.thing(hanging(column), columnRect(column).inset(-4)))
            .frame(taken);
    }

    const Point boss = bossPoint(), keyhole = keyholePoint();
    addLockedSpot(clip, 1, {boss.x - 60, boss.y - 60, 120, 120}, boss);
    addLockedSpot(clip, ringHung, {keyhole.x - 60, keyhole.y - 50, 120, 110}, keyhole);
    const double s = doorScale();
    clip.touch(Rect{boss.x - 16 * s, boss.y - 2 * s, 32 * s, 30 * s}).frame(pulled);
    // The last drops fall outside; once the eye is in the house they are behind it.
    clip.add(closeAir("armoury air")).until(swung).passive();
    return clip;
}

Symbol armouryCloseUp() {
    const View view = closeUpView({camera({(doorLeft + doorRight) / 2, keyholeHeight, armouryFront}), 3.6});
    Symbol panel;
    panel.add("mc18", stages(view));
    panel.add("cle2", clueMark(clue().scaled(.9))).at(closeUp.x + 130, closeUp.y + 95).hidden();
    return panel;
}

const Export a18("VRN_3", "a18", armouryCloseUp);

} // namespace
} // namespace level3::art::gate
