// What the lamp room's close-ups share: the glazing's riveted iron upstand, the floor plates with their cast
// rings, the night valley seen down through the glass, and the moonlight that comes in from the upper left.
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {

Node nightThroughGlass(Rect area) {
    Random random("close-up valley");
    const double horizon = area.y + area.height * .18;
    std::vector<Point> ridge{{area.x, area.bottom()}};
    for (double x = area.x; x <= area.right() + 40; x += 46)
        ridge.push_back({x, horizon + random.between(0, 30)});
    ridge.push_back({area.right(), area.bottom()});
    std::vector<Point> near{{area.x, area.bottom()}};
    for (double x = area.x; x <= area.right() + 40; x += 70)
        near.push_back({x, horizon + 40 + random.between(0, 36)});
    near.push_back({area.right(), area.bottom()});
    // The dry river bed far below, a pale thread of cracked clay under the moon.
    const Point a{area.x + area.width * .2, area.bottom()}, b{area.x + area.width * .55, horizon + 70},
        c{area.x + area.width * .9, horizon + 50};
    const Node bed{
        line(Path(a)
                 .curveTo(a + Point{60, -60}, b + Point{-80, 10}, b)
                 .curveTo(b + Point{90, -12}, c + Point{-60, 8}, c),
             "#7a8ab0", 7)
            .opacity(.5),
        line(Path(a).curveTo(a + Point{60, -60}, b + Point{-80, 10}, b), "#b8c8e8", 1.5).opacity(.5)};
    return Node{rect(area, linear({{0, "#0a1030"}, {.2, "#24346a"}, {1, "#0c1226"}})),
                motes(random, {area.x, area.y, area.width, horizon - area.y},
                      {.count = 30, .colour = "#dce6ff", .radius = .8}),
                fill(polygon(ridge), "#1e2a52"), fill(polygon(near), "#121a36"), bed}
        .clipped(Path(area))
        .filtered(blur(2.5));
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
        rust += dot({random.between(area.x, area.right()), random.between(area.y, area.bottom())},
                    random.between(1.5, 6), random.chance(.5) ? Colour("#7a3a1e") : Colour("#4a2a1a"));
    // Where the condensation ran off the glass the paint has gone along the top.
    rust += rect({area.x, area.y, area.width, 10}, linear({{0, "#8a4a26", .7}, {1, "#8a4a26", 0}}));
    return Node{Node{plates, rust.filtered(blur(1))}.filtered(
                    grain({.frequency = {.04, .03}, .strength = .18, .octaves = 2})),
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
            if (random.chance(.5))
                wear += fill(ground(ring(middle + Point{random.spread(size / 4), random.spread(size / 4)},
                                         {random.between(size / 8, size / 3)})),
                             "#6a3a22")
                            .opacity(.4);
        }
    return Node{plates.filtered(grain({.frequency = {.05, .08}, .strength = .35, .octaves = 3})), rings,
                wear.filtered(blur(5))};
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
Node crowbarBar(double length) {
    constexpr double w = 22;
    Random random("close-up crowbar");
    const Paint facets = linear(
        {{0, "#e0a890"}, {.16, "#a04a34"}, {.5, "#6a2a20"}, {.82, "#3a1612"}, {1, "#5a2a22"}}, rightwards);
    const Path shaft = polygon({{-w / 2, -length},
                                {w / 2, -length},
                                {w / 2 + 2, -14},
                                {w / 2 + 8, 0},
                                {-w / 2 - 8, 0},
                                {-w / 2 - 2, -14}});
    // The gooseneck bends over to the right, tight, and ends in a flat split claw pointing down.
    const Point top{0, -length};
    Path neck(top);
    neck.curveTo(top + Point{0, -44}, top + Point{52, -50}, top + Point{58, -6});
    const Point tip = top + Point{58, -6};
    const Path clawBlade =
        polygon({tip + Point{-12, -6}, tip + Point{12, -8}, tip + Point{8, 26}, tip + Point{-8, 26}});
    Node rust;
    for (int i = 0; i < 40; ++i) {
        const Point at{random.spread(w / 2), -random.between(8, length)};
        rust += oval(at, {random.between(3, 9), random.between(5, 22)},
                     random.chance(.6) ? Colour("#a85a2a") : Colour("#3a1a10"));
    }
    Node pits;
    for (int i = 0; i < 120; ++i)
        pits += dot({random.spread(w / 2), -random.between(4, length)}, random.between(.5, 1.4), "#141010");
    const Node lit{line(neck, "#1a0c0a", w + 3),
                   line(neck, linear({{0, "#c07058"}, {1, "#3a1612"}}, {1, 1}), w),
                   line(neck, "#f0d0c8", 2).opacity(.45).at(-4, -3)};
    const Node claw{
        fill(clawBlade, linear({{0, "#b06048"}, {1, "#3a1612"}}, rightwards)).stroked("#1a0c0a", 1.5),
        fill(polygon({tip + Point{-2, 10}, tip + Point{2, 10}, tip + Point{3, 27}, tip + Point{-3, 27}}),
             "#0a0606"),
        line(segment(tip + Point{-8, 25}, tip + Point{8, 25}), "#e8d0c0", 1.2)};
    return {lit, claw, fill(shaft, facets), Node{rust}.opacity(.75).filtered(blur(1.2)).clipped(shaft),
            Node{pits}.opacity(.6).clipped(shaft),
            line(segment({-w / 2 + 3, -length + 4}, {-w / 2 + 3, -18}), "#ffe8e0", 1.6).opacity(.5),
            // The chisel foot: bare iron where the paint has worn off, its edge bright.
            fill(polygon({{-w / 2 - 8, 0}, {w / 2 + 8, 0}, {w / 2 + 2, -14}, {-w / 2 - 2, -14}}),
                 linear({{0, "#9aa4bc"}, {1, "#3a3e48"}}, rightwards)),
            line(segment({-w / 2 - 8, 0}, {w / 2 + 8, 0}), "#e8eeff", 1.4)};
}

Node nightAir(Rect area, const std::string& seed) {
    Random random(seed);
    return motes(random, area, {.count = 60, .colour = "#c8d8ff", .radius = 1.4});
}

} // namespace level2::art::lamp_room
