// What the keeper left in the lantern: his telescope on the valley, his shelf and his chart of the river on
// the iron wall, the chain hoist he lifted lamps with, and a paraffin drum by the eye.
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {
namespace {

constexpr Colour tinGrey = "#8a949c", paraffinRed = "#9a3a2a", yellowedPaper = "#e0cc98";

Position plus(Position a, double x, double y, double z) {
    return {a.x + x, a.y + y, a.z + z};
}

/// A brass telescope on a wooden tripod, still trained down the valley.
Node telescope() {
    constexpr Position head{-380, 112, 500};
    Node tripod;
    for (Position foot : {plus(head, -24, -112, -14), plus(head, 20, -112, -20), plus(head, 0, -112, 26)})
        tripod += bar(camera(foot), camera(head), 4, "#7a5a3a");
    const Point eye = camera(plus(head, 16, 6, -18)), objective = camera(plus(head, -40, 22, 70));
    const Node tube{bar(eye, between(eye, objective, .45), 7, brass),
                    bar(between(eye, objective, .4), objective, 10, "#a8783a"),
                    dot(objective, 6, ball("#c8d8e8")), dot(eye, 3.5, ball("#3a3020"))};
    return {contactShadow({26, 6}).at(camera.at(plus(head, 0, -112, 0))), tripod, tube,
            dot(camera(head), 4, ball("#5a4a3a"))};
}

/// The hoist: a chain from the roof to a pulley block and a hook, over the crowbar's corner.
Node hoist() {
    // It hangs from the tie rod over the left of the room.
    const Point top = camera({-200, roomHeight - 5, 485}), block = camera({-200, 215, 485});
    Node chain;
    for (double share = 0; share < 1; share += .035) {
        const Point at = between(top, block, share);
        chain += int(share / .035) % 2 ? rect(Rect{at.x - 1.3, at.y - 3.4, 2.6, 6.8}, "#4a505c")
                                       : ovalLine(at, {2.6, 3.6}, "#7a808c", 1.6);
    }
    const Node pulley = Node{rect(Rect{-7, -2, 14, 26}, face("#4a4e58"), 3), dot({0, 10}, 5, ball("#7a808c")),
                             line(Path("M0 24 V30 C0 38 -8 38 -8 32"), "#5a606c", 2.6)}
                            .scaled(1.6);
    const Point loose = camera({-188, 150, 485});
    return {chain, pulley.at(block),
            line(Path(block + Point{5, 6}).curveTo(block + Point{14, 40}, loose + Point{-6, -20}, loose),
                 "#4a505c", 1.6)
                .dashed({2.4, .8})};
}

/// A paraffin drum in the near left corner, cut by the frame, a coil of hawser on its lid.
Node paraffinDrum() {
    constexpr Position foot{-285, 0, 300};
    constexpr double radius = 30, height = 88;
    const Node drum = spun({{radius, 0}, {radius, height}}, paraffinRed, 18);
    // The rolling hoops, only their near halves.
    const auto hoop = [&](double y, double grow) {
        std::vector<Point> arc;
        for (double t = 180; t <= 360; t += 10)
            arc.push_back(camera(plus(foot, (radius + grow) * cosine(t), y, (radius + grow) * sine(t))));
        return polyline(arc);
    };
    Node hoops;
    for (double y : {6.0, 44.0, 82.0})
        hoops += Node{line(hoop(y, .6), "#3a1410", 3.4), line(hoop(y + 1.8, .8), "#e88a6a", .9).opacity(.7)};
    const Plane lid = camera.level(height);
    Node rope;
    for (int i = 0; i < 4; ++i)
        rope += line(lid(ring({foot.x + 4, foot.z + 2}, {24.0 - i * 4.5})), tube("#a08a5a"), 4.5);
    const Node rust{glow(camera(plus(foot, 14, 30, -30)), {30, 50}, "#4a2012", .8),
                    glow(camera(plus(foot, 20, 70, -30)), {16, 20}, "#6a3018", .6)};
    const Path body =
        polygon({camera(plus(foot, -radius, 0, 0)), camera(plus(foot, radius, 0, 0)),
                 camera(plus(foot, radius, height, 0)), camera(plus(foot, -radius, height, 0))});
    return {contactShadow({80, 16}).at(camera.at(foot)),
            Node{drum.at(camera.at(foot)), Node{hoops, rust}.clipped(body)}.filtered(
                grain({.frequency = {.1, .06}, .strength = .35, .octaves = 2})),
            fill(lid(ring({foot.x, foot.z}, {radius})), face("#7a3a2a")), rope};
}

Node shelfThings(const Node& board) {
    const auto on = [](double z, double x = 0) { return camera.at({sideX - 14 + x, 150, z}); };
    const Node kettle{turned({{8, 0}, {10, 4}, {9, 12}, {5, 15}, {2, 17}}, tube("#7a8088")),
                      line(Path("M-8 -10 C-8 -24 8 -24 8 -10"), "#3a3e44", 1.6),
                      line(Path("M9 -6 L16 -12"), "#7a8088", 2.4)};
    const Node jar{turned({{5, 0}, {5, 14}, {3, 16}, {3, 18}}, tube("#6a8a7a")),
                   rect(Rect{-3.5, -20, 7, 3}, metal(tinGrey))};
    // His storm lantern, cold: a glass globe in a wire cage.
    const Node lantern{
        rect(Rect{-7, -4, 14, 4}, face("#5a4a3a")),
        dot({0, -12}, 7, radial({{0, "#e8f4ff", .8}, {.7, "#8aa8b8", .4}, {1, "#5a7080", .8}})),
        line(Path("M-7 -12 H7 M0 -19 V-4"), "#3a3a40", .8), rect(Rect{-5, -22, 10, 3}, "#4a4440"),
        line(Path("M-5 -22 C-5 -30 5 -30 5 -22"), "#3a3a40", 1)};
    Node books;
    for (int i = 0; i < 3; ++i)
        books += rect(Rect{-9, -4.0 * (i + 1), 18, 3.6}, face(i % 2 ? "#5a3a2a" : "#3a4a3a"), .6);
    return {board,
            kettle.at(on(452)),
            jar.at(on(470)),
            jar.scaled(.8).at(on(478, -6)),
            lantern.at(on(492)),
            books.at(on(506))};
}

/// A plank shelf on iron brackets, with his kettle, jars of wicks, a storm lantern and logbooks.
Node shelf() {
    const Box board{sideX - 26, sideX, 146, 150, 440, 515};
    const Point a = camera({board.left, board.top, board.front}),
                b = camera({board.right, board.bottom, board.front});
    Node plank{camera.recedingFaces(board, "#7a5a3a"),
               rect(Rect{a.x, a.y, b.x - a.x, b.y - a.y}, face("#8a6a44"))};
    for (double z : {450.0, 505.0})
        plank += bar(camera({sideX, 150, z}), camera({sideX - 20, 148, z}), 2.5, "#3a3e48");
    return Node{shelfThings(plank.filtered(lyingWood()))}.filtered(
        castShadow({.offset = {-4, 5}, .softness = 3}));
}

/// His chart of the river, yellowed and curling, pinned to the wall: the bed in pencil, soundings in dots.
Node chart() {
    const Plane wall = camera.side(sideX - 1);
    const Path sheet = wall(Path("M540 -290 L618 -288 L620 -196 C604 -190 590 -194 576 -192 L540 -194Z"));
    Random random("lamp room chart");
    Node marks{
        line(wall(Path("M548 -270 C566 -262 570 -240 584 -232 C598 -224 606 -212 612 -204")), "#5a4a3a", .9),
        line(wall(Path("M552 -276 C570 -268 576 -246 590 -238 C602 -230 610 -218 616 -210")), "#5a4a3a", .7)};
    for (int i = 0; i < 16; ++i)
        marks += dot(wall({random.between(548, 612), -random.between(200, 284)}), .5, "#4a3a2a");
    marks += line(wall(Path("M548 -280 L610 -280 M548 -200 L610 -200")), "#8a3a2a", .5);
    return Node{fill(sheet, linear({{0, yellowedPaper}, {1, "#b8a070"}}, rightwards)), marks,
                dot(camera({sideX - 1, 288, 544}), 1.4, ball(copper)),
                dot(camera({sideX - 1, 286, 614}), 1.4, ball(copper))}
        .filtered(castShadow({.offset = {-3, 4}, .softness = 2}));
}

/// His stool, one leg mended with wire, and his mug on it.
Node stool() {
    const Position at = stoolFoot;
    Node legs;
    for (double dx : {-16.0, 16.0})
        for (double dz : {-12.0, 12.0})
            legs += bar(camera({at.x + dx, 0, at.z + dz}), camera({at.x + dx * .7, 52, at.z + dz * .7}), 5,
                        "#5a3a22");
    legs +=
        line(segment(camera({at.x - 15, 20, at.z - 11}), camera({at.x - 15, 26, at.z - 11})), "#a8b0b8", 2.4);
    const Path top = camera.level(52)(ring({at.x, at.z}, {22}));
    const Node seat{fill(top, face("#7a5636")).stroked(ink, .6), line(top, "#4a2e1a", 3).opacity(.6)};
    const Node mug{fill(Path("M-6 0 V-12 H6 V0Z"), tube("#c8d0d8")), ovalLine({0, -12}, {6, 2}, "#6a7080", 1),
                   line(Path("M6 -10 C11 -10 11 -3 6 -3"), "#c8d0d8", 1.6)};
    return {contactShadow({34, 8}).at(camera.at(at)), legs, seat, mug.at(camera.at({at.x + 5, 52, at.z}))};
}

/// A plank nailed across a broken pane of the left-hand glazing, dark against the moon.
Node boardedPane() {
    const Plane glass = camera.side(-sideX + 2);
    const Path plank = glass(polygon({{596, -90}, {620, -90}, {698, -206}, {674, -206}}));
    Node board{fill(plank, linear({{0, "#6a5034"}, {1, "#3a2a1c"}}, rightwards)).stroked(ink, .6)};
    for (Point nail : {Point{605, -98}, Point{687, -200}})
        board += dot(glass(nail), 1.2, ball("#9a9aa0"));
    // The jagged hole it covers.
    board +=
        line(glass(polyline({{604, -120}, {618, -140}, {612, -160}, {630, -176}, {642, -168}, {660, -190}})),
             "#c8e0f0", .8)
            .opacity(.6);
    return board.filtered(lyingWood());
}

/// His sea boots by the stair, one fallen over, the tops turned down.
Node boots() {
    const Node boot{shape(Path("M-6 0 V-34 C-6 -36 6 -36 6 -34 V-8 C10 -7 16 -6 17 -2 V0Z"), tube("#2e3430")),
                    shape(Path("M-7 -30 H7 V-36 H-7Z"), face("#4a524a")),
                    rect(Rect{-6, -2, 23, 2}, "#141614"),
                    line(Path("M-4 -28 V-6"), "#7a8a80", 1).opacity(.5)};
    return {contactShadow({30, 6}).at(camera.at({305, 0, 430})), boot.at(camera.at({292, 0, 432})),
            boot.at(camera.at({306, 0, 428})), boot.rotated(-80).at(camera.at({330, 0, 420}))};
}

/// His hurricane lantern, lit, on the stool beside the mug: a red tank, a wire guard round the globe, a bail.
Node workLantern() {
    Node guard;
    for (double x : {-7.5, -3.0, 3.0, 7.5})
        guard +=
            line(Path(Point{x, -7}).curveTo({x * 1.25, -14}, {x * 1.25, -22}, {x * .8, -28}), "#2a2624", .9);
    guard += line(Path("M-9 -17 H9"), "#2a2624", .9);
    return {contactShadow({12, 3}),
            shape(Path("M-10 0 L-11 -5 C-11 -8 11 -8 11 -5 L10 0Z"), tube("#a8402c")),
            line(Path("M-10 -3 H10"), "#e8a070", .6).opacity(.6),
            oval({0, -17}, {7, 10}, radial({{0, "#fff0c0"}, {.6, "#e0a050"}, {1, "#8a5a2a"}})),
            guard,
            shape(Path("M-8 -27 L-4 -33 H4 L8 -27Z"), tube("#8a3a28")),
            rect(Rect{-2, -36, 4, 3}, "#3a2a20"),
            line(Path("M-9 -6 C-16 -22 -12 -40 0 -42 C12 -40 16 -22 9 -6"), "#3a3632", 1)};
}

/// A long ladder against the back glazing, for the roof hatch and the high panes.
Node ladder() {
    constexpr double left = 150, right = 192, footZ = glassZ - 70, topY = roomHeight - 30;
    const auto rail = [&](double x, double height) {
        return camera({x, height, footZ + (glassZ - 8 - footZ) * height / topY});
    };
    Random random("lamp room ladder");
    Node rungs;
    for (double height = 28; height < topY - 10; height += 30) {
        const double sag = random.spread(1.5);
        rungs += bar(rail(left, height + sag), rail(right, height - sag), 3.2, "#7a5a38");
    }
    Node rails;
    for (double x : {left, right})
        rails += bar(rail(x, 0), rail(x, topY), 4.6, "#8a6a44");
    return Node{Node{rungs, rails}.filtered(uprightWood()),
                contactShadow({16, 3}).at(camera.at({171, 0, footZ}))};
}

/// Oil cans by the pedestal, one on its side, and the rag he wiped the lens with.
Node oilCans() {
    const Plane ground = camera.level(0);
    const Node can{turned({{9, 0}, {9, 20}, {6, 24}, {2, 26}}, tube("#5a6a4a")),
                   line(Path("M4 -24 L14 -40"), "#7a8460", 2.2),
                   line(Path("M-8 -18 C-16 -18 -16 -6 -8 -6"), "#3a4030", 1.6),
                   line(Path("M-9 -10 H9"), "#c8c890", .7).opacity(.5)};
    const Node tin{turned({{11, 0}, {11, 30}, {9, 31}}, tube("#6a2a20")),
                   rect(Rect{-11, -22, 22, 10}, face("#5a5030")), dot({5, -32}, 2.4, ball("#a8a8a0"))};
    Random random("lamp room rag");
    std::vector<Point> corners;
    for (double t = 0; t < 360; t += 40)
        corners.push_back(Point{-226, 432} + polar({random.between(12, 22), random.between(9, 16)}, t));
    const Path rag = ground(ragged(random, corners));
    Node folds;
    for (int i = 0; i < 4; ++i) {
        const Point at{-226 + random.spread(12), 432 + random.spread(8)};
        folds += line(ground(segment(at, at + Point{random.spread(12), random.spread(6)})), "#5a4a38", 1.4);
    }
    return {fill(rag, face("#a89470")).stroked("#4a3e30", .6), folds, can.at(camera.at({-248, 0, 410})),
            tin.at(camera.at({-262, 0, 440})), can.scaled(-.8, .8).at(camera.at({-196, 0, 418}))};
}

/// His work cable from the pedestal's foot across the plates to the wall, slack coiled by the broom.
Node cable() {
    const Plane ground = camera.level(0);
    const Path run = ground(Path("M-20 452 C40 520 120 600 250 640 C330 664 400 640 428 600"));
    Node coil;
    Random random("lamp room cable");
    for (int i = 0; i < 4; ++i)
        coil += line(ground(ring({330 + random.spread(4), 676 + random.spread(3)}, {26 - i * 2.5, 14.0 - i})),
                     "#15161c", 3);
    return {line(run, "#15161c", 3.2), line(run, "#7a86a8", .7).opacity(.4), coil,
            line(ground(ring({330, 676}, {26, 14})), "#7a86a8", .6).opacity(.4)};
}

} // namespace

Node keepersThings() {
    return {boardedPane(),
            ladder(),
            hoist(),
            telescope(),
            cable(),
            oilCans(),
            stool(),
            shelf(),
            chart(),
            boots(),
            workLantern().at(camera.at({stoolFoot.x - 8, 52, stoolFoot.z - 2}))};
}

Node nearestThings() {
    return paraffinDrum();
}

} // namespace level2::art::lamp_room
