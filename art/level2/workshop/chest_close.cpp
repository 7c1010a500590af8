// Close-up a22: the keeper's red tool chest on the bench, under the bench lamp. Its lid is an inlay of
// sliding wooden blocks between brass rails; a tap swings the brass hasp up off its staple, and then the
// lid's inlay opens as a view of its own.
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"

namespace level2::art::workshop {
namespace {

// Centimetres about the chest: x right from its middle, y up from the bench top, z away from the eye.
constexpr Camera near{.vanishingPoint = {660, 126}, .focalLength = 600, .eyeHeight = 92};
constexpr double left = -58, right = 42, front = 110, back = 152, bodyTop = 30, lidTop = 38, wall = 166;
constexpr double haspX = -8, haspWidth = 9, haspLength = 17;
constexpr int swingFrom = 2, lifted = 10;

constexpr Colour chestRed = "#b8322a", bareSteel = "#8a9296", maple = "#d8b07a", darkWalnut = "#5a3418",
                 brassBright = "#d8a848", benchOak = "#8a6234", hardboard = "#a8844e";

std::vector<Point> circlePoints(Point centre, double radius, int count = 28) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(centre + polar({radius}, 360.0 * i / count));
    return points;
}

// ---- The wall and the bench, a little out of focus behind the chest

Node pegboardWall() {
    const Plane board = near.front(wall);
    Node drawn{fill(board(Path(Rect{-200, -160, 400, 200})), face(tone(concrete, -.55)))
                   .filtered(grain({.frequency = {.04, .04}, .strength = .4}))};
    // The room's cast blocks round the board; the bench top stands a course above the floor's.
    Random random("chest wall");
    drawn += wallBlocks(board, -200, 200, random)
                 .at(board({0, bench.top}) - board({0, 0}))
                 .clipped(board(Path(Rect{-200, -160, 400, 200})));
    drawn += fill(board(Path(Rect{-112, -150, 240, 134})), face(hardboard));
    for (double x = -109; x < 126; x += holePitch)
        for (double y = -147; y < -18; y += holePitch)
            drawn += dot(board({x, y}), 1.3, "#1a120a");
    // The keeper's tools on their pegs, as the room shows them behind the chest, each with its painted
    // outline; the file's place stands empty.
    static constexpr struct {
        Tool tool;
        double x, y, tilt;
    } tools[] = {{Tool::Level, -78, -106, 0},
                 {Tool::File, -30, -102, 0},
                 {Tool::Adjustable, -6, -102, -5},
                 {Tool::Snips, 28, -106, 6},
                 {Tool::Wire, 78, -98, 0}};
    for (const auto& t : tools) {
        const Node tool = hungTool(t.tool).rotated(t.tilt).scaled(1.15);
        const Placement at = board.at({t.x, t.y});
        if (t.tool == Tool::File)
            drawn += fileOutline().scaled(1.15).at(at);
        else
            drawn += Node{tool}.filtered(castShadow({.offset = {-2.4, 3}, .softness = 2})).at(at);
        drawn += dot(board({t.x, t.y}), 1.4, ball(oiledSteel));
    }
    // Grease where the keeper reached, and the shelf along the foot with a bracket.
    drawn += fill(board(ring({-70, -70}, {30, 20})), "#3a2a14").opacity(.25).filtered(blur(10));
    drawn += near.recedingFaces({-112, 128, 26, 30, wall - 14, wall}, oak);
    drawn += fill(near.front(wall - 14)(Path(Rect{-112, -30, 240, 4})), face(oak));
    drawn += fill(near.front(wall - 1)(Path(Rect{117, -26, 2, 14})), metal(oiledSteel));
    return drawn.filtered(blur(1.6));
}

/// The oil can on the shelf to the right, in focus with the wall.
Node shelfCan() {
    const Point foot = near({66, 30, 154});
    const double s = near.focalLength / 154;
    return Node{contactShadow({7, 1.5}).at(0, 0),
                turned({{5, 0}, {6.5, 2}, {6.5, 9}, {3, 13}, {1.5, 15}}, tube(signalRed)),
                line(polyline({{-2, -13}, {-14, -22}, {-28, -30}}), "#9aa4a8", 1.4)}
        .scaled(s)
        .at(foot)
        .filtered(blur(1.2));
}

Node benchTop() {
    Random random("chest bench");
    const Plane top = near.level(0);
    Node drawn{fill(top(Path(Rect{-260, 40, 520, wall - 40})), face(benchOak)).filtered(lyingWood())};
    for (int i = 0; i < 26; ++i) {
        const double x = random.between(-200, 200), z = random.between(60, 160);
        drawn +=
            line(top(segment({x, z}, {x + random.between(-22, 22), z + random.spread(2)})), "#3a2410", 1.2)
                .opacity(.6);
    }
    // A ring where a mug stood, a burn, sawdust in the grain, spilt screws.
    drawn += line(top(ring({96, 128}, {9, 9})), "#3a2210", 2).opacity(.45);
    drawn += fill(top(ring({-100, 90}, {10, 6})), "#1a0e08").opacity(.5).filtered(blur(3));
    drawn += fill(top(ring({-10, 82}, {60, 18})), sawdust).opacity(.35).filtered(blur(6));
    for (int i = 0; i < 90; ++i)
        drawn +=
            dot(top({random.between(-160, 160), random.between(66, 104)}), random.between(.6, 1.6), sawdust)
                .opacity(.6);
    for (int i = 0; i < 7; ++i) {
        const Point p = top({random.between(60, 100), random.between(70, 96)});
        drawn += line(segment(p, p + polar({9}, random.between(0, 360))), metal("#c0c0b0"), 2.4);
    }
    return drawn;
}

/// A carpenter's pencil beside the chest and curls of shavings from the last thing he planed.
Node pencilAndShavings() {
    Random random("chest shavings");
    Node drawn;
    const Plane top = near.level(0);
    drawn += Node{fill(top(polygon({{-100, 124}, {-66, 114}, {-65.4, 116}, {-99.4, 126}})), tube(signalRed)),
                  fill(top(polygon({{-66, 114}, {-62, 113.4}, {-65.4, 116}})), sawdust)}
                 .filtered(castShadow({.offset = {-5, 3}, .softness = 2}));
    for (int i = 0; i < 5; ++i) {
        const Point at = top({random.between(48, 66), random.between(112, 128)});
        drawn += line(Path("M0 0 C6 -8 16 -6 14 2 C12 8 4 6 6 0"),
                      linear({{0, sawdust}, {1, tone(sawdust, -.3)}}), 2.4)
                     .scaled(random.between(1.4, 2))
                     .rotated(random.spread(40))
                     .at(at);
    }
    return drawn;
}

/// The coffee tin of screws at the front right and the rag at the left, as the room shows them.
Node benchThings() {
    Random random("chest bench things");
    const Point tin = near({58, 0, 96});
    const double s = near.focalLength / 96;
    Node drawn{contactShadow({10 * s, 2 * s}).at(tin + Point{-8, 2}),
               Node{rect({-8, -18, 16, 18}, tube("#7a6a4a")), oval({0, -18}, {8, 2.4}, "#2a2418"),
                    line(segment({-8, -14}, {8, -14}), tone("#7a6a4a", .3), .5)}
                   .scaled(s)
                   .at(tin)};
    for (int i = 0; i < 9; ++i)
        drawn += dot(tin + Point{random.spread(30), -18 * s + random.spread(5)}, 3, ball("#c8c8b8"));
    const Point rag = near({-80, 0, 96});
    drawn += fill(ragged(random, {rag + Point{-90, -10}, rag + Point{40, -26}, rag + Point{80, 6},
                                  rag + Point{-60, 24}}),
                  linear({{0, "#9a4a32"}, {1, "#5a2216"}}))
                 .stroked(ink, .8)
                 .filtered(grain({.frequency = {.2, .05}, .strength = .3}));
    return drawn;
}

/// The chest throws its shadow to the left, away from the lamp, along the bench and up the pegboard.
Node chestShadows() {
    const Node onBench = fill(polygon({near({left, 0, front}), near({left - 60, 0, front + 4}),
                                       near({left - 70, 0, wall}), near({left, 0, wall})}),
                              "#100a0c");
    const Node onWall =
        fill(near.front(wall)(Path(Rect{left - 64, -lidTop - 10, 90, lidTop + 10})), "#100a0c");
    return Node{onBench.opacity(.7), onWall.opacity(.55),
                contactShadow({330, 18}).at(near({-8, 0, front + 2}))}
        .filtered(blur(12));
}

// ---- The chest

Node bodyFront() {
    Random random("chest front");
    const Plane face0 = near.front(front);
    const Rect area{left, -bodyTop, right - left, bodyTop};
    Node drawn{fill(face0(Path(area)),
                    linear({{0, tone(chestRed, -.2)}, {.7, chestRed}, {1, tone(chestRed, .1)}}, rightwards)),
               // A pressed rib along the front, catching the lamp on its upper edge.
               fill(face0(Path(Rect{left + 4, -19, right - left - 8, 3})), tone(chestRed, -.35)),
               line(face0(segment({left + 4, -19}, {right - 4, -19})), tone(chestRed, .45), 1.2)};
    // Paint worn through to steel where hands and tools knock it: along the edges and round the hasp.
    for (int i = 0; i < 34; ++i) {
        const bool edge = random.chance(.85);
        const double x = random.between(left + 1, right - 1);
        const double y = edge ? random.chance(.5) ? -random.between(0, 2) : -bodyTop + random.between(0, 2)
                              : -random.between(3, bodyTop - 3);
        const double w = random.between(.6, edge ? 4 : 1.6), h = random.between(.3, 1.2);
        drawn +=
            fill(face0(polygon({{x, y}, {x + w, y + h * .3}, {x + w * .7, y + h}, {x - .2, y + h * .8}})),
                 bareSteel);
    }
    drawn += Node{scuffs(random, {0, 0, 100, 30}, {.count = 24, .length = 4, .width = .2})}.opacity(.6).at(
        face0.at({left, -bodyTop}));
    // An oil run from the lid, and rust blooming at the foot.
    drawn += line(face0(polyline({{26, -bodyTop}, {26.5, -20}, {26.2, -12}})), "#2a1808", 1.6).opacity(.55);
    for (int i = 0; i < 12; ++i)
        drawn += dot(face0({random.between(left + 2, right - 2), -random.between(.5, 3)}),
                     random.between(2, 6), "#6a3018")
                     .opacity(.5)
                     .filtered(blur(1.5));
    // The folded-in corners and the bolts along the foot, as the room shows them.
    for (double x : {left, right - 3})
        drawn += fill(face0(Path(Rect{x, -bodyTop, 3, bodyTop})), metal(tone(chestRed, -.15), downwards));
    for (int i = 0; i < 4; ++i)
        drawn += boltHead(face0({left + 8 + i * (right - left - 16) / 3, -4.5}), 15, bareSteel);
    // The carrying handles, folded down against the front.
    for (double x : {left + 14, right - 14})
        drawn +=
            Node{line(face0(polyline({{x - 7, -24}, {x - 7, -20}, {x + 7, -20}, {x + 7, -24}})),
                      metal(oiledSteel, downwards), 5),
                 dot(face0({x - 7, -24}), 4, ball(oiledSteel)), dot(face0({x + 7, -24}), 4, ball(oiledSteel))}
                .filtered(castShadow({.offset = {-4, 3}, .softness = 2}));
    return drawn;
}

/// The six blocks of the lid, seen from above: crescent, cross, L, T, ring and step, in (x, z) about a cell.
std::vector<std::vector<Point>> blockShapes() {
    std::vector<Point> crescent;
    for (int i = 0; i <= 14; ++i)
        crescent.push_back(polar({6}, -120 + 240.0 * i / 14));
    for (int i = 14; i >= 0; --i)
        crescent.push_back(polar({4.2}, -100 + 200.0 * i / 14) + Point{2.4, 0});
    return {
        crescent,
        {{-2, -6},
         {2, -6},
         {2, -2},
         {6, -2},
         {6, 2},
         {2, 2},
         {2, 6},
         {-2, 6},
         {-2, 2},
         {-6, 2},
         {-6, -2},
         {-2, -2}},
        {{-5, -6}, {-1, -6}, {-1, 2}, {5, 2}, {5, 6}, {-5, 6}},
        {{-6, -6}, {6, -6}, {6, -2}, {2, -2}, {2, 6}, {-2, 6}, {-2, -2}, {-6, -2}},
        circlePoints({}, 6, 24),
        {{-6, 6}, {-6, 1}, {-2, 1}, {-2, -3}, {2, -3}, {2, -6}, {6, -6}, {6, 6}},
    };
}

Node lidTopDrawn() {
    Random random("chest lid");
    const Plane top = near.level(lidTop);
    const double l = left - 1, r = right + 1, f = front - 1, b = back + 1;
    Node drawn{fill(top(Path(Rect{l, f, r - l, b - f})), face(maple)).filtered(lyingWood())};
    // Walnut blocks set flush, each in its own cell between the inner rails.
    const auto shapes = blockShapes();
    for (int i = 0; i < 6; ++i) {
        const Point cell{l + 4 + (r - l - 8) * ((i % 3) + .5) / 3, f + 4 + (b - f - 8) * ((i / 3) + .5) / 2};
        std::vector<Point> outline;
        for (const Point p : shapes[size_t(i)])
            outline.push_back(cell + Point{p.x * 1.25, p.y * .95});
        drawn += fill(top(polygon(outline)), linear({{0, tone(darkWalnut, .15)}, {1, darkWalnut}}, downwards))
                     .filtered(lyingWood());
        drawn += line(top(polygon(outline)), "#1a0c04", .9);
        // The lamp catches the far rim of each block's seam.
        drawn += line(top(polyline({outline.front(), outline[outline.size() / 3]})), tone(maple, .5), .5)
                     .opacity(.5);
    }
    // The brass rails: the border and the ones that cross between the cells.
    const Paint railBrass = metal(brassBright, downwards);
    drawn +=
        line(top(polygon({{l + 1.2, f + 1.2}, {r - 1.2, f + 1.2}, {r - 1.2, b - 1.2}, {l + 1.2, b - 1.2}})),
             railBrass, 3.2);
    for (int i = 1; i < 3; ++i) {
        const double x = l + 4 + (r - l - 8) * i / 3.0;
        drawn += line(top(segment({x, f + 2}, {x, b - 2})), railBrass, 1.6);
    }
    drawn += line(top(segment({l + 2, (f + b) / 2}, {r - 2, (f + b) / 2})), railBrass, 1.8);
    drawn += scuffs(random, {l, f, r - l, b - f}, {.count = 20, .length = 4, .width = .2}).at(top.at({0, 0}));
    return drawn;
}

Node lidEdge() {
    const Plane face0 = near.front(front - 1);
    Node drawn{fill(face0(Path(Rect{left - 1, -lidTop, right - left + 2, lidTop - bodyTop})), face(oak))
                   .filtered(lyingWood()),
               line(face0(segment({left - 1, -lidTop}, {right + 1, -lidTop})), tone(maple, .5), 1.4)};
    // The block ends show in the lid's edge, each its own piece of wood.
    for (double x = left + 6; x < right - 2; x += 11)
        drawn += line(face0(segment({x, -lidTop + .6}, {x, -bodyTop - .4})), "#3a2410", .8).opacity(.7);
    drawn += fill(face0(Path(Rect{left - 1, -bodyTop - .8, right - left + 2, .8})), "#1a0e08").opacity(.7);
    return drawn;
}

/// The staple that the hasp closes over, with its peg, on the body's front.
Node staple() {
    const Plane face0 = near.front(front - .4);
    return Node{rect(Rect{-5, -5, 10, 10}, metal(brassBright, downwards), 2)
                    .at(face0.at({haspX, -bodyTop + 12}))
                    .stroked(ink, .6),
                ovalLine(face0({haspX, -bodyTop + 10}), {9, 13}, metal(brassBright), 5)}
        .filtered(castShadow({.offset = {-4, 4}, .softness = 2.5}));
}

/// The hasp, swung up about its hinge on the lid's edge by some degrees: 0 hangs down over the staple.
Node hasp(double degrees) {
    const Position hinge{haspX - haspWidth / 2, bodyTop + 3, front - 1.6};
    const Position xAxis{1, 0, 0}, yAxis{0, -cosine(degrees), -sine(degrees)};
    const Plane plate = near.plane(hinge, xAxis, yAxis);
    const Path outline = plate(polygon({{0, 0},
                                        {haspWidth, 0},
                                        {haspWidth, haspLength - 3},
                                        {haspWidth / 2, haspLength},
                                        {0, haspLength - 3}}));
    const Path slot = plate(Path(Rect{haspWidth / 2 - 1.4, 7, 2.8, 6}));
    const bool outside = cosine(degrees) > -.05 || degrees < 90;
    const Paint paint = outside ? metal(brassBright, downwards) : metal(tone(brass, -.35), downwards);
    Node drawn{fill(outline, paint).stroked("#4a3010", .9), fill(slot, "#1a0e06")};
    if (outside)
        drawn += line(plate(segment({1, 1.2}, {haspWidth - 1, 1.2})), white, .8).opacity(.45);
    // The hinge knuckle along the lid's edge.
    const Point k0 = near({hinge.x - 1, hinge.y, hinge.z}),
                k1 = near({hinge.x + haspWidth + 1, hinge.y, hinge.z});
    drawn += rect({k0.x, k0.y - 5.5, k1.x - k0.x, 11}, tube(brassBright, downwards), 4).stroked("#4a3010", 1);
    return drawn.filtered(castShadow({.offset = {-6, 5}, .softness = 3, .strength = .6}));
}

Node chest(double haspDegrees) {
    return {chestShadows(),
            near.recedingFaces({left - 1, right + 1, bodyTop, lidTop, front - 1, back + 1}, oak),
            bodyFront(),
            lidTopDrawn(),
            lidEdge(),
            staple(),
            hasp(haspDegrees)};
}

Node lightMap() {
    const Point lamp = near({100, 64, 126});
    return {rect(stage, "#1c2238"),
            glow({560, 60}, {720, 260}, "#4a5c90", .8),
            glow(lamp + Point{-200, 220}, {640, 420}, "#ffa050", .95).screened(),
            glow(lamp + Point{-240, 150}, {380, 200}, "#ffd8a0", .7).screened(),
            glow({260, 560}, {300, 200}, "#0c0c18", .6),
            vignette(closeUp, .7)};
}

/// The bench lamp just outside the picture: its shade's rim and the glare beneath it.
Node lampEdge() {
    const Point mouth = near({100, 60, 126});
    return Node{fill(polygon({mouth + Point{-60, -110}, mouth + Point{60, -120}, mouth + Point{70, 4},
                              mouth + Point{-84, 10}}),
                     linear({{0, "#3a3a34"}, {1, "#181614"}}))
                    .stroked(ink, 1.4),
                oval(mouth + Point{-6, 8}, {78, 14}, radial({{0, "#fff4d8"}, {1, "#ffc070"}})),
                glow(mouth + Point{-10, 40}, {220, 90}, "#ffd090", .6).screened()}
        .filtered(blur(2.5));
}

Symbol stages(const View& view) {
    Symbol clip(lifted);
    clip.label("a1", 1).label("a2", lifted);
    clip.add(view.sprite(chest(0))).frame(1);
    clip.flipbook(swingFrom, lifted - 1, 8,
                  [&](double share) { return view.sprite(chest(250 * smooth(share))); });
    clip.add(view.sprite(chest(250))).frame(lifted);
    const Point haspMiddle = near({haspX, bodyTop - 4, front});
    clip.touch(Rect{haspMiddle.x - 80, haspMiddle.y - 80, 160, 150}).frame(1);
    return clip;
}

Symbol chestCloseUp() {
    const View view{lightMap()};
    Symbol panel;
    panel.addFill(closeUp, "#14121a");
    panel.add(view.backdrop({rect(closeUp, face(tone(concrete, -.35))), pegboardWall(), shelfCan(),
                             benchTop(), pencilAndShavings(), benchThings()},
                            {lampEdge(), closeUpDust({520, 120, 520, 300}, lampOrange)}));
    panel.add("mc22", stages(view));
    return panel;
}

const Export a22("VRN_2", "a22", chestCloseUp);

} // namespace
} // namespace level2::art::workshop
