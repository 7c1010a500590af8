// The office's walls, floor and ceiling, the shuttered window, the door out to the forecourt and the charts.
#include "art/level2/office/office.h"

#include <algorithm>
#include <string>

namespace level2::art::office {
namespace {

constexpr Colour distemper = "#d2c7a0", dadoGreen = "#2c4c3a", railBrown = "#5a3a24", ochre = "#caa456";

/// A wall's bands from the floor up, on a plane drawn in (along, -height).
struct WallRun {
    Plane surface;
    double start, end;
};

Path band(const WallRun& wall, double bottom, double top) {
    return wall.surface(Path(Rect{wall.start, -top, wall.end - wall.start, top - bottom}));
}

/// The stepped zig-zag stencilled below the picture rail: a band that climbs and falls in steps.
Node zigzag(const WallRun& wall, double base) {
    constexpr double step = 3.6, rise = 3, steps = 3, thick = 3.2;
    std::vector<Point> upper, lower;
    double along = wall.start, height = 0;
    for (int index = 0; along < wall.end; ++index) {
        const bool climbing = int(index / steps) % 2 == 0;
        upper.push_back({along, -(base + height)});
        along += step;
        upper.push_back({along, -(base + height)});
        height += climbing ? rise : -rise;
    }
    for (auto it = upper.rbegin(); it != upper.rend(); ++it)
        lower.push_back({it->x, it->y + thick});
    std::vector<Point> outline = upper;
    outline.insert(outline.end(), lower.begin(), lower.end());
    // The stencil's ground band, the zig-zag on it and its echo in oxblood beneath, a little worn.
    std::vector<Point> echo;
    for (Point p : outline)
        echo.push_back(p + Point{0, 4.6});
    return Node{
        fill(band(wall, base - 6, base + 13.5), tone(bottle, -.35)).opacity(.7),
        fill(wall.surface(polygon(echo)), oxblood).opacity(.8),
        fill(wall.surface(polygon(outline)), ochre).opacity(.92),
        fill(band(wall, base - 7, base - 5.6), ochre).opacity(.8),
        fill(band(wall, base + 13.5, base + 14.9), ochre).opacity(.8),
    }
        .filtered(grain({.frequency = {.3, .2}, .strength = .35, .octaves = 2}));
}

/// Glazed tiles to the dado rail, each its own shade of green, a few crazed, chipped or gone.
Node tiledDado(const WallRun& wall) {
    constexpr double size = 15, top = 98;
    Random random("office tiles" + std::to_string(int(wall.start)) + std::to_string(int(wall.end)));
    Node tiles{fill(band(wall, 0, top), "#4e5044")};
    for (double along = wall.start; along < wall.end; along += size)
        for (double height = 16; height < top; height += size) {
            const Rect tile{along + .5, -std::min(height + size, top) + .5, size - 1,
                            std::min(size, top - height) - 1};
            if (random.chance(.012))
                continue; // fallen off, leaving the grey bed
            const Colour glaze = tone(dadoGreen, random.between(-.14, .16));
            tiles += fill(wall.surface(Path(tile)), glaze);
            tiles += line(wall.surface(segment({tile.x + .6, tile.y + .8}, {tile.right() - 1, tile.y + .8})),
                          tone(glaze, .55), .5)
                         .opacity(.5);
            if (random.chance(.05)) {
                const Point corner =
                    random.chance(.5) ? Point{tile.x, tile.y} : Point{tile.right(), tile.bottom()};
                const double reach = random.between(2, 5) * (corner.x == tile.x ? 1 : -1);
                tiles +=
                    fill(wall.surface(polygon({corner, corner + Point{reach, 0}, corner + Point{0, reach}})),
                         "#d8d0b4");
            }
            if (random.chance(.06))
                tiles +=
                    line(wall.surface(polyline({{tile.x + random.between(1, 5), tile.y},
                                                tile.centre() + Point{random.spread(3), random.spread(3)},
                                                {tile.right(), tile.y + random.between(4, 12)}})),
                         "#1a2a20", .5);
        }
    // The capping row of rounded tiles under the rail.
    tiles += fill(band(wall, top - 2, top + 1), linear({{0, "#c8b880"}, {1, "#6a6040"}}));
    return tiles;
}

Node wallFace(const WallRun& wall) {
    return {
        fill(band(wall, 0, ceiling), face(bottle)),
        fill(band(wall, 262, ceiling), tone(distemper, -.3)),
        tiledDado(wall),
        fill(band(wall, 0, 16), linear({{0, "#3a2418"}, {1, "#24160e"}})),
        fill(band(wall, 15, 16.5), tone(railBrown, .4)),
        fill(band(wall, 98, 104),
             linear({{0, tone(railBrown, .45)}, {.4, railBrown}, {1, tone(railBrown, -.6)}})),
        fill(band(wall, 262, 267), linear({{0, tone(railBrown, .4)}, {1, tone(railBrown, -.5)}})),
        fill(band(wall, 312, ceiling), linear({{0, tone(distemper, -.3)}, {1, tone(distemper, .2)}})),
        zigzag(wall, 242),
    };
}

/// Paint flaked off to the plaster, and plaster to the brick, where damp came in.
Node flaking(Random& random, const Plane& surface, Rect area) {
    const Path outer =
        ragged(random, {area.point(0, 0), area.point(1, .1), area.point(.9, 1), area.point(.1, .9)});
    const Rect inner = area.inset(area.width * .25);
    const Path bare =
        ragged(random, {inner.point(0, 0), inner.point(1, .2), inner.point(.8, 1), inner.point(0, .8)});
    return {fill(surface(outer), "#c9bb92").stroked(tone(bottle, -.6), .6),
            fill(surface(bare), "#9a5a40").opacity(.8)};
}

Node dampStreaks(Random& random, const Plane& surface, double from, double to) {
    Node streaks;
    for (int index = 0; index < 7; ++index) {
        const double x = random.between(from, to), length = random.between(40, 140);
        streaks += line(surface(segment({x, -318}, {x + random.spread(3), -318 + length})), "#4a3a20",
                        random.between(4, 10))
                       .opacity(.16)
                       .filtered(blur(3));
    }
    return streaks;
}

Node dampStains(Random& random) {
    const struct {
        Plane surface;
        Rect area;
        bool rising = false;
    } stains[] = {
        {backPlane(), {-40, -262, 70, 44}},
        {backPlane(), {226, -262, 74, 70}},
        {backPlane(), {-300, -262, 40, 30}},
        {leftWall(), {440, -262, 80, 96}},
        {leftWall(), {300, -262, 60, 52}},
        {rightWall(), {460, -262, 90, 64}},
        // Damp rising from behind the tiles, under the log and the photograph.
        {backPlane(), {-150, -142, 96, 40}, true},
        {backPlane(), {150, -150, 70, 48}, true},
    };
    Node all;
    for (const auto& stain : stains)
        all += dampStain(random, stain.surface, stain.area, stain.rising);
    return all;
}

Node floor() {
    const Plane ground = camera.level(0);
    Random random("office linoleum");
    Node sheet = fill(ground(Path(Rect{-halfWidth, 240, 2 * halfWidth, backWall - 240})), face(oxblood));
    // Marbling streaks that run along the sheet, and its seams.
    for (int index = 0; index < 46; ++index) {
        const double x = random.between(-halfWidth, halfWidth), z = random.between(240, backWall);
        const double length = random.between(20, 70);
        sheet += line(ground(segment({x, z}, {x + random.spread(6), z + length})),
                      index % 3 ? tone(oxblood, .25) : tone(oxblood, -.4), random.between(.6, 1.6))
                     .opacity(.5);
    }
    for (double x = -halfWidth + 92; x < halfWidth; x += 92)
        sheet += line(ground(segment({x, 240}, {x, backWall})), "#3a1210", 1).opacity(.7);
    // The inlaid border a hand's width from the walls.
    const Path border = ground(polyline({{-halfWidth + 18, 240},
                                         {-halfWidth + 18, backWall - 18},
                                         {halfWidth - 18, backWall - 18},
                                         {halfWidth - 18, 240}}));
    sheet += line(border, "#2a1410", 5).opacity(.7);
    sheet += line(border, "#b08a50", 1.4).opacity(.45);
    // The keeper's path from the door to the desk has worn the sheet pale.
    sheet +=
        fill(ground(ring({-140, 430}, {120, 40})), tone(oxblood, .35)).opacity(.55).filtered(blur(14, .3));
    sheet += fill(ground(ring({10, 440}, {60, 26})), tone(oxblood, .3)).opacity(.5).filtered(blur(10, .3));
    sheet += scuffs(random, {300, 560, 600, 140}, {.count = 40, .length = 22, .width = .8});
    // Where the chair's feet have ground through to the brown backing, and the burns of dropped matches.
    for (Point worn : {Point{-120, 412}, Point{-40, 452}, Point{-190, 420}}) {
        const Path patch = ragged(
            random, {worn + Point{-12, -5}, worn + Point{10, -6}, worn + Point{14, 4}, worn + Point{-6, 7}});
        sheet += fill(ground(patch), "#6a4a34").opacity(.7).filtered(blur(1, .2));
        sheet += line(ground(patch), tone(oxblood, .4), .6).opacity(.5);
    }
    for (int index = 0; index < 9; ++index)
        sheet +=
            fill(ground(ring({random.between(-200, 160), random.between(300, 480)}, {1.6, 1.2})), "#1a0c08")
                .opacity(.6);
    return sheet;
}

Node ceilingFace() {
    const Plane top = camera.level(ceiling);
    Random random("office ceiling");
    Node plaster{
        fill(top(Path(Rect{-halfWidth, nearest - 200, 2 * halfWidth, backWall - nearest + 200})), distemper)};
    plaster += fill(top(ring({-160, 420}, {70, 40})), "#8a7040").opacity(.25).filtered(blur(8, .3));
    plaster +=
        line(top(polyline({{-240, 380}, {-200, 420}, {-210, 470}, {-150, 520}})), "#6a5a40", .8).opacity(.4);
    // Where the roof lets the rain in, over the bucket: a brown tide mark and plaster blown round it.
    plaster += fill(top(ring({62, 384}, {34, 16})), "#7a5a30").opacity(.45).filtered(blur(3, .3));
    plaster += ovalLine(top(Point{62, 384}), {30, 6}, "#4a3018", 1.2).opacity(.5);
    plaster += fill(top(ring({62, 384}, {6, 3})), "#3a2810").opacity(.7);
    // The ceiling rose that the lamp hangs from.
    plaster += fill(top(ring({lampShade.x, lampShade.z}, {14, 14})), tone(distemper, .1)).stroked(ink, .5);
    // Soot from years of the lamp, in a ring round the rose.
    plaster +=
        fill(top(ring({lampShade.x, lampShade.z}, {60, 40})), "#3a3020").opacity(.35).filtered(blur(10, .3));
    return plaster;
}

/// The cable from the fuse holder runs in its conduit along the ceiling to the lamp.
Node conduit() {
    const double z = fuseHolderArea.x + fuseHolderArea.width / 2, y = ceiling - 3;
    const Path run = polyline(
        {camera({-halfWidth, y, z}), camera({lampShade.x, y, z}), camera({lampShade.x, y, lampShade.z})});
    Node pipe{line(run, "#1a1a16", 4.2), line(run, tube("#7a7a70"), 3)};
    for (double x : steps(-260, -20, 60))
        pipe += dot(camera({x, y, z}), 2.2, ball("#5a5a52"));
    return pipe;
}

/// A riveted steel joist across the ceiling, and the cracks in the plaster beside it.
Node joist(double z) {
    constexpr double width = 12, depth = 14;
    const Node beam =
        camera.recedingFaces({-halfWidth, halfWidth, ceiling - depth, ceiling, z, z + width}, "#7a4a34");
    // Painted in red oxide long ago; the bottom flange stands proud of the web.
    Node steel{beam, shape(camera.front(z)(Path(Rect{-halfWidth, -ceiling, 2 * halfWidth, depth})),
                           linear({{0, "#5a3426"}, {.7, "#8a5038"}, {.72, "#a06a4a"}, {1, "#6a3a28"}}), .8)};
    Random random("ceiling cracks" + std::to_string(int(z)));
    for (double x : steps(-290, 290, 14))
        steel += dot(camera({x, ceiling - 4, z}), 1.3, ball("#9a9a8a"));
    // Rust weeping from the rivets and from where the paint has flaked, down the web.
    for (int index = 0; index < 16; ++index) {
        const double x = random.between(-290, 290), drop = random.between(3, 10);
        steel +=
            line(camera.front(z)(segment({x, -ceiling + 3}, {x + random.spread(1), -ceiling + 3 + drop})),
                 "#7a3a18", random.between(.8, 2.2))
                .opacity(.55);
    }
    steel += line(camera.front(z)(
                      segment({-halfWidth, -ceiling + depth - .6}, {halfWidth, -ceiling + depth - .6})),
                  "#8a8474", 1)
                 .opacity(.5);
    for (int index = 0; index < 3; ++index) {
        const double x = random.between(-240, 200);
        steel +=
            line(camera.level(ceiling)(polyline(
                     {{x, z + width}, {x + random.spread(20), z + 50}, {x + random.spread(30), z + 90}})),
                 "#2a2418", .9)
                .opacity(.6);
    }
    return steel;
}

Node corners() {
    const Point backCorners[] = {camera({-halfWidth, 0, backWall}), camera({-halfWidth, ceiling, backWall}),
                                 camera({halfWidth, ceiling, backWall}), camera({halfWidth, 0, backWall})};
    Path edges = polyline({backCorners[0], backCorners[1], backCorners[2], backCorners[3], backCorners[0]});
    edges += segment(camera({-halfWidth, 0, 240}), backCorners[0]);
    edges += segment(camera({halfWidth, 0, 240}), backCorners[3]);
    return line(edges, black, 16).opacity(.45).filtered(blur(7, .1));
}

} // namespace

Node dampStain(Random& random, const Plane& surface, Rect area, bool rising) {
    Node stain;
    for (int flood = 0; flood < 3; ++flood) {
        const double shrink = flood * .16, tall = area.height * (1 - shrink * random.between(.8, 1.4));
        const Rect inner{area.x + area.width * shrink * random.between(.6, 1.2),
                         rising ? area.bottom() - tall : area.y, area.width * (1 - shrink * 1.8), tall};
        const double flat = rising ? 1 : 0, far = 1 - flat;
        const Path edge =
            ragged(random, {inner.point(0, flat), inner.point(1, flat), inner.point(.9, .3 * flat + .7 * far),
                            inner.point(.55, far), inner.point(.15, .2 * flat + .8 * far)});
        stain += fill(surface(edge), "#6a5428").opacity(.22 + flood * .08).filtered(blur(4, .2));
        stain += line(surface(edge), "#3a2810", .8).opacity(.28).filtered(blur(1.2, .2));
    }
    return stain;
}

Node stencilFrieze(const Plane& surface, double start, double end) {
    return zigzag({surface, start, end}, 242);
}

Point onLeftWall(double z, double height) {
    return camera({-halfWidth, height, z});
}

Node shell() {
    Random random("office walls");
    const WallRun back{backPlane(), -halfWidth, halfWidth};
    const WallRun left{leftWall(), nearest - 100, backWall};
    const WallRun right{rightWall(), nearest - 100, backWall};
    Node walls{
        rect(stage, "#20281e"),
        wallFace(back),
        wallFace(left),
        wallFace(right),
        flaking(random, backPlane(), {-262, -96, 18, 14}),
        // A paler square where a frame hung until someone took it down, and its nail.
        fill(backPlane()(Path(Rect{40, -186, 44, 34})), tone(bottle, .18))
            .opacity(.5)
            .filtered(blur(1.2, .2)),
        dot(camera({62, 188, backWall}), 1, "#2a2a24"),
        dampStreaks(random, backPlane(), -280, 280),
        dampStains(random),
    };
    return Node{walls.filtered(grain({.frequency = {.1, .06}, .strength = .14, .octaves = 2})),
                ceilingFace(),
                floor(),
                conduit(),
                joist(424),
                joist(362),
                corners()};
}

Node shutters() {
    const Plane wall = rightWall();
    constexpr double sill = 4, height = lintel - sill;
    Random random("office shutters");
    Node window{
        // The reveal, deep in the thick wall, and the threshold stone.
        fill(wall(Path(Rect{windowNear - 10, -lintel - 10, windowFar - windowNear + 20, height + 14})),
             face("#5a5640")),
        fill(camera.level(0)(Path(Rect{halfWidth - 14, windowNear - 6, 14, windowFar - windowNear + 12})),
             "#8a8070"),
    };
    // Two leaves of boards, each with a rail and a brace, meeting at the crack.
    for (double z = windowNear; z < windowFar - 1; z += 11.25) {
        const Colour plank = tone("#8a9a8c", random.between(-.2, .08));
        window += fill(wall(Path(Rect{z + .3, -lintel, 10.6, height})), face(plank)).stroked(ink, .35);
        window +=
            line(wall(segment({z + 2, -lintel + 4}, {z + 2, -sill - 4})), tone(plank, .4), .8).opacity(.5);
    }
    for (double h : {sill + 30, 130., lintel - 30})
        for (auto [from, to] : {std::pair{windowNear, crackZ - .6}, std::pair{crackZ + .6, windowFar}})
            window += fill(wall(Path(Rect{from, -h - 6, to - from, 12})), face("#76867a")).stroked(ink, .5);
    window += line(wall(segment({windowNear + 4, -sill - 34}, {crackZ - 4, -124})), face("#56624f"), 5);
    window += line(wall(segment({crackZ + 4, -sill - 34}, {windowFar - 4, -124})), face("#56624f"), 5);
    // Strap hinges nailed across each leaf, from the reveal.
    for (double h : {sill + 36, lintel - 36}) {
        window += line(wall(segment({windowNear - 2, -h}, {windowNear + 34, -h})),
                       metal("#3a3430", downwards), 3.2);
        window +=
            line(wall(segment({windowFar + 2, -h}, {windowFar - 34, -h})), metal("#3a3430", downwards), 3.2);
        for (double z : {windowNear + 10, windowNear + 26, windowFar - 10, windowFar - 26})
            window += dot(wall(Point{z, -h}), 1, "#8a7a6a");
    }
    // The iron bar across both leaves, in its staples, and the hasp.
    window +=
        line(wall(segment({windowNear - 4, -170}, {windowFar + 4, -170})), metal("#4a3a30", downwards), 5);
    for (double z : {windowNear + 6, windowFar - 6})
        window += dot(wall(Point{z, -170}), 3, ball("#5a4a3a"));
    // Flakes off the shutter paint, down to the grey wood.
    for (int index = 0; index < 14; ++index) {
        const Point p{random.between(windowNear + 3, windowFar - 6), -random.between(sill + 6, lintel - 8)};
        window += fill(wall(Path(Rect{p.x, p.y, random.between(2, 5), random.between(2, 9)})), "#8a7a60")
                      .opacity(.8);
    }
    window += line(wall(segment({crackZ, -lintel}, {crackZ, -sill})), "#0a0806", 1.6);
    return window;
}

Node doorway() {
    const Plane wall = leftWall();
    const double width = doorFar - doorNear;
    Node door{
        fill(wall(Path(Rect{doorNear - 9, -doorHeight - 9, width + 18, doorHeight + 9})), face(railBrown))
            .stroked(ink, 1),
        fill(wall(Path(Rect{doorNear, -doorHeight, width, doorHeight})), face("#4c5a44")).stroked(ink, 1),
    };
    for (Rect field :
         {Rect{doorNear + 10, -doorHeight + 12, width - 20, 80}, Rect{doorNear + 10, -112, width - 20, 94}}) {
        door += fill(wall(Path(field)), face("#3e4a38")).stroked(ink, .8);
        door +=
            line(wall(segment({field.x + 1, field.y + 1}, {field.x + 1, field.bottom() - 1})), "#8a9a7a", 1)
                .opacity(.6);
    }
    // Worn bare round the knob, where the keeper's hand went.
    const Point knob = onLeftWall(doorFar - 9, 100);
    door += glow(knob, {14, 22}, "#7a5a3a", .8);
    door += dot(knob + Point{1, 1.5}, 6, black).opacity(.5);
    door += dot(knob, 5.5, ball(brass));
    door += fill(wall(Path(Rect{doorFar - 11, -88, 3, 6})), ink);
    door += fill(wall(Path(Rect{doorNear, -3, width, 3})), "#20140c");
    return door;
}

} // namespace level2::art::office
