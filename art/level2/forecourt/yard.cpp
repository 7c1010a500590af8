// The paving, the dry trough and what the keeper left lying about, weeds in every joint.
#include "art/level2/forecourt/forecourt.h"

#include <algorithm>
#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Colour slab = "#c8a878", sandJoint = "#7a6448";
constexpr double parapetAlong = 1150, parapetHeight = 96;

bool underGrating(Rect r) {
    const Rect g = gratingArea;
    return r.right() > g.x && r.x < g.right() && r.bottom() > g.y && r.y < g.bottom();
}

/// Long shadows of whatever stands in the sun, thrown right and in towards the front.
Node shadowOf(Block b, double strength = .55) {
    std::vector<Point> hull;
    for (double a : {b.left, b.right})
        for (double o : {b.back, b.front}) {
            hull.push_back(seen(a, 0, o));
            hull.push_back(shadowOnGround({a, b.top, o}));
        }
    // A rough hull: the footprint and its thrown copy, sorted round their middle.
    Point middle{};
    for (Point p : hull)
        middle = middle + p * (1.0 / hull.size());
    std::sort(hull.begin(), hull.end(), [&](Point p, Point q) {
        return std::atan2(p.y - middle.y, p.x - middle.x) < std::atan2(q.y - middle.y, q.x - middle.x);
    });
    return fill(polygon(hull), "#2a2848").opacity(strength).filtered(blur(2.5, .1));
}

Node dryTrough() {
    const Block t = trough;
    constexpr double wall = 9;
    const Block inner{t.left + wall, t.right - wall, 12, t.top, t.back + wall, t.front - wall};
    const Plane rim = yardLevel(t.top), floor = yardLevel(inner.bottom);
    const Plane back = frontFace(inner.back);
    // The dry inside: the back wall in sun, the silt and dead leaves on the floor.
    return {
        shadowOf(t),
        solid(t,
              {linear({{0, "#c8b090"}, {.7, "#a08a6c"}, {1, "#5a5a3c"}}), face("#b89a74"), face("#d8c098")})
            .filtered(grain({.frequency = {.09, .14}, .strength = .3})),
        Node{
            fill(rim(Path(Rect{inner.left, inner.back, inner.right - inner.left, inner.front - inner.back})),
                 "#5a5048"),
            fill(back(Path(Rect{inner.left, -t.top, inner.right - inner.left, t.top - inner.bottom})),
                 linear({{0, tone(stone, .1)}, {.55, tone(stone, -.1)}, {.6, "#6a5a44"}, {1, "#4a4034"}})),
            fill(
                floor(Path(Rect{inner.left, inner.back, inner.right - inner.left, inner.front - inner.back})),
                "#7a6446"),
        }
            .clipped(
                rim(Path(Rect{inner.left, inner.back, inner.right - inner.left, inner.front - inner.back}))),
        // The old water line, and lime streaks down the front.
        line(frontFace(t.front)(segment({t.left + 4, -t.top + 18}, {t.right - 4, -t.top + 18})), "#6a6a58", 2)
            .opacity(.5),
        fill(frontFace(t.front + .5)(Path(Rect{t.left + 40, -t.top + 4, 8, 50})),
             linear({{0, "#f0f0e0", .5}, {1, "#f0f0e0", 0}})),
        fill(frontFace(t.front + .5)(Path(Rect{t.left + 112, -t.top + 4, 6, 40})),
             linear({{0, "#f0f0e0", .4}, {1, "#f0f0e0", 0}})),
        fill(frontFace(t.front + .5)(Path(Rect{t.left, -16, t.right - t.left, 16})),
             linear({{0, "#4a5a30", 0}, {1, "#4a5a30", .6}})),
        // The dry iron spout over it, and its rust on the stone.
        fill(frontFace()(Path(Rect{222, -150, 8, 60})), linear({{0, rust, .5}, {1, rust, 0}})),
        solid({218, 232, 146, 156, 0, 30}, {metal(castIron, downwards), face(castIron), face("#6a5a50")}),
    };
}

Node bucket() {
    const Point foot = seen(60, 0, 90);
    const double s = camera.focalLength / yard(60, 0, 90).z;
    const Node pail{fill("M-15 -30 L15 -30 L12 0 L-12 0 Z", metal("#a0a4a0")),
                    oval({0, -30}, {15, 4}, "#3a3a3a"),
                    ovalLine({0, -30}, {15, 4}, "#c0c4c0", 1.2),
                    line("M-14 -30 Q0 -52 14 -30", "#5a5a5a", 1),
                    line("M-13 -14 L13 -14", "#7a7e7a", 1),
                    fill("M3 -24 L8 -22 L7 -16 Z", rust).opacity(.7)};
    return {shadowOf({48, 72, 0, 30, 80, 100}, .5), pail.scaled(s).at(foot)};
}

Node broom() {
    const Point top = seen(1068, 170, 4), foot = seen(1046, 0, 30);
    return {
        line(segment(shadowOnGround({1046, 0, 30}), shadowOnGround({1068, 120, 6})), "#2a2848", 3)
            .opacity(.4),
        line(segment(top, foot), tube("#8a6a40"), 3.2),
        fill(polygon({foot + Point{-9, 0}, foot + Point{9, 2}, foot + Point{6, -22}, foot + Point{-3, -22}}),
             "#b0904a")};
}

/// The low wall where the yard ends over the valley, its top catching the sun.
Node parapet(Random random) {
    const Plane inside = crossFace(parapetAlong);
    Node stones;
    for (double o = 0; o < 420; o += 60)
        for (double h : {0.0, 32.0, 64.0})
            stones += shape(inside(Path(Rect{o + random.spread(6), -h - 32, 60, 32})),
                            face(tone(limestone, .05 + random.spread(.1))), .5);
    return {Node{stones}.filtered(grain({.frequency = {.08, .1}, .strength = .25})),
            solid({parapetAlong - 6, parapetAlong + 26, parapetHeight, parapetHeight + 10, 0, 420},
                  {face(tone(limestone, .4)), face(tone(limestone, .3)), face(tone(limestone, .5))})};
}

} // namespace

Node paving() {
    Random random("paving");
    const Plane ground = yardLevel();
    Node slabs, cracks;
    for (double o = 0; o < 400; o += 56)
        for (double a = -60 + (int(o / 56) % 2) * 40; a < parapetAlong; a += 84) {
            const Rect r{a, o, 84, 56};
            if (underGrating(r) || yard(r.x, 0, r.bottom()).z < 30)
                continue;
            const Colour colour = tone(mix(slab, "#a89478", random.between(0, 1)), random.spread(.1));
            slabs += shape(ground(Path(r.inset(1.6))), face(colour), .4);
            if (random.between(0, 1) < .2)
                cracks += line(ground(polyline({r.point(random.between(.1, .9), 0), r.point(.5, .5),
                                                r.point(1, random.between(.2, .8))})),
                               "#4a3a2a", .8);
        }
    // Kerb slabs round the grating.
    const Rect g = gratingArea;
    for (Rect r : {Rect{g.x - 20, g.y - 16, g.width + 40, 16}, Rect{g.x - 20, g.bottom(), g.width + 40, 16},
                   Rect{g.x - 20, g.y, 20, g.height}, Rect{g.right(), g.y, 20, g.height}})
        slabs += shape(ground(Path(r)), face(tone(slab, -.05)), .5);
    return {rect({0, 500, 1280, 220}, sandJoint),
            fill(ground(Path(Rect{-100, -20, parapetAlong + 100, 360})), sandJoint),
            Node{slabs}.filtered(grain({.frequency = {.05, .09}, .strength = .25, .octaves = 2})), cracks,
            // Where the front meets the paving, a line of damp shade.
            fill(ground(Path(Rect{-20, 0, frontLength, 14})),
                 linear({{0, "#2a2840", .5}, {1, "#2a2840", 0}}, {0, 1}))};
}

Node troughAndClutter() {
    Random random("clutter");
    Node leaves;
    for (int i = 0; i < 40; ++i) {
        const double a = random.between(-20, 1100), o = random.between(2, 22) + (a > 380 && a < 480 ? 40 : 0);
        leaves += oval(seen(a, 0, o), {random.between(1.6, 3), 1.2},
                       mix("#b07a3a", "#7a5a30", random.between(0, 1)));
    }
    return {parapet(random.fork("parapet")), leaves, dryTrough(), bucket(), broom()};
}

Node weeds(Random random, Rect area, int count, double scale) {
    Node tufts;
    for (int i = 0; i < count; ++i) {
        const Point foot = random.within(area);
        const double height = random.between(8, 22) * scale * std::max(.5, (foot.y - 300) / 250);
        Path blades;
        for (int b = 0; b < 6; ++b) {
            const double lean = random.spread(height * .6);
            blades += Path(foot).curveTo(foot + Point{lean * .3, -height * .6}, foot + Point{lean, -height});
        }
        const Colour green = mix("#5a6a34", "#a89450", random.between(0, .8));
        tufts += line(blades, green, 1.3 * scale);
        if (random.between(0, 1) < .3)
            tufts += dot(foot + Point{random.spread(height * .4), -height}, 1.4 * scale, "#c8a860");
    }
    return tufts;
}

Node foreground() {
    Random random("foreground");
    // Weeds along the front's foot and in the joints.
    Node joints;
    for (int i = 0; i < 40; ++i) {
        const double a = random.between(-40, parapetAlong), o = 56 * int(random.between(0, 8));
        const Point p = seen(a, 0, o);
        joints += weeds(random.fork("tuft"), {p.x - 6, p.y - 2, 12, 4}, 1, 1);
    }
    const Point stoneAt{1130, 690};
    return {
        joints, weeds(random.fork("front"), {-20, 660, 1320, 70}, 50, 2.4),
        // A fallen block of the cornice, waves and all, in the shade of the near corner.
        shape("M1280 560 L1150 574 L1104 660 L1140 720 L1280 720 Z", linear({{0, "#6a5a4e"}, {1, "#3a3036"}}))
            .filtered(grain({.frequency = {.08, .1}, .strength = .3, .octaves = 2})),
        line(Path(Point{1150, 600}).curveTo({1190, 596}, {1200, 580}).curveTo({1220, 600}, {1280, 594}),
             "#2a2228", 7),
        weeds(random.fork("stone"), {stoneAt.x - 60, stoneAt.y - 20, 120, 30}, 8, 2.6)};
}

} // namespace level2::art::forecourt
