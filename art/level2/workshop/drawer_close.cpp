// Close-up a27: the stuck drawer under the tool chest, in the bench lamp's spill from the upper right and the
// dusk's blue. A tug frees it, skewed on its runners; it slides out and shows two mirror segments on cloth.
#include "art/kit/sight.h"
#include "art/level2/items/items.h"
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace level2::art::workshop {
namespace {

constexpr Rect d = drawerFront; // (x, top height, width, tall)
constexpr double deep = 46, wallThickness = 1.6, bottomHeight = 45, pulled = 40;
constexpr Sight near = closeOn({.subject = {d.x + d.width / 2, 52, bench.front},
                                .onStage = {630, 368},
                                .scale = 5,
                                .aside = 10,
                                .above = 95,
                                .distance = 118});
constexpr int tugFrom = 2, freed = 5, slideEnd = 16, opened = 18;
constexpr Colour benchOak = "#8a6238", drawerPine = "#a88050", calico = "#b8a888";

struct Pose {
    double out;  ///< How far the drawer has come out, in centimetres.
    double skew; ///< How much further its right side stands out than its left.
};

/// The framing of the bench's front: rails over and under the drawer, stiles either side, darker end grain.
Node framing(const Plane& front, double left, double right) {
    const auto board = [&](Rect area, double lift) {
        return fill(front(Path(area)), face(tone(benchOak, lift))).stroked("#2a1a0c", 1);
    };
    Node drawn{board({left, -82, right - left, 12}, .05), board({left, -32, right - left, 8}, -.05)};
    for (double x : {d.x - 34, d.x + d.width + 22})
        drawn += board({x, -70, 12, 38}, 0);
    // Pegs through the joints and the saw cuts of a careless hand.
    for (double x : {d.x - 28, d.x + d.width + 28})
        for (double y : {-76., -28.})
            drawn += dot(front({x, y}), 3.4, ball(tone(benchOak, -.4)));
    drawn +=
        line(front(segment({d.x + d.width + 40, -80}, {d.x + d.width + 58, -74})), "#2a1a0c", 1).opacity(.6);
    return drawn;
}

/// Under the bench: the dark shelf with paint tins, a box of bolts and a coil of rope.
Node underBench(double left, double right) {
    const Plane shelf = near.level(6);
    Node drawn{fill(near.front(bench.back - 10)(Path(Rect{left, -24, right - left, 24})), "#0c0806"),
               fill(shelf(Path(Rect{left, bench.front + 4, right - left, 60})), "#2a1c10")};
    const auto tin = [&](double x, double z, Colour colour, double height) {
        return Node{contactShadow(Radii{7, 2}), turned({{6, 0}, {6, height}}, tube(colour)),
                    ovalLine({0, -height}, {6, 1.6}, tone(colour, -.4), 1),
                    line(segment({-5, -height * .6}, {5, -height * .6}), "#d8c890", 2).opacity(.4)}
            .scaled(near.scale(z))
            .at(near({x, 6, z}));
    };
    drawn += tin(d.x - 10, bench.front + 20, "#3a5a8a", 14);
    drawn += tin(d.x + 8, bench.front + 26, "#8a3a2a", 12);
    drawn += tin(d.x + d.width + 14, bench.front + 18, "#6a6a4a", 16);
    drawn += near.faces({d.x + 30, d.x + 56, 6, 14, bench.front + 14, bench.front + 30}, "#5a3a20");
    const Plane rope = near.level(8);
    for (double r = 4; r < 10; r += 1.6)
        drawn += line(rope(ring({d.x + d.width - 6, bench.front + 24}, {r})), "#8a7a50", 1.4);
    return drawn;
}

/// Years of use on the bench's face: hammer dents, splashes of the keeper's paints, an oily hand print
/// by the drawer, his pencil tally of something counted, and a bent nail.
Node wear(const Plane& front, double left, double right, Random& random) {
    Node marks;
    for (int i = 0; i < 16; ++i) {
        const Point at = front({random.between(left + 4, right - 4), random.between(-80, -34)});
        const double r = random.between(2, 5);
        marks += Node{
            line(Path(at + Point{-r, 0}).curveTo(at + Point{0, -r * .8}, at + Point{r, 0}), "#1a0e06", 1.4)
                .opacity(.7),
            line(Path(at + Point{-r, 1.2}).curveTo(at + Point{0, r * .5}, at + Point{r, 1.2}), "#f0c890", .8)
                .opacity(.45)};
    }
    static constexpr struct {
        double x, y, size;
        Colour colour;
    } splashes[] = {{-258, -78, 2.4, signalRed}, {-252, -73, 1.2, signalRed}, {-246, -80, 1, signalRed},
                    {-150, -44, 1.8, "#3a5a8a"}, {-146, -40, 1, "#3a5a8a"},   {-120, -76, 1.4, "#d8c890"}};
    for (const auto& splash : splashes) {
        const Point at = front({splash.x, splash.y});
        marks += dot(at, splash.size * 3, splash.colour).opacity(.85);
        marks +=
            line(segment(at, at + Point{0, splash.size * 6}), splash.colour, splash.size * 1.6).opacity(.7);
    }
    const Point hand = front({d.x + d.width + 8, -56});
    marks += fill(Path(ring(hand, {20, 26})), "#140a04").opacity(.35).filtered(blur(6));
    for (int finger = 0; finger < 4; ++finger)
        marks +=
            fill(Path(ring(hand + Point{-14.0 + finger * 9, -30.0 + std::abs(finger - 1.5) * 4}, {3.6, 9})),
                 "#140a04")
                .opacity(.3)
                .filtered(blur(2.5));
    const Point tally = front({d.x - 60, -50});
    for (int stroke = 0; stroke < 4; ++stroke)
        marks +=
            line(segment(tally + Point{stroke * 7.0, 0}, tally + Point{stroke * 7.0 + 1, 24}), "#3a3040", 1.4)
                .opacity(.7);
    marks += line(segment(tally + Point{-4, 18}, tally + Point{26, 4}), "#3a3040", 1.4).opacity(.7);
    const Point nail = front({d.x + d.width + 50, -40});
    marks += line(polyline({nail, nail + Point{6, -2}, nail + Point{10, -12}}), metal(oiledSteel), 2.6)
                 .stroked(ink, .5);
    marks += dot(nail, 3.2, ball("#5a5a5a"));
    return marks;
}

Node carcass() {
    Random random("drawer carcass");
    const Plane front = near.front(bench.front);
    const double left = d.x - 70, right = d.x + d.width + 70;
    Node drawn{
        // The pegboard wall behind the bench, sooty and in shade.
        rect(stage, linear({{0, "#2a2a30"}, {1, "#1a1816"}})),
        underBench(left, right),
        fill(front(Path(Rect{left, -bench.top + 6, right - left, bench.top - 6 - 24})), face(benchOak)),
        // The opening the drawer runs in, dark inside.
        fill(front(Path(Rect{d.x - 1, -d.y - 1, d.width + 2, d.height + 2})),
             linear({{0, "#0a0604"}, {1, "#2a1a0e"}})),
    };
    drawn += figure(random, {left, -bench.top + 6, right - left, bench.top - 30}, 40, front);
    drawn += framing(front, left, right);
    // The bench top's thick front edge and its worn, oily top, with the chest's foot standing on it.
    drawn +=
        near.faces({left - 200, right + 200, bench.top - 6, bench.top, bench.front, bench.back}, benchOak);
    drawn += fill(front(Path(Rect{left - 200, -bench.top, right - left + 400, 6})), face(tone(benchOak, .1)))
                 .filtered(lyingWood());
    drawn += line(front(segment({left, -bench.top + 6}, {right, -bench.top + 6})), "#2a1a0c", 1.5);
    drawn += fill(near.level(bench.top)(ring({d.x + 20, bench.front + 14}, {14, 6})), "#1a1006")
                 .opacity(.4)
                 .filtered(blur(3));
    const Box c = chest;
    drawn += near.faces({c.left, c.right, c.bottom, c.top, c.front, c.back}, "#6a2a22");
    drawn += fill(near.front(c.front)(Path(Rect{c.left, -c.top, c.right - c.left, c.top - c.bottom})),
                  face(tone(signalRed, -.1)))
                 .stroked(ink, 1);
    drawn += boltRow(near.front(c.front)({c.left + 6, -c.bottom - 6}),
                     near.front(c.front)({c.right - 6, -c.bottom - 6}), 4, 12);
    // A rag hung on a nail by the drawer, scars on the boards, and the drawer's own wear under its handle.
    drawn += line(front(segment({d.x + d.width + 44, -60}, {d.x + d.width + 44, -58})), "#5a5a5a", 2);
    const double rag = d.x + d.width + 36;
    drawn +=
        fill(front(polygon({{rag + 2, -60}, {rag + 16, -61}, {rag + 18, -36}, {rag + 10, -34}, {rag, -38}})),
             tube("#5e5444"))
            .filtered(castShadow({.offset = {-3, 4}, .softness = 3}));
    drawn += scuffs(random, {170, 200, 920, 300}, {.count = 40, .length = 18, .width = .8});
    drawn += wear(front, left, right, random);
    drawn += glow(front({d.x + d.width + 30, -44}), {40, 18}, "#1a0e06", .5);
    return Node{drawn}.filtered(grain({.frequency = {.02, .12}, .strength = .2, .octaves = 2}));
}

/// The floor before the bench: sawdust drifted against its foot and two offcuts.
Node floorBelow() {
    Random random("drawer floor");
    const Plane ground = near.level(0);
    Node floor{
        fill(ground(Path(Rect{-400, 380, 500, bench.front - 380})),
             linear({{0, tone(concrete, -.7)}, {1, tone(concrete, -.45)}})),
    };
    for (int i = 0; i < 9; ++i)
        floor += fill(ground(ring({random.between(-260, -90), random.between(470, 484)},
                                  {random.between(6, 16), random.between(2, 4)})),
                      sawdust)
                     .opacity(random.between(.1, .2))
                     .filtered(blur(3, .4));
    // Sawdust drifted along the bench's foot, where the broom never reached.
    floor += fill(ground(polygon({{-300, 486}, {-60, 486}, {-70, 478}, {-160, 474}, {-290, 479}})), sawdust)
                 .opacity(.45)
                 .filtered(blur(2.5, .4));
    for (const auto& [x, z, turn] : {std::array{-250.0, 452.0, 0.0}, std::array{-112.0, 462.0, 14.0}})
        floor += near.faces({x, x + 22 + turn, 0, 4, z, z + 6}, tone(sawdust, -.15));
    floor += motes(random, {170, 560, 920, 140}, {.count = 160, .colour = sawdust, .radius = 1});
    // Curled shavings, each its own size, that fell off the bench top.
    for (int i = 0; i < 14; ++i) {
        const Point at = ground({random.between(-236, -110), random.between(452, 482)});
        const double r = random.between(8, 20), turn = random.between(0, 360);
        const Path curl =
            Path(at + polar({r, r * .45}, turn))
                .curveTo(at + polar({r * 1.5, r * .8}, turn + 110), at + polar({r, r * .6}, turn + 230),
                         at + polar({r * .35, r * .2}, turn + 320));
        floor += line(curl, "#1a1006", 6).opacity(.5).at(2, 3);
        floor += line(curl, tone("#f0c878", random.spread(.2)), random.between(3.5, 5.5));
        floor += line(curl, "#fff4d8", 1.2).at(-1, -1).opacity(.6);
    }
    // An old oil stain spread on the concrete.
    for (const auto& [x, z, r] :
         {std::array{-240.0, 466.0, 40.0}, std::array{-150.0, 474.0, 26.0}, std::array{-90.0, 460.0, 50.0}})
        floor += fill(ground(ring({x, z}, {r, r * .3})), "#0a0806").opacity(.55).filtered(blur(5));
    return floor;
}

/// A corner of the drawer at a height, in the room, for the pose. What lies deeper than the carcass's face
/// is hidden behind it, so it stops there.
Position corner(const Pose& pose, double x, double height, double back) {
    const double share = (x - d.x) / d.width;
    return {x, height, std::min(bench.front - pose.out - pose.skew * share + back, bench.front)};
}

Path quad(const Pose& pose, std::initializer_list<Position> local) {
    std::vector<Point> points;
    for (const Position& p : local)
        points.push_back(near(corner(pose, p.x, p.y, p.z)));
    return polygon(points);
}

/// The two segments' places on the cloth, in (x, z) of the drawer's bottom when it stands out.
constexpr Point firstSegment{d.x + 24, bench.front - pulled + 20},
    secondSegment{d.x + 53, bench.front - pulled + 23};

/// A mirror segment lying in its own fold of cloth, as the inventory shows it, one corner still wrapped.
Node segmentOn(const Plane& bottom, Point place, int item) {
    const Point at = bottom(place);
    const double scale = near.scale(place.y) * 22 / 90;
    const Colour cloth = tone(calico, .1);
    return {fill(bottom(polygon({place + Point{-12, -10}, place + Point{13, -8}, place + Point{11, 11},
                                 place + Point{-10, 12}})),
                 linear({{0, tone(cloth, .15)}, {1, tone(cloth, -.3)}}, {1, 1})),
            items::item(item).scaled(scale).at(at).filtered(castShadow({.offset = {-2, 4}, .softness = 2})),
            // The silvering holds the lamp: a warm streak across it.
            line(Path("M-24 -10 L18 -26"), "#ffe0b0", 5).scaled(scale).at(at).opacity(.5).filtered(blur(1.5)),
            fill(Path("M-50 20 C-30 10 -10 30 -20 52 L-56 46Z"), tube(cloth, {1, -1})).scaled(scale).at(at)};
}

Node cloth(const Plane& bottom, double back) {
    const double z = bench.front - back;
    return Node{
        fill(bottom(polygon({{d.x + 6, z + 4},
                             {d.x + d.width - 8, z + 6},
                             {d.x + d.width - 10, z + 34},
                             {d.x + 8, z + 32}})),
             linear({{0, tone(calico, .15)}, {1, tone(calico, -.25)}}, {1, 1})),
        line(bottom(
                 polyline({{d.x + 14, z + 18}, {d.x + 30, z + 14}, {d.x + 44, z + 24}, {d.x + 62, z + 20}})),
             tone(calico, -.35), 1.5),
        // A fold thrown back over the first segment's corner.
        fill(bottom(polygon({{d.x + 8, z + 28}, {d.x + 28, z + 30}, {d.x + 20, z + 38}, {d.x + 6, z + 36}})),
             tube(tone(calico, .05), {1, -1}))}
        .filtered(grain({.frequency = {.3, .3}, .strength = .06, .octaves = 1}));
}

/// The drawer drawn out by its pose; `withSegments` while they still lie in it.
Node drawerAt(const Pose& pose, bool withSegments) {
    const double l = d.x, r = d.x + d.width, top = d.y, base = d.y - d.height;
    const double t = wallThickness;
    const Colour inside = tone(drawerPine, -.2);
    Node drawn;
    // Its bottom, the inner faces of its sides, what lies in it, then its front board.
    const Plane bottom = near.level(bottomHeight);
    drawn += fill(quad(pose, {{l + t, bottomHeight, t},
                              {r - t, bottomHeight, t},
                              {r - t, bottomHeight, deep},
                              {l + t, bottomHeight, deep}}),
                  linear({{0, tone(inside, -.1)}, {1, tone(inside, -.6)}}));
    drawn += fill(
        quad(pose,
             {{l + t, top, t}, {l + t, top, deep}, {l + t, bottomHeight, deep}, {l + t, bottomHeight, t}}),
        face(tone(inside, .1)));
    drawn += fill(
        quad(pose,
             {{r - t, top, t}, {r - t, top, deep}, {r - t, bottomHeight, deep}, {r - t, bottomHeight, t}}),
        face(tone(inside, -.3)));
    const double z = bench.front - pose.out;
    // A pencil stub and a few loose bolts among the cloth.
    Node contents{cloth(bottom, pose.out),
                  line(bottom(segment({l + 56, z + 8}, {l + 68, z + 4})), "#d8b020", 2.4)};
    Random random("drawer odds");
    for (int i = 0; i < 4; ++i)
        contents += boltHead(
            bottom({random.between(l + 50, r - 6), bench.front - pose.out + random.between(6, 16)}), 6);
    if (withSegments)
        contents += {segmentOn(bottom, firstSegment + Point{0, pulled - pose.out}, 27),
                     segmentOn(bottom, secondSegment + Point{0, pulled - pose.out}, 28)};
    const Path floor = quad(pose, {{l + t, bottomHeight, t},
                                   {r - t, bottomHeight, t},
                                   {r - t, bottomHeight, deep},
                                   {l + t, bottomHeight, deep}});
    // What still runs under the bench lies in its shade; the right side keeps the lamp off the right edge,
    // and the front board throws a thin shadow in.
    const Node shade{fill(floor, linear({{0, "#0a0604", .85}, {.45, "#0a0604", .25}, {.8, "#0a0604", 0}})),
                     fill(floor, linear({{.7, "#0a0604", 0}, {1, "#0a0604", .45}}, rightwards)),
                     fill(floor, linear({{.85, "#0a0604", 0}, {1, "#0a0604", .5}}))};
    drawn += Node{contents, shade}.clipped(floor);
    // The top edges of the sides, pale end grain, then the front board with its cup handle.
    for (double x : {l, r - t})
        drawn +=
            fill(quad(pose, {{x, top, 0}, {x + t, top, 0}, {x + t, top, deep}, {x, top, deep}}), "#d8b888");
    drawn += fill(quad(pose, {{l, top, 0}, {r, top, 0}, {r, top, t}, {l, top, t}}), "#e0c090");
    drawn += fill(quad(pose, {{l, top, 0}, {r, top, 0}, {r, base, 0}, {l, base, 0}}),
                  linear({{0, tone(benchOak, .15)}, {1, tone(benchOak, -.15)}}))
                 .filtered(lyingWood())
                 .stroked(ink, .8);
    const Point handle = near(corner(pose, l + d.width / 2, top - d.height / 2 + 2, 0));
    const double s = near.scale(bench.front - pose.out);
    drawn += fill(Path(Rect{handle.x - 8 * s, handle.y - 2.4 * s, 16 * s, 4.8 * s}),
                  metal(tone(brass, -.2), downwards))
                 .stroked(ink, .8);
    drawn += oval(handle + Point{0, s}, {6.4 * s, 1.8 * s}, metal(brass, downwards)).stroked(ink, .6);
    drawn += oval(handle + Point{0, .4 * s}, {5 * s, 1 * s}, "#2a1a0c");
    // Its shadow falls on the rail below while it stands out.
    if (pose.out > 1)
        drawn =
            Node{fill(polygon({near(corner(pose, l, base, 0)), near(corner(pose, r, base, 0)),
                               near({r + 2, base - 6, bench.front}), near({l + 2, base - 6, bench.front})}),
                      "#0a0604")
                     .opacity(.6)
                     .filtered(blur(4)),
                 drawn};
    return drawn;
}

Node lightMap() {
    return {rect(stage, "#1c2236"),
            // The lamp is over the bench's right end, behind the top's edge: its spill comes from the upper
            // right.
            glow({1000, 180}, {700, 460}, "#e09050", .9).screened(),
            glow({760, 420}, {420, 260}, "#c08050", .6).screened(),
            // Under the top's front edge the drawer's face lies in the overhang's shade.
            rect({170, 200, 920, 60}, linear({{0, "#101018", .5}, {1, "#101018", 0}})),
            glow({300, 600}, {500, 200}, "#4a5c98", .5).screened(),
            // The lamp's spill reaches down past the top's edge onto what comes out of the drawer, and the
            // skylight's blue lifts the shelf under the bench and the floor.
            glow({660, 560}, {380, 170}, "#b07040", .65).screened(),
            glow({640, 680}, {600, 130}, "#3a4a78", .45).screened(),
            glow({630, 545}, {520, 60}, "#907868", .9).screened(), vignette(closeUp, .75)};
}

Node air() {
    Random random("drawer air");
    return motes(random, {500, 100, 500, 500}, {.count = 60, .colour = "#ffd090", .radius = 1.2});
}

Pose poseAt(double share) {
    if (share <= 0)
        return {0, 1.4};
    return {pulled * share, 1.4 * (1 - share)};
}

Symbol stages(const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(drawerAt(poseAt(0), true))).frame(1);
    // Two short jerks while it is stuck, then it gives and runs out.
    clip.flipbook(tugFrom, freed - 1, 3, [&](double share) {
        return view.sprite(drawerAt({1.2 * std::sin(share * 3.14159), 1.4 + .6 * share}, true));
    });
    clip.flipbook(freed, slideEnd, 6,
                  [&](double share) { return view.sprite(drawerAt(poseAt(smooth(share)), true)); });
    clip.add(view.sprite(drawerAt(poseAt(1), true))).frames(slideEnd + 1, opened - 1);
    clip.add(view.sprite(drawerAt(poseAt(1), false))).frame(opened);
    const Plane bottom = near.level(bottomHeight);
    const auto segmentThing = [&](Point place, int item) {
        const Point at = bottom(place);
        return view.thing(segmentOn(bottom, place, item), {at.x - 66, at.y - 60, 132, 120});
    };
    clip.add("obj27", segmentThing(firstSegment, 27)).frame(opened);
    clip.add("obj27a", segmentThing(secondSegment, 28)).frame(opened);
    const Point front = near({d.x + d.width / 2, d.y - d.height / 2, bench.front});
    clip.touch(Rect{front.x - 220, front.y - 80, 440, 160});
    return clip;
}

Symbol closeUpOfDrawer() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop({carcass(), floorBelow()}));
    panel.add("mc27", stages(view));
    panel.add(Picture(air(), closeUp)).passive();
    return panel;
}

const Export a27("VRN_2", "a27", closeUpOfDrawer);

} // namespace
} // namespace level2::art::workshop
