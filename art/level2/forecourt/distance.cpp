// What lies beyond the gatehouse: the late sky, the dam with its lamp room on the crest, the dry valley in
// haze.
#include "art/level2/forecourt/forecourt.h"

#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Colour haze = "#f0d2a8", damStone = "#b8aa9e", damShade = "#7a80a8";
constexpr double crest = 96, damFoot = 350, damLeft = 380;

/// A long flat bank of cloud, its belly warmed by the low sun from the left.
Node cloudBank(Point centre, double width, double height, double strength) {
    return Node{
        oval(centre, {width, height}, linear({{0, "#fff2dc"}, {.6, "#f4d8b8"}, {1, "#d8a890"}})),
        oval(centre + Point{-width * .2, height * .5}, {width * .7, height * .35}, "#ffe0b0").opacity(.6)}
        .filtered(blur(height * .5, .2))
        .opacity(strength);
}

Node heavens() {
    return {rect(stage,
                 linear({{0, "#3e6aa8"}, {.18, "#6e98c8"}, {.34, "#b4c0cc"}, {.46, "#e8c8a0"}, {.6, haze}})),
            glow({-100, 200}, {760, 380}, "#fff0c8", .7),
            // High mare's tails catching the sun.
            line("M560 44 C760 30 980 52 1280 34", "#fff4e0", 5).opacity(.3).filtered(blur(3)),
            line("M700 70 C880 60 1080 74 1280 62", "#fff4e0", 3).opacity(.25).filtered(blur(2)),
            line("M140 40 C300 22 460 30 620 16", "#fff0d8", 4).opacity(.22).filtered(blur(2.5)),
            line("M220 66 C380 52 520 60 700 44", "#ffe8c8", 3).opacity(.18).filtered(blur(2)),
            cloudBank({1120, 58}, 190, 12, .8), cloudBank({880, 40}, 120, 7, .6),
            cloudBank({1240, 84}, 90, 8, .7), cloudBank({760, 78}, 70, 5, .45)};
}

double crestAt(double x) {
    const double share = (x - damLeft) / (1280 - damLeft);
    // The crest bows towards the eye, as the curved face stands out over the valley.
    return crest + 40 * (1 - share) - 10 * std::sin(share * 3.14159);
}

/// The outline of the face between the crest and the foot.
Path damOutline() {
    std::vector<Point> outline{{damLeft, damFoot}};
    for (double x = damLeft; x <= 1280; x += 20)
        outline.push_back({x, crestAt(x)});
    outline.push_back({1280, damFoot});
    return polygon(outline);
}

/// A line along the crest, raised by some height.
Path alongCrest(double rise) {
    Path course(Point{damLeft, crestAt(damLeft) - rise});
    for (double x = damLeft + 20; x <= 1280; x += 20)
        course.lineTo({x, crestAt(x) - rise});
    return course;
}

/// The share of the face's sweep at a stage x: panels crowd together where the curve turns away.
double sweepAt(double share) {
    return std::sin(share * 3.14159 / 2);
}

/// The dam's downstream face: poured concrete bowed towards the eye, warm where it faces the sun and cooling
/// as it curves away, its formwork lifts and panel joints, the dark runs of seepage and lime from the crest.
Node damFace(Random& random) {
    const Path wall = damOutline();
    Node face{
        fill(wall, linear({{0, "#dcb48a"}, {.5, "#d2a884"}, {.8, "#c09c8c"}, {1, "#aa9498"}}, rightwards)),
        // The sun on the upper pours, the valley's cool shade below, the haze over its foot.
        fill(wall, linear({{0, "#ffc890", .3}, {.25, "#ffc890", 0}, {.5, "#7a6a98", .18}, {1, haze, .8}}))};
    // Formwork lifts, each pour a band a shade off the next, their lines bowed with the crest.
    Path lifts, joints;
    for (double drop = 16; drop < damFoot - crest; drop += 13) {
        Path lift(Point{damLeft, crestAt(damLeft) + drop});
        for (double x = damLeft + 20; x <= 1280; x += 20)
            lift.lineTo({x, crestAt(x) + drop * (1 - .08 * (x - damLeft) / (1280 - damLeft))});
        lifts += lift;
        if (random.chance(.4))
            face += fill(polygon({{damLeft, crestAt(damLeft) + drop},
                                  {1280, crestAt(1280) + drop * .92},
                                  {1280, crestAt(1280) + drop * .92 + 12},
                                  {damLeft, crestAt(damLeft) + drop + 12}}),
                         random.chance(.5) ? Colour("#fff0d8") : Colour("#5a4a58"))
                        .opacity(random.between(.04, .09));
    }
    for (int i = 1; i < 22; ++i) {
        const double x = damLeft + (1280 - damLeft) * sweepAt(i / 22.0);
        joints += segment({x, crestAt(x) + 8}, {x, damFoot});
    }
    face += {line(lifts, "#6a5a5a", .7).opacity(.2), line(joints, "#5a4a58", .8).opacity(.16)};
    // Seepage and lime run from under the crest, each its own length and width, narrowing as it dries.
    Node runs;
    for (double x = damLeft + 10; x < 1280; x += random.between(9, 30)) {
        const double top = crestAt(x) + 8, length = random.between(20, 210), wide = random.between(1.5, 8);
        const bool lime = random.chance(.3);
        runs += fill(
            polygon(
                {{x, top}, {x + wide, top}, {x + wide * .6, top + length}, {x + wide * .4, top + length}}),
            linear({{0, lime ? Colour("#f4ecd8") : Colour("#4a3a44"), lime ? .3 : random.between(.2, .45)},
                    {1, "#4a3a44", 0}}));
    }
    face += Node{runs}.filtered(blur(1.2, .1));
    // The dry spillway, a stepped chute let into the face, its left wall in shade and its steps bleached.
    Path steps;
    for (double y = crest + 16; y < damFoot; y += 9)
        steps += segment({1150 + (y - crest) * .1, y}, {1200 + (y - crest) * .12, y});
    face +=
        {fill(polygon(
                  {{1150, crestAt(1150) - 2}, {1204, crestAt(1204) - 2}, {1236, damFoot}, {1166, damFoot}}),
              linear({{0, "#e0c6a6"}, {.7, mix("#d8bea4", haze, .5)}, {1, haze}})),
         line(steps, "#8a7a78", 1).opacity(.5),
         fill(polygon({{1150, crestAt(1150) - 2}, {1158, crestAt(1158)}, {1178, damFoot}, {1166, damFoot}}),
              linear({{0, "#5a5a8a", .7}, {1, "#5a5a8a", .2}})),
         line(segment({1150, crestAt(1150) - 2}, {1204, crestAt(1204) - 2}), "#4a3a40", 2.4)};
    // The valley's shade and haze climb the foot.
    face +=
        fill(Path(Rect{damLeft, damFoot - 90, 1280 - damLeft, 90}), linear({{0, haze, 0}, {1, haze, .7}}));
    return Node{face}.clipped(wall).filtered(grain({.frequency = {.25, .5}, .strength = .1, .octaves = 2}));
}

Node damCrest() {
    Node corbels;
    for (double x = damLeft; x < 1280; x += 14) {
        const double y = crestAt(x) - 6;
        // A small arch between each pair of corbels, dark under the walk.
        corbels += fill(Path(Point{x, y + 6})
                            .lineTo({x, y + 1})
                            .curveTo({x + 3.5, y - 4}, {x + 7, y + 1})
                            .lineTo({x + 7, y + 6})
                            .close(),
                        "#6a5450")
                       .opacity(.5);
    }
    return {line(alongCrest(8), tone(damStone, .3), 10), line(alongCrest(2), "#7a6a58", 2), corbels,
            // The parapet rail.
            line(alongCrest(16), "#5a4a40", 1.4), line(alongCrest(22), "#5a4a40", 1)};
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
    // Its pours ring it; seepage from the gallery runs down its shaded side.
    Path rings;
    for (double y = base.y + 18; y < damFoot; y += 22)
        rings += Path(Point{base.x - 28, y}).curveTo({base.x, y + 4}, {base.x + 28, y});
    Node runs;
    for (double x : {-20.0, -6.0, 9.0, 17.0, 23.0})
        runs += fill(Path(Rect{base.x + x, base.y, 2.5, 40 + std::abs(x) * 3}),
                     linear({{0, "#4a3a48", .45}, {1, "#4a3a48", 0}}));
    slits += {line(rings, "#6a5a60", .8).opacity(.45), runs};
    return {fill(polygon({{base.x + 26, base.y + 4},
                          {base.x + 70, base.y + 14},
                          {base.x + 78, damFoot},
                          {base.x + 28, damFoot}}),
                 linear({{0, damShade, .55}, {1, damShade, .1}})),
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
    Random random("valley");
    // Terraced fields gone to dust on the far slope, each a band a shade off its neighbour.
    Node fields;
    for (double y = 352; y < 400; y += random.between(4, 8)) {
        const double from = 820 + random.between(0, 80);
        fields += line(segment({from, y}, {1280, y - random.between(2, 8)}),
                       random.chance(.5) ? Colour("#c8a070") : Colour("#a88a68"), random.between(1.5, 3))
                      .opacity(random.between(.4, .7));
    }
    return {rect({0, 330, 1280, 190}, linear({{0, haze}, {1, "#c8a888"}})),
            fill("M800 350 Q900 334 1000 344 Q1120 322 1280 334 V520 H800 Z", mix("#8a6e68", haze, .3)),
            Node{fields}.filtered(blur(.8, .1)),
            fill("M840 392 Q980 368 1100 382 Q1200 368 1280 376 V520 H840 Z", mix("#7a5e4c", haze, .15)),
            // The cracked bed of the river far below, pale between darker banks of dead scrub.
            line("M880 424 Q1000 404 1120 414 T1280 404", "#7a6050", 9).opacity(.35),
            line("M880 422 Q1000 402 1120 412 T1280 402", "#f0dcb8", 4).opacity(.8),
            fill("M1040 410 q12 -6 26 0 q-12 5 -26 0Z", "#5a4030"),
            rect({0, 330, 1280, 100}, linear({{0, haze, .3}, {1, haze, 0}}))};
}

} // namespace

Node distance() {
    Random random("dam");
    // Air between here and the dam cools and flattens it.
    const Node air = fill(damOutline(), linear({{0, "#a8c0e0", .12}, {1, haze, .3}}));
    // The low sun warms the dam's upper courses; the valley's shade climbs its foot.
    const Node sunOnDam =
        fill(damOutline(), linear({{0, "#ffb060", .3}, {.5, "#ffb060", .1}, {1, "#ffb060", 0}})).screened();
    return {heavens(), damFace(random), air, sunOnDam, damCrest(), lampRoom(), valley()};
}

} // namespace level2::art::forecourt
