// What lies beyond the gatehouse: the late sky, the dam with its lamp room on the crest, the dry valley in
// haze.
#include "art/level2/forecourt/forecourt.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Colour haze = "#f0d2a8", damStone = "#b8aa9e", damShade = "#7a80a8";
constexpr double crest = 96, damFoot = 350, damLeft = 380;

/// A heap of fair-weather cloud, lit from the low sun on the left, its flat base in the valley's shade.
Node cumulus(Random& random, Point base, double width, double strength) {
    Node puffs;
    const int count = int(width / 22) + 3;
    for (int i = 0; i < count; ++i) {
        const double share = (i + random.between(0, 1)) / count;
        const double rise = std::sin(share * 3.14159) * width * .22;
        const double radius = random.between(.1, .17) * width + rise * .35;
        const Point centre = base + Point{(share - .5) * width, -rise * .6 - radius * .3};
        puffs += dot(centre, radius,
                     radial({{0, "#fffaf0"}, {.55, "#f8e6cc"}, {.85, "#d8c8cc"}, {1, "#b8b4c8"}},
                            {.centre = {.3, .28}, .radius = .8}));
    }
    const Rect above{base.x - width, base.y - width, width * 2, width};
    return Node{puffs.clipped(Path(above)),
                fill(Path(Rect{base.x - width * .6, base.y - width * .08, width * 1.2, width * .08}),
                     linear({{0, "#a8a0c0", 0}, {1, "#a8a0c0", .5}}))
                    .clipped(Path(above))}
        .filtered(blur(1.6, .2))
        .opacity(strength);
}

Node heavens() {
    Random random("clouds");
    return {
        rect(stage, linear({{0, "#4a80c0"}, {.2, "#78a8d8"}, {.36, "#b8cce0"}, {.5, "#ecd8b8"}, {.6, haze}})),
        glow({-100, 200}, {700, 360}, "#fff0c8", .65),
        // High mare's tails catching the sun.
        line("M560 44 C760 30 980 52 1280 34", "#fff4e0", 5).opacity(.3).filtered(blur(3)),
        line("M700 70 C880 60 1080 74 1280 62", "#fff4e0", 3).opacity(.25).filtered(blur(2)),
        cumulus(random, {1180, 88}, 220, .95), cumulus(random, {930, 74}, 130, .8),
        cumulus(random, {760, 58}, 90, .6), cumulus(random, {1260, 40}, 110, .7)};
}

double crestAt(double x) {
    return crest + 40 * (1280 - x) / (1280 - damLeft);
}

/// The dam's downstream face: coursed masonry warm in the low sun, buttresses standing out of it with their
/// shade thrown along it, weep stains under the crest, the valley's haze rising over its foot.
Node damFace(Random& random) {
    const Path wall = polygon({{damLeft, crest + 40}, {1280, crest}, {1280, damFoot}, {damLeft, damFoot}});
    Node face{
        fill(wall, linear({{0, "#c89c74"}, {.4, "#bc9c88"}, {.8, mix("#b8a098", haze, .5)}, {1, haze}})),
        // The corbelled crest shades the top of the face.
        fill(polygon({{damLeft, crest + 40}, {1280, crest}, {1280, crest + 22}, {damLeft, crest + 62}}),
             linear({{0, damShade, .45}, {1, damShade, 0}}))};
    Path courses;
    for (double y = crest + 30; y < damFoot; y += 9)
        courses += segment({damLeft, y + 40 * (1 - (y - crest) / (damFoot - crest)) * .2}, {1280, y});
    face += line(courses, "#8a7060", .6).opacity(.3);
    // Weep holes under the crest, each with the dark run of its water and lime below.
    for (double x = damLeft + 20; x < 1280; x += random.between(18, 34)) {
        const double top = crestAt(x) + 26, length = random.between(30, 150);
        face += fill(Path(Rect{x, top, random.between(1.5, 3.5), length}),
                     linear({{0, "#5a4a48", .45}, {1, "#5a4a48", 0}}));
    }
    for (double x = damLeft + 60; x < 1280; x += 130) {
        const double top = crestAt(x), wide = 26;
        // Its shade falls right along the face, the same width all the way down.
        face += fill(polygon({{x + wide, top + 6},
                              {x + wide + 24, top + 12},
                              {x + wide + 30, damFoot},
                              {x + wide + 4, damFoot}}),
                     linear({{0, "#4a4c8a", .8}, {.7, "#4a4c8a", .5}, {1, "#4a4c8a", .15}}));
        face += fill(polygon({{x - 5, top}, {x, top}, {x, damFoot}, {x - 7, damFoot}}),
                     linear({{0, "#f6dcb0"}, {1, mix("#f6dcb0", haze, .8)}}));
        face += fill(polygon({{x, top}, {x + wide, top}, {x + wide + 4, damFoot}, {x, damFoot}}),
                     linear({{0, "#d8ae80"}, {.6, mix("#c8a48c", "#b0a0b0", .3)}, {1, haze}}));
        Path stones;
        for (double y = top + 14; y < damFoot; y += 12)
            stones += segment({x, y}, {x + wide + 2, y});
        face += line(stones, "#6a5a50", .6).opacity(.3);
    }
    // The dry spillway, a pale scar down the face, with the dark lip of its sill.
    face += fill(polygon({{1150, crest + 6}, {1200, crest + 4}, {1230, damFoot}, {1130, damFoot}}),
                 linear({{0, "#ece0c8"}, {1, haze, 0}}));
    face += line(segment({1150, crest + 6}, {1200, crest + 4}), "#5a4a48", 2.4);
    // Moss and damp where the face meets the valley.
    face += fill(Path(Rect{damLeft, damFoot - 60, 1280 - damLeft, 60}),
                 linear({{0, "#7a8060", 0}, {1, "#7a8060", .3}}));
    return Node{face}.filtered(grain({.frequency = {.3, .6}, .strength = .08, .octaves = 2}));
}

Node damCrest() {
    Node corbels;
    for (double x = damLeft; x < 1280; x += 14) {
        const double y = crest + 40 * (1280 - x) / (1280 - damLeft);
        // A small arch between each pair of corbels, dark under the walk.
        corbels += fill(Path(Point{x, y + 6})
                            .lineTo({x, y + 1})
                            .curveTo({x + 3.5, y - 4}, {x + 7, y + 1})
                            .lineTo({x + 7, y + 6})
                            .close(),
                        "#6a5450");
    }
    return {line(segment({damLeft, crest + 28}, {1280, crest - 12}), tone(damStone, .3), 10),
            line(segment({damLeft, crest + 34}, {1280, crest - 6}), "#7a6a58", 2), corbels,
            // The parapet rail.
            line(segment({damLeft, crest + 20}, {1280, crest - 20}), "#5a4a40", 1.4),
            line(segment({damLeft, crest + 14}, {1280, crest - 26}), "#5a4a40", 1)};
}

/// The lamp room: a glazed octagon with a green copper cap, its panes burning with the low sun.
Node lampRoom() {
    const Point base{1040, crest - 14};
    Node panes;
    for (int i = 0; i < 5; ++i) {
        const double x = base.x - 30 + i * 12;
        panes += {fill(Path(Rect{x, base.y - 44, 11, 30}),
                       linear({{0, "#fff0c0"}, {.5, "#f0a050"}, {1, "#8a5a50"}})),
                  line(segment({x, base.y - 44}, {x, base.y - 14}), "#2a2430", 1.4)};
    }
    // The tower stands out of the face from the valley floor to the crest, lit on its left.
    const double tall = damFoot - base.y;
    Node slits;
    for (double y = base.y + 24; y < damFoot - 40; y += 46)
        slits += {fill(Path(Rect{base.x - 12, y, 4, 14}), "#4a3a40"),
                  fill(Path(Rect{base.x + 6, y, 4, 14}), "#5a4a50")};
    return {fill(Path(Rect{base.x + 28, base.y + 6, 26, tall - 6}),
                 linear({{0, damShade, .5}, {1, damShade, .1}})),
            fill(Path(Rect{base.x - 28, base.y, 56, tall}),
                 linear({{0, "#f6d8a8"}, {.12, "#dcb48a"}, {.55, "#bc9c86"}, {1, "#8a7a88"}}, rightwards)),
            slits,
            fill(Path(Rect{base.x - 28, base.y + 40, 56, tall - 40}), linear({{0, haze, 0}, {1, haze, .7}})),
            fill(Path(Rect{base.x - 36, base.y - 14, 72, 14}),
                 linear({{0, tone(damStone, .2)}, {1, tone(damStone, -.3)}}, rightwards)),
            fill(Path(Rect{base.x - 32, base.y - 46, 64, 34}), "#3a3440"),
            panes,
            line(segment({base.x - 36, base.y - 14}, {base.x + 36, base.y - 14}), "#3a3030", 2),
            fill("M992 36 L1040 14 L1088 36 Z", linear({{0, "#7ab0a0"}, {1, "#3a6a60"}}, rightwards)),
            line("M1040 14 V4", "#3a3030", 2),
            dot({1040, 4}, 2.5, "#3a6a60"),
            glow({1038, 66}, {60, 30}, "#ffd080", .5)};
}

/// Ridges of the dry valley, falling away to the right and melting into haze.
Node valley() {
    return {rect({0, 330, 1280, 190}, linear({{0, haze}, {1, "#c8a888"}})),
            fill("M800 350 Q900 336 1000 346 Q1120 326 1280 338 V520 H800 Z", mix("#a89080", haze, .45)),
            fill("M840 392 Q980 370 1100 384 Q1200 372 1280 378 V520 H840 Z", mix("#9a7e68", haze, .3)),
            // The cracked bed of the river, far below, and a boat on its side in it.
            line("M900 420 Q1000 404 1120 412 T1280 404", "#e8d0b0", 5).opacity(.7),
            fill("M1040 410 q12 -6 26 0 q-12 5 -26 0Z", "#5a4030"),
            rect({0, 330, 1280, 100}, linear({{0, haze, .6}, {1, haze, 0}}))};
}

} // namespace

Node distance() {
    Random random("dam");
    // Air between here and the dam cools and flattens it.
    const Node air =
        fill(polygon({{damLeft, crest + 40}, {1280, crest}, {1280, damFoot}, {damLeft, damFoot}}),
             linear({{0, "#a8c0e0", .12}, {1, haze, .3}}));
    // The low sun warms the dam's upper courses; the valley's shade climbs its foot.
    const Node sunOnDam =
        fill(polygon({{damLeft, crest + 40}, {1280, crest}, {1280, damFoot}, {damLeft, damFoot}}),
             linear({{0, "#ffb060", .3}, {.5, "#ffb060", .1}, {1, "#ffb060", 0}}))
            .screened();
    return {heavens(), damFace(random), air, sunOnDam, damCrest(), lampRoom(), valley()};
}

} // namespace level2::art::forecourt
