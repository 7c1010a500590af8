// What lies beyond the gatehouse: the late sky, the dam with its lamp room on the crest, the dry valley in
// haze.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {
namespace {

constexpr Colour haze = "#f0d2a8", damStone = "#b8aa9e", damShade = "#7a80a8";
constexpr double crest = 96, damFoot = 350, damLeft = 380;

Node heavens() {
    return {rect(stage, linear({{0, "#6e9ccc"}, {.28, sky}, {.46, "#e8d8b8"}, {.6, haze}})),
            glow({-60, 120}, {620, 380}, "#fff0c0", .8),
            line("M560 44 C760 30 980 52 1280 34", "#fff4e0", 5).opacity(.35).filtered(blur(3)),
            line("M700 70 C880 60 1080 74 1280 62", "#fff4e0", 3).opacity(.3).filtered(blur(2))};
}

/// The dam's downstream face: buttresses lit on their left, shade to their right, stains below the corbels.
Node damFace(Random& random) {
    Node face{fill(polygon({{damLeft, crest + 40}, {1280, crest}, {1280, damFoot}, {damLeft, damFoot}}),
                   linear({{0, damStone}, {.5, mix(damStone, "#a8a4b8", .5)}, {1, haze}})),
              // The face curves away into the valley: the left of it turns from the sun.
              fill(polygon({{damLeft, crest + 40}, {1280, crest}, {1280, damFoot}, {damLeft, damFoot}}),
                   linear({{0, damShade, .45}, {.5, damShade, .1}, {1, damShade, 0}}, rightwards))};
    for (double y = crest + 30; y < damFoot; y += 14)
        face += line(segment({damLeft, y + 40 * (1 - (y - crest) / (damFoot - crest)) * .2}, {1280, y}),
                     "#9a8468", .6)
                    .opacity(.5 * (1 - (y - crest) / (damFoot - crest)));
    for (double x = damLeft + 40; x < 1280; x += 96) {
        const double top = crest + 40 * (1280 - x) / (1280 - damLeft);
        face += {fill(polygon({{x, top}, {x + 22, top}, {x + 30, damFoot}, {x - 4, damFoot}}),
                      linear({{0, tone(damStone, .2)}, {1, mix(damStone, haze, .7)}})),
                 fill(polygon({{x + 22, top}, {x + 40, top}, {x + 56, damFoot}, {x + 30, damFoot}}),
                      linear({{0, damShade, .65}, {1, damShade, 0}}))};
        for (int i = 0; i < 3; ++i) {
            const double sx = x + 44 + random.between(0, 40);
            face += fill(Path(Rect{sx, top + 6, random.between(2, 5), random.between(40, 140)}),
                         linear({{0, "#5a5048", .35}, {1, "#5a5048", 0}}));
        }
    }
    // The dry spillway, a pale scar down the face.
    face += fill(polygon({{1150, crest + 6}, {1200, crest + 4}, {1230, damFoot}, {1130, damFoot}}),
                 linear({{0, "#e8dcc4"}, {1, haze, 0}}));
    return face;
}

Node damCrest() {
    Node corbels;
    for (double x = damLeft; x < 1280; x += 14) {
        const double y = crest + 40 * (1280 - x) / (1280 - damLeft);
        corbels += fill(Path(Rect{x, y - 2, 7, 7}), tone(damStone, -.2));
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
    return {fill(Path(Rect{base.x - 28, base.y, 56, 150}),
                 linear({{0, tone(damStone, .25)}, {.5, damStone}, {1, tone(damStone, -.35)}}, rightwards)),
            fill(Path(Rect{base.x - 28, base.y + 30, 56, 120}), linear({{0, haze, 0}, {1, haze, .6}})),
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
             linear({{0, "#a8c0e0", .28}, {1, haze, .4}}));
    return {heavens(), damFace(random), air, damCrest(), lampRoom(), valley()};
}

} // namespace level2::art::forecourt
