// The keeper's bench against the back wall: its oak top scarred and oiled, the pegboard above with his
// tools hanging in their places, the clamp-on lamp, the locked tool chest and the drawer that sticks.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

constexpr Colour benchOak = "#8a6234", hardboard = "#a8844e", brassHasp = "#c9973c";

Point onBack(double x, double height) {
    return backPlane()({x, -height});
}

/// Where each tool hangs: along the board and the height of its peg, in centimetres, and a slight tilt
/// where it was hung back in a hurry. The file's place stays empty: only its painted outline shows.
struct Hanging {
    Tool tool;
    double x, height, tilt;
};
constexpr Hanging hangings[] = {
    {Tool::Saw, -266, 218, 2},       {Tool::ClawHammer, -240, 216, -3}, {Tool::Screwdrivers, -214, 214, 0},
    {Tool::TrySquare, -196, 218, 0}, {Tool::Spanners, -160, 216, 0},    {Tool::Pliers, -140, 214, 4},
    {Tool::Chisels, -120, 213, 0},   {Tool::Brace, -98, 218, -2},       {Tool::Mallet, -72, 216, 3},
    {Tool::Level, -238, 172, 0},     {Tool::File, -200, 174, 0},        {Tool::Adjustable, -182, 174, -5},
    {Tool::Snips, -158, 170, 6},     {Tool::Wire, -88, 178, 0},
};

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

Node steel(const Path& outline) {
    return shape(outline, metal(oiledSteel, rightwards), .4);
}

/// The engineer's vice bolted to the bench's left end, in centimetres: grey paint chipped to the iron, a
/// batten gripped in its serrated jaws and the tommy bar of its screw hanging down.
Node vice() {
    constexpr Colour paint = "#4e6470";
    Node v{contactShadow({14, 2}),
           rect({-11, -4, 22, 4}, metal(tone(oiledSteel, -.3), downwards), .6).stroked(ink, .4),
           rect({-3, -42, 4.6, 30}, face(tone(benchOak, .15)), .4).stroked(ink, .3).filtered(uprightWood()),
           line(segment({-2.2, -40}, {1, -40}), "#3a2410", .4)};
    for (const double x : {-10.0, 1.6}) {
        v += rect({x, -17, 8.4, 13}, metal(paint, {1, .4}), 1.2).stroked(ink, .5);
        v += rect({x + (x < 0 ? 6.4 : 0), -18.5, 2, 5}, metal(oiledSteel, downwards), .2).stroked(ink, .3);
        for (double y = -18; y < -14; y += 1)
            v += line(segment({x + (x < 0 ? 8.4 : 0), y}, {x + (x < 0 ? 7.4 : 1), y + .5}), ink, .2);
    }
    // Chips in the paint, where the iron shows bright.
    for (const Point chip : {Point{-8, -7}, Point{-4, -15}, Point{5, -6}, Point{8, -13}})
        v += dot(chip, .7, "#9aa4a8").opacity(.8);
    v += rect({10, -12, 7, 2.2}, metal(oiledSteel, downwards), .8).stroked(ink, .3);
    v += rect({16.2, -22, 1.6, 22}, metal(oiledSteel), .8).stroked(ink, .3);
    v += dot({17, -22}, 1.3, ball(oiledSteel));
    v += dot({17, 0}, 1.3, ball(oiledSteel));
    v += line(segment({-9.4, -16}, {-6, -16}), "#c8d4d8", .5).opacity(.7);
    return v.scaled(1.25).at(camera.at({bench.left + 24, bench.top, bench.front + 6}));
}

/// A wooden smoothing plane left on its side, the shaving it last took still curled in its mouth.
Node smoothingPlane() {
    const Path tote = Path(Point{4, -5}).curveTo({4, -10}, {7, -12}, {9, -11}).lineTo({10, -5}).close();
    return Node{contactShadow({12, 1.6}),
                rect({-11, -5, 22, 5}, face("#a87a44"), .8).stroked(ink, .4).filtered(lyingWood()),
                shape(tote, face("#8a5a2c"), .4),
                dot({-7, -6.6}, 1.8, ball("#8a5a2c")),
                steel(polygon({{-1.8, -9}, {1.4, -9}, {2.4, -5}, {-.6, -5}})),
                line(Path(Point{0, -9}).curveTo({-2, -14}, {3, -15}, {2.4, -11}), tone(sawdust, .25), 1.2)}
        .at(camera.at({-88, bench.top, bench.front + 14}));
}

/// Curled shavings and dust on the bench top in front of the plane and under the vice.
Node shavings(Random& random) {
    Node curls;
    for (int i = 0; i < 9; ++i) {
        const Point at =
            camera({random.between(-134, -74), bench.top, random.between(bench.front + 4, bench.front + 28)});
        const double r = random.between(2, 4.5), turn = random.between(0, 360);
        const Path curl =
            Path(at + polar({r, r * .6}, turn))
                .curveTo(at + polar({r * 1.4, r}, turn + 120), at + polar({r, r * .8}, turn + 240),
                         at + polar({r * .4, r * .3}, turn + 330));
        curls += line(curl, tone(sawdust, random.spread(.2)), random.between(1, 1.8)).stroked(ink, .15);
    }
    curls += fill(camera.level(bench.top)(ring({-268, bench.front + 10}, {18, 6})), sawdust)
                 .opacity(.5)
                 .filtered(blur(2));
    return curls;
}

} // namespace

Node pegboardDrawn() {
    const Plane wall = backPlane();
    const Rect p = pegboard;
    Node board{fill(wall(Path(Rect{p.x + 2, -p.bottom() - 2, p.width, p.height})), "#0e0c0a").opacity(.6),
               fill(wall(Path(Rect{p.x, -p.bottom(), p.width, p.height})), face(hardboard)),
               pegHoles(wall, p)};
    // The painted outline of every tool's place, so a missing one shows.
    for (const Hanging& h : hangings) {
        const Node tool = hungTool(h.tool).rotated(h.tilt).scaled(1.15);
        const Placement at = wall.at({h.x, -h.height});
        if (h.tool == Tool::File)
            board += fileOutline().scaled(1.15).at(at);
        else
            board += Node{tool}.filtered(castShadow({.offset = {-1.8, 2.4}, .softness = 1.6})).at(at);
        board += dot(wall({h.x, -h.height}), 1.2, ball(oiledSteel));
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
    drawn += vice();
    drawn += smoothingPlane();
    drawn += shavings(random);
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
    // The shade: a green enamel bell tipped down over the chest, its rim chipped, the bulb burning inside.
    const Path bell = Path(shade + Point{-4, -20})
                          .lineTo(shade + Point{6, -20})
                          .curveTo(shade + Point{10, -10}, shade + Point{20, 0}, shade + Point{22, 10})
                          .curveTo(shade + Point{4, 14}, shade + Point{-16, 14}, shade + Point{-28, 8})
                          .curveTo(shade + Point{-22, -2}, shade + Point{-10, -10}, shade + Point{-4, -20})
                          .close();
    return {
        block({clamp.x - 8, clamp.y - 8, 16, 16}, soot),
        rect({clamp.x - 3, clamp.y + 6, 6, 10}, metal(oiledSteel, downwards)).stroked(ink, .4),
        line(segment(clamp, elbow), "#101010", 4.4),
        line(segment(clamp, elbow), arm, 3),
        line(segment(elbow, shade + Point{4, -20}), "#101010", 4.4),
        line(segment(elbow, shade + Point{4, -20}), arm, 3),
        line(Path(elbow + Point{4, 0})
                 .curveTo(elbow + Point{16, 10}, clamp + Point{18, -20}, clamp + Point{6, 0}),
             "#1a1a18", 1.2),
        boltHead(elbow, 8),
        fill(bell, linear({{0, "#4a6a4a"}, {.5, "#2e4a34"}, {1, "#16241a"}}, rightwards)).stroked(ink, .9),
        line(Path(shade + Point{-2, -18})
                 .curveTo(shade + Point{-10, -8}, shade + Point{-18, 0}, shade + Point{-24, 6}),
             "#a8c8a0", 1.2)
            .opacity(.6),
        oval(shade + Point{-3, 10}, {25, 4.5}, "#fff0c8"),
        oval(shade + Point{-3, 10}, {10, 3}, "#ffffff"),
        dot(shade + Point{-20, 8}, 1.4, "#1a1a1a"),
    };
}

} // namespace level2::art::workshop
