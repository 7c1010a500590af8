// The keeper's bench against the back wall: its oak top scarred and oiled, the pegboard above with his
// tools hanging in their places, the clamp-on lamp, the locked tool chest and the drawer that sticks.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

constexpr Colour benchOak = "#8a6234", hardboard = "#a8844e", brassHasp = "#c9973c";

Point onBack(double x, double height) {
    return backPlane()({x, -height});
}

/// An upright bar hanging from its top: a handle or a shank. A filled shape, so its shading has width.
Node bar(double top, double length, double width, const Paint& paint) {
    return rect({-width / 2, top, width, length}, paint, width / 3).stroked(ink, .3);
}

/// One hanging tool, drawn face-on on the pegboard in centimetres from its peg.
Node hangingTool(int kind) {
    const Paint steel = metal(oiledSteel, rightwards);
    switch (kind) {
    case 0: // a spanner
        return {bar(2, 20, 2.4, steel), ovalLine({0, 2}, {2.8, 2.8}, "#8a969a", 1.6),
                ovalLine({0, 24}, {3.2, 3.2}, "#8a969a", 1.8)};
    case 1:
    case 6: // a hammer
        return {bar(2, 26, 2.6, tube("#8a5a30")), rect({-7, 0, 14, 5}, steel, 1).stroked(ink, .3)};
    case 2: // a saw
        return {fill(polygon({{-3, 0}, {3, 0}, {6, 30}, {-5, 30}}), steel).stroked(ink, .3),
                rect({-4, -8, 8, 9}, signalRed, 2).stroked(ink, .3)};
    case 4: // a screwdriver
        return {bar(0, 11, 3.6, tube(signalRed)), bar(11, 14, 1.3, steel)};
    case 5: // a coil of wire on its hook
        return {ovalLine({0, 9}, {6, 8}, "#a06a30", 1.4), ovalLine({0, 10}, {5, 7}, "#8a5a28", 1.4)};
    default: // pliers
        return {line(polyline({{-1, 0}, {-2.5, 10}, {-4, 20}}), signalRed, 1.8),
                line(polyline({{1, 0}, {2.5, 10}, {4, 20}}), signalRed, 1.8), bar(-6, 6, 2.6, steel)};
    }
}

Node pegHoles(const Plane& surface, Rect area) {
    Node holes;
    for (double x = area.x + holePitch / 2; x < area.right(); x += holePitch)
        for (double y = area.y + holePitch / 2; y < area.bottom(); y += holePitch)
            holes += dot(surface({x, -y}), .9, "#1a120a");
    return holes;
}

/// What the keeper kept on the bench's bottom board: a sack of sawdust slumped at one end, a box of scrap,
/// tins of paint and a coil of rope, all in the dark under the top.
Node underBench() {
    const double z = bench.front + 16, y = 14;
    Random random("under bench");
    const Placement sackAt = camera.at({-268, y, z});
    // The sack: a fat hessian body slumped against the leg, its neck tied off with twine.
    const Path body = Path(Point{-17, 0})
                          .curveTo({-22, -12}, {-16, -24}, {-6, -27})
                          .lineTo({-3, -31})
                          .lineTo({3, -31})
                          .lineTo({6, -27})
                          .curveTo({16, -24}, {22, -12}, {17, 0})
                          .close();
    Node sack{shape(body, radial({{0, "#d8b47a"}, {.7, "#a07c48"}, {1, "#5a4424"}},
                                 {.centre = {.35, .4}, .radius = .7}))};
    for (double dy = -4; dy > -26; dy -= 3)
        sack += line(Path(Point{-18, dy}).curveTo({0, dy + 1.5}, {18, dy}), "#6a5030", .4).opacity(.6);
    sack += line(segment({-4, -28}, {4, -28}), "#3a2a14", 1.4);
    sack += line(Path("M-3 -31 L-6 -35 M3 -31 L5 -36"), "#8a6a3a", 1.4);
    sack += fill(Path(ring({0, -1}, {16, 2})), "#000000").opacity(.3);
    Node stores{sack.at(sackAt)};
    stores += camera.recedingFaces({-110, -62, y, y + 16, z, z + 30}, "#6a4a2a");
    stores += shape(camera.front(z)(Path(Rect{-110, -y - 16, 48, 16})), face("#7a5530"));
    for (double x : {-102.0, -86.0, -74.0})
        stores +=
            line(segment(camera({x, y + 20, z + 10}), camera({x + 4, y + 26, z + 14})), metal(oiledSteel), 2);
    for (const double x : {-196.0, -180.0})
        stores += Node{rect({-6, -14, 12, 14}, tube(x < -190 ? "#4a5a6a" : "#7a7a70")),
                       rect({-6, -15, 12, 2}, metal(oiledSteel))}
                      .at(camera.at({x, y, z + 4}));
    const Point coil = camera({-146, y, z + 8});
    for (int i = 0; i < 4; ++i)
        stores += ovalLine(coil + Point{0, -4.0 - i * 3}, {22, 5}, i % 2 ? "#a08050" : "#8a6a40", 2.6);
    return stores;
}

} // namespace

Node pegboardDrawn() {
    const Plane wall = backPlane();
    const Rect p = pegboard;
    Node board{fill(wall(Path(Rect{p.x + 2, -p.bottom() - 2, p.width, p.height})), "#0e0c0a").opacity(.6),
               fill(wall(Path(Rect{p.x, -p.bottom(), p.width, p.height})), face(hardboard)),
               pegHoles(wall, p)};
    // The painted outline of every tool's place, so a missing one shows; the file's place is empty.
    Random random("pegboard");
    int kind = 0;
    for (double x = p.x + 16; x < p.right() - 10; x += 22, ++kind) {
        const double y = p.bottom() - 10 - (kind % 2) * 40;
        const Node tool = hangingTool(kind % 7).scaled(1.35);
        const Placement at = wall.at({x, -y});
        board += tool.at(at).stroked(signalRed, 1.2, .0);
        if (kind == 5)
            board += ovalLine(wall({x, -y + 14}), {4, 14}, signalRed, 1).opacity(.7);
        else
            board += Node{tool}.filtered(castShadow({.offset = {-1.5, 2}, .softness = 1.5})).at(at);
        board += dot(wall({x, -y}), 1.4, ball(oiledSteel));
    }
    // Grease from the keeper's hands, and the shelf along the foot with its steel brackets.
    board += fill(wall(ring({p.x + 120, -p.y - 40}, {40, 24})), "#3a2a14").opacity(.35).filtered(blur(6));
    board += camera.recedingFaces({p.x, p.right(), p.y + 8, p.y + 11, backWall - 14, backWall}, oak);
    board += fill(wall(Path(Rect{p.x, -p.y - 11, p.width, 3})), face(oak)).stroked(ink, .4);
    for (double x : {p.x + 10, p.right() - 10})
        board += line(segment(onBack(x, p.y + 8), onBack(x, p.y - 6)), metal(oiledSteel), 2.5);
    for (double x : {p.x + 4, p.right() - 4})
        for (double y : {p.y + 6, p.bottom() - 6})
            board += boltHead(onBack(x, y), 6);
    return board;
}

Node benchDrawn() {
    const Box b = bench;
    Random random("bench");
    const Plane front = camera.front(b.front);
    Node drawn{camera.recedingFaces({b.left, b.right, b.top - 6, b.top, b.front, b.back}, benchOak)};
    // The top's front edge, thick oak, and the carcass below.
    drawn +=
        fill(front(Path(Rect{b.left, -b.top, b.right - b.left, 6})), face(benchOak)).filtered(lyingWood());
    drawn += fill(front(Path(Rect{b.left + 6, -b.top + 6, b.right - b.left - 12, b.top - 6})),
                  linear({{0, "#4a3018"}, {1, "#2a1a0e"}}));
    for (double x : {b.left + 4, b.right - 10})
        drawn += fill(front(Path(Rect{x, -b.top + 6, 8, b.top - 6})), face(tone(benchOak, -.2)))
                     .filtered(uprightWood());
    drawn += fill(front(Path(Rect{b.left + 6, -14, b.right - b.left - 12, 5})), face(tone(benchOak, -.25)));
    drawn += underBench();
    // Scars, burns and a film of sawdust on the top.
    const Plane top = camera.level(b.top);
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(b.left + 10, b.right - 10),
                     z = random.between(b.front + 4, b.back - 4);
        drawn +=
            line(top(segment({x, z}, {x + random.between(-18, 18), z + random.spread(3)})), "#3a2410", .7)
                .opacity(.7);
    }
    drawn += fill(top(ring({-90, 510}, {30, 10})), sawdust).opacity(.55).filtered(blur(3));
    drawn += fill(top(ring({-260, 520}, {14, 8})), "#1a0e08").opacity(.5).filtered(blur(2));
    // What the keeper left out: a coffee tin of screws, a rag, a file and the tin's spilt screws.
    const Point tin = camera({-110, b.top, b.front + 20});
    drawn += rect({tin.x - 8, tin.y - 18, 16, 18}, tube("#7a6a4a")).stroked(ink, .5);
    drawn += oval(tin + Point{0, -18}, {8, 2.5}, "#3a3020");
    const Point rag = camera({-260, b.top, b.front + 30});
    drawn += fill(ragged(random, {rag + Point{-14, -4}, rag + Point{10, -7}, rag + Point{16, 2},
                                  rag + Point{-10, 4}}),
                  "#8a3a2a")
                 .stroked(ink, .4);
    const Point file = camera({-60, b.top, b.front + 16});
    drawn += line(segment(file + Point{-30, 0}, file + Point{4, -4}), metal(oiledSteel), 2.6);
    drawn += line(segment(file + Point{4, -4}, file + Point{18, -6}), tube("#6a3a1a"), 3.4);
    for (int i = 0; i < 6; ++i)
        drawn += dot(tin + Point{random.between(-30, -12), random.between(-2, 3)}, 1, "#c0c0b0");
    // A vice bolted to the left end.
    const Point vice = camera({b.left + 24, b.top, b.front + 4});
    drawn += block({vice.x - 16, vice.y - 26, 32, 26}, oiledSteel);
    drawn += line(segment(vice + Point{-26, -12}, vice + Point{26, -12}), metal(oiledSteel, downwards), 3);
    drawn += boltRow(vice + Point{-10, -4}, vice + Point{10, -4}, 2, 5);
    return drawn;
}

Node drawer() {
    const Plane front = camera.front(bench.front - .5);
    const Rect d = drawerFront;
    const Point knob = front({d.x + d.width / 2, -d.y + d.height / 2});
    return {fill(front(Path(Rect{d.x, -d.y, d.width, d.height})), face(tone(benchOak, -.1)))
                .filtered(lyingWood())
                .stroked(ink, .8),
            // Stuck a finger's width proud on one side, skewed on its runners.
            line(front(segment({d.x, -d.y + d.height}, {d.x + d.width, -d.y + d.height})), "#0e0804", 2),
            rect(Rect{knob.x - 9, knob.y - 3, 18, 6}, metal(oiledSteel), 2).stroked(ink, .5)};
}

Node toolChest() {
    const Box c = chest;
    const Plane front = camera.front(c.front);
    const Rect facing{c.left, -c.top, c.right - c.left, c.top - c.bottom};
    const Point hasp = front({(c.left + c.right) / 2, -c.top + 10});
    return {
        contactShadow({70, 8}).at(camera({(c.left + c.right) / 2, c.bottom, c.front + 10})),
        camera.recedingFaces(c, "#6a2a22"),
        fill(front(Path(facing)), face(signalRed)).stroked(ink, .8),
        // The inlaid lid's edge of sliding blocks, seen at its front.
        fill(front(Path(Rect{c.left, -c.top, c.right - c.left, 6})), face("#a07840")).filtered(lyingWood()),
        boltRow(front({c.left + 6, -c.bottom - 6}), front({c.right - 6, -c.bottom - 6}), 4, 5),
        rect(Rect{hasp.x - 8, hasp.y - 2, 16, 22}, metal(brassHasp), 2).stroked(ink, .6),
        rect(Rect{hasp.x - 6, hasp.y + 16, 12, 12}, metal(brassHasp, downwards), 3).stroked(ink, .6),
        line(front(segment({c.left + 8, -c.bottom - 20}, {c.left + 30, -c.bottom - 20})), "#d0c0a0", 1.2)
            .opacity(.5),
    };
}

Node oilCan() {
    const Point foot = camera(oilCanFoot);
    const double s = camera.focalLength / oilCanFoot.z;
    return Node{turned({{5, 0}, {6.5, 2}, {6.5, 9}, {3, 13}, {1.5, 15}}, tube(signalRed)),
                line(polyline({{-2, -13}, {-14, -22}, {-28, -30}}), "#9aa4a8", 1.4),
                line(polyline({{5, -4}, {9, -9}, {5, -13}}), "#2a2420", 1)}
        .scaled(s * 1.3)
        .at(foot);
}

Node benchLamp() {
    const Point clamp = camera({lampBulb.x, bench.top, bench.front + 10});
    const Point elbow = camera({lampBulb.x + 10, bench.top + 50, bench.front + 20});
    const Point shade = camera(lampBulb);
    const Paint arm = tube(oiledSteel);
    return {
        block({clamp.x - 7, clamp.y - 6, 14, 14}, soot),
        line(segment(clamp, elbow), arm, 3),
        line(segment(elbow, shade + Point{6, -10}), arm, 3),
        boltHead(elbow, 7),
        // The shade tipped down over the chest: dark outside, glowing inside.
        fill(polygon({shade + Point{-2, -18}, shade + Point{14, -14}, shade + Point{16, 10},
                      shade + Point{-22, 8}}),
             linear({{0, "#3a3a34"}, {1, soot}}))
            .stroked(ink, .8),
        oval(shade + Point{-3, 9}, {19, 4}, "#ffe0a0"),
    };
}

} // namespace level2::art::workshop
