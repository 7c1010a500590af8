// What the lamp room's close-ups share: the glazing's riveted iron upstand, the floor plates with their cast
// rings, the night valley seen down through the glass, and the moonlight that comes in from the upper left.
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {

namespace {

/// A ridge of hills across an area, its top edge caught by the moon.
Node ridge(Random& random, Rect area, double top, double reach, double step, Colour colour) {
    std::vector<Point> edge;
    for (double x = area.x - step; x <= area.right() + step; x += step)
        edge.push_back({x, top + random.between(0, reach)});
    std::vector<Point> outline = edge;
    outline.push_back({area.right() + step, area.bottom()});
    outline.push_back({area.x - step, area.bottom()});
    return {fill(polygon(outline), colour), line(polyline(edge), tone(colour, .45), 1.6).opacity(.7)};
}

} // namespace

Node nightThroughGlass(Rect area) {
    Random random("close-up valley");
    const double horizon = area.y + area.height * .18, h = area.height;
    // The dry river bed far below, a pale ribbon of cracked clay winding away under the moon.
    const Point a{area.x + area.width * .15, area.bottom() + 10},
        b{area.x + area.width * .5, horizon + h * .45}, c{area.x + area.width * .85, horizon + h * .2};
    const Path bed = Path(a)
                         .curveTo(a + Point{h * .5, -h * .3}, b + Point{-h * .6, h * .1}, b)
                         .curveTo(b + Point{h * .5, -h * .08}, c + Point{-h * .4, h * .05}, c);
    Node cracks;
    for (int i = 0; i < 60; ++i) {
        const Point at = random.within({area.x, horizon + h * .15, area.width, h * .85});
        cracks += line(segment(at, at + Point{random.spread(6), random.spread(2)}), "#0e1428", .8);
    }
    const Node river{line(bed, "#3a4870", h * .06).opacity(.8), line(bed, "#6a7aa4", h * .018).opacity(.5),
                     cracks.clipped(Path(area))};
    return Node{rect(area, linear({{0, "#0a1030"}, {.18, "#2a3c74"}, {.2, "#1a2650"}, {1, "#0a0e20"}})),
                glow({area.x + area.width * .1, area.y}, {area.width * .4, h * .3}, "#8aa0e0", .35),
                motes(random, {area.x, area.y, area.width, horizon - area.y},
                      {.count = 30, .colour = "#dce6ff", .radius = .8}),
                ridge(random, area, horizon - h * .03, h * .06, 40, "#2a3866"),
                ridge(random, area, horizon + h * .04, h * .08, 60, "#1c2850"),
                rect({area.x, horizon + h * .08, area.width, h * .1},
                     linear({{0, "#6a80c0", .3}, {1, "#6a80c0", 0}})),
                river,
                ridge(random, area, horizon + h * .5, h * .12, 90, "#0c1230").opacity(.8)}
        .clipped(Path(area))
        .filtered(blur(2));
}

Node upstand(Rect area, double step, const std::string& seed) {
    Random random(seed);
    Node plates{rect(area, linear({{0, "#4a5262"}, {.5, "#3e4452"}, {1, "#262a34"}}))};
    Node rust, rivets;
    for (double x = area.x; x < area.right(); x += step) {
        plates += line(segment({x, area.y}, {x, area.bottom()}), "#1c1e26", 2.4);
        plates += line(segment({x + 2, area.y}, {x + 2, area.bottom()}), "#8a92a4", .8).opacity(.6);
        for (double y = area.y + 14; y < area.bottom() - 6; y += 34) {
            const Point at{x + 14, y};
            rivets += Node{dot(at + Point{1, 2}, 5, "#14161c").opacity(.6), dot(at, 5, ball("#6a7282"))};
            // Each rivet weeps a streak of rust down the plate.
            if (random.chance(.55)) {
                const double length = random.between(20, 90);
                rust += fill(polygon({at + Point{-3, 2}, at + Point{3, 2},
                                      at + Point{1.5 + random.spread(2), length}, at + Point{-1.5, length}}),
                             linear({{0, "#9a4a22", .8}, {1, "#6a3a22", 0}}));
            }
        }
    }
    for (int i = 0; i < 50; ++i)
        rust += oval({random.between(area.x, area.right()), random.between(area.y, area.bottom())},
                     {random.between(1, 3), random.between(4, 16)},
                     random.chance(.5) ? Colour("#7a3a1e") : Colour("#4a2a1a"));
    // Where the condensation ran off the glass the paint has gone along the top.
    rust += rect({area.x, area.y, area.width, 10}, linear({{0, "#8a4a26", .7}, {1, "#8a4a26", 0}}));
    return Node{Node{plates, rust.filtered(blur(1))}.filtered(
                    grain({.frequency = {.14, .1}, .strength = .12, .octaves = 2})),
                rivets}
        .clipped(Path(area));
}

Node ringPlates(const Plane& ground, Rect across, double size, const std::string& seed) {
    Random random(seed);
    Node plates, rings, wear;
    for (double z = across.y; z < across.bottom(); z += size)
        for (double x = across.x; x < across.right(); x += size) {
            const Colour colour = tone(plateIron, random.spread(.12));
            plates += fill(ground(Path(Rect{x + .4, z + .4, size - .8, size - .8})), face(colour))
                          .stroked("#14161e", 2);
            const Point middle{x + size / 2, z + size / 2};
            for (double r : {.08, .16, .24, .32, .4}) {
                rings += line(ground(ring(middle + Point{0, -.5}, {r * size})), tone(colour, .35), 2.6);
                rings += line(ground(ring(middle, {r * size})), "#181a22", 1.4).opacity(.8);
            }
            for (Point corner : {Point{x + 5, z + 5}, Point{x + size - 5, z + 5}})
                rings += dot(ground(corner), 4, ball("#7a808c"));
            for (int i = 0; i < 5; ++i)
                wear +=
                    fill(ground(ring(Point{x, z} + Point{random.between(0, size), random.between(0, size)},
                                     {random.between(.6, size / 24), random.between(.6, size / 34)})),
                         random.chance(.5) ? Colour("#7a3a1e") : Colour("#2a1a14"))
                        .opacity(.6);
        }
    return Node{plates.filtered(grain({.frequency = {.05, .08}, .strength = .35, .octaves = 3})), rings,
                wear.filtered(blur(1.5))};
}

Node moonBars(const std::vector<Point>& patch, double spacing, double width, Point slant) {
    Node bars;
    const Point start = patch.front();
    for (double x = -spacing * 2; x < 1400; x += spacing)
        bars += fill(
            polygon({start + Point{x, -400}, start + Point{x + width, -400},
                     start + Point{x + width, -400} + slant * 1200, start + Point{x, -400} + slant * 1200}),
            "#05081a");
    return Node{fill(polygon(patch), "#a8bce8"), bars.opacity(.85)}.clipped(polygon(patch)).filtered(blur(4));
}

/// The crowbar upright in its own units, foot at the origin: a hexagonal bar with a flattened chisel foot and
/// a gooseneck claw at the top, black iron going to rust.
Node crowbarBar(double length, bool hookLeft) {
    constexpr double w = 20;
    Random random("close-up crowbar");
    // Three facets of the hexagonal bar face the eye: a narrow lit one, the broad middle, a dark one.
    const double facets[] = {-w / 2, -w / 5, w / 4, w / 2};
    const Colour paint[] = {"#c0604a", "#7a2418", "#3a120c"};
    Node bar;
    for (int i = 0; i < 3; ++i)
        bar += fill(
            polygon({{facets[i], -length}, {facets[i + 1], -length}, {facets[i + 1], -12}, {facets[i], -12}}),
            linear({{0, tone(paint[i], .1)}, {1, tone(paint[i], -.15)}}));
    const Path shaft = Path(Rect{-w / 2, -length, w, length - 12});
    // The paint is worn to bare iron along the edges and rust runs in streaks down the bar.
    Node wear;
    for (int i = 0; i < 36; ++i) {
        const Point at{random.spread(w / 2), -random.between(20, length)};
        const bool bare = random.chance(.4);
        wear += oval(at, {random.between(1.2, 3.5), random.between(8, 40)},
                     bare ? Colour("#4a4c56") : Colour(random.chance(.5) ? "#a8502a" : "#5a2210"));
    }
    Node pits;
    for (int i = 0; i < 160; ++i)
        pits += dot({random.spread(w / 2), -random.between(4, length)}, random.between(.4, 1.2), "#140c0a");
    // The gooseneck: a tight bend over to one side, then a flat claw split at its end.
    const Point top{0, -length};
    Path neck(top);
    neck.lineTo(top + Point{0, -14}).curveTo(top + Point{0, -44}, top + Point{38, -48}, top + Point{48, -22});
    const Point n = top + Point{48, -22};
    const Path claw = polygon(
        {n + Point{-9, -6}, n + Point{9, -9}, n + Point{22, 26}, n + Point{14, 19}, n + Point{4, 30}});
    const Node bend{line(neck, "#1a0806", w + 3),
                    line(neck, linear({{0, "#c0604a"}, {.5, "#7a2418"}, {1, "#2a0c08"}}, {1, 1}), w),
                    line(neck, "#ffd8c8", 1.6).opacity(.4).at(-5, -4),
                    fill(claw, linear({{0, "#8a3a28"}, {1, "#2a0c08"}}, rightwards)).stroked("#1a0806", 1.4),
                    line(segment(n + Point{-6, -4}, n + Point{12, 24}), "#e8c8b8", 1).opacity(.5)};
    return {hookLeft ? bend.scaled(-1, 1) : bend, bar,
            Node{wear}.opacity(.8).filtered(blur(.8)).clipped(shaft), Node{pits}.opacity(.6).clipped(shaft),
            line(segment({-w / 2 + 1.5, -length + 4}, {-w / 2 + 1.5, -18}), "#ffe0d8", 1.4).opacity(.6),
            // The chisel foot: bare iron where the paint has worn off, its edge bright.
            fill(polygon({{-w / 2 - 6, 0}, {w / 2 + 6, 0}, {w / 2, -12}, {-w / 2, -12}}),
                 linear({{0, "#9aa4bc"}, {1, "#3a3e48"}}, rightwards)),
            line(segment({-w / 2 - 6, 0}, {w / 2 + 6, 0}), "#e8eeff", 1.4)};
}

Node nightAir(Rect area, const std::string& seed) {
    Random random(seed);
    return motes(random, area, {.count = 60, .colour = "#c8d8ff", .radius = 1.4});
}

} // namespace level2::art::lamp_room
