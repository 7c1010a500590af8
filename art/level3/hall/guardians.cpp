// The two guardians on their plinths, stiff archaic stone figures, and their six weapons. Each figure is
// drawn face-on round its feet in centimetres, up negative. The sun's pool on the floor lies between them and
// throws its light up at them from the middle of the hall: the warrior is lit on our right, the huntress on
// our left, and both under the chin and brow.
#include "art/kit/document.h"
#include "art/level3/hall/hall.h"
#include "art/level3/items/items.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace level3::art::hall {
namespace {

constexpr Colour figureStone = "#d8c2a2", figureShade = "#4a3024", mossDark = "#34481e",
                 mossLight = "#7a9440";

Position footOf(bool warriorSide) {
    return {warriorSide ? -plinthX : plinthX, plinthTop, plinthZ - 4};
}

// ---- Carving by height: every form is painted in grey by how far it stands out of the block, and the
// whole figure is then lit as one stone, from the sun's pool on the floor.

Colour height(double h) {
    const int v = std::clamp(int(std::lround(h * 255)), 0, 255);
    return {v, v, v};
}

/// A form swelling to `h` at its middle and falling away towards its edges.
Node form(const Path& outline, double h, double fall = .24, Point centre = {.45, .42}) {
    return fill(outline, radial({{0, height(h)}, {.6, height(h - fall * .4)}, {1, height(h - fall)}},
                                {.centre = centre, .radius = .56}));
}

/// A tapering limb through joints, each with its half-width.
Path limbOutline(const std::vector<Point>& at, const std::vector<double>& half) {
    std::vector<Point> left, right;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Point a = at[i == 0 ? 0 : i - 1], b = at[std::min(i + 1, at.size() - 1)];
        const double len = std::max(1e-6, distance(a, b));
        const Point across{-(b.y - a.y) / len, (b.x - a.x) / len};
        left.push_back(at[i] + across * half[i]);
        right.push_back(at[i] - across * half[i]);
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    // Round the ends a little.
    Path p(between(outline.back(), outline.front()));
    for (std::size_t i = 0; i < outline.size(); ++i)
        p.curveTo(outline[i], between(outline[i], outline[(i + 1) % outline.size()]));
    return p.close();
}

/// A rounded limb: nested outlines, rising towards its spine.
Node limbForm(const std::vector<Point>& at, const std::vector<double>& half, double h) {
    const auto inset = [&](double share) {
        std::vector<double> narrower;
        for (double v : half)
            narrower.push_back(v * share);
        return limbOutline(at, narrower);
    };
    return {fill(inset(1), height(h - .2)), fill(inset(.8), height(h - .12)),
            fill(inset(.58), height(h - .05)), fill(inset(.32), height(h))};
}

/// A cut (low `h`) or a ridge (high `h`) along a course.
Node cut(const Path& course, double h, double width) {
    return line(course, height(h), width);
}

/// Short parallel strokes of the claw chisel, left where the carver never smoothed the stone.
Node chiselMarks(Random& random, const Path& within, Rect area, int patches, double h) {
    Node marks;
    for (int patch = 0; patch < patches; ++patch) {
        const Point middle = random.within(area);
        const double angle = random.between(-60, 60) + (random.chance(.5) ? 0 : 90);
        const Point along = polar({1}, angle), across{-along.y, along.x};
        const int count = int(random.between(4, 8));
        for (int i = 0; i < count; ++i) {
            const Point at = middle + across * (i * 1.3 - count * .65) + along * random.spread(1.2);
            const double length = random.between(2.5, 5);
            marks += line(segment(at - along * (length / 2), at + along * (length / 2)), height(h), .55);
        }
    }
    return marks.clipped(within).opacity(.45);
}

/// A crack running through the stone: a fine cut and, beside it, a chip broken out of its lip.
Path crackCourse(Random& random, Point from, Point step, int count) {
    Path crack(from);
    for (int i = 0; i < count; ++i)
        crack.lineTo(from = from + Point{step.x + random.spread(3), step.y + random.spread(2.5)});
    return crack;
}

/// The stone of the figure lit from the pool: the lit side bright and warm, the far side deep in shadow.
Filter sculpture(bool litRight, double unitsPerCm) {
    // The light comes from low in the middle of the hall, so it grazes the figure from the side and below.
    const double azimuth = litRight ? 16 : 164;
    return defineFilter(
        fmt::format(
            R"(<feColorMatrix in="SourceGraphic" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  1 0 0 0 0"
                result="raw"/>
            <feGaussianBlur in="raw" stdDeviation="1.3" result="height"/>
            <feDiffuseLighting in="height" surfaceScale="{0:g}" diffuseConstant="1.4" lighting-color="#ffe2c2"
                result="light"><feDistantLight azimuth="{1:g}" elevation="24"/></feDiffuseLighting>
            <feFlood flood-color="{2}" result="stone"/>
            <feComposite in="light" in2="stone" operator="arithmetic" k1="1" k3=".2" result="shaded"/>
            <feSpecularLighting in="height" surfaceScale="{0:g}" specularConstant=".3" specularExponent="12"
                lighting-color="#ffe4c4" result="shine"><feDistantLight azimuth="{1:g}" elevation="24"/>
            </feSpecularLighting>
            <feComposite in="shine" in2="shaded" operator="arithmetic" k2=".6" k3="1"/>
            <feComposite in2="SourceAlpha" operator="in"/>)",
            9 * unitsPerCm, azimuth, figureStone.hex()),
        .12);
}

/// Moss grown into a hollow of the carving: a cushion of small tufts, darker at its heart.
Node mossIn(Random& random, Point at, Radii spread, int tufts = 16) {
    Node moss;
    for (int i = 0; i < tufts; ++i) {
        const double share = random.between(0, 1);
        const Point p = at + Point{random.spread(spread.x), random.spread(spread.y)} * std::sqrt(share);
        moss += dot(p, random.between(.5, 1.4) * (1.2 - share * .5), mix(mossDark, mossLight, share * .8));
    }
    return moss;
}

/// Rain has run down from each ledge for centuries, in dark streaks.
Node rainStreaks(Random& random, const Path& within, Rect area, int count) {
    Node streaks;
    for (int i = 0; i < count; ++i) {
        const double x = random.between(area.x, area.right()),
                     top = random.between(area.y, area.y + area.height * .4);
        const double length = random.between(20, 70), w = random.between(.5, 1.4);
        streaks += fill(polygon({{x - w, top}, {x + w, top}, {x + w * .2, top + length}}),
                        linear({{0, figureShade, random.between(.1, .22)}, {1, figureShade, 0}}));
    }
    return streaks.clipped(within);
}

/// A closed fist, or a hand curled round an empty grip, as heights: knuckles, fingers, the thumb over them.
Node fistForm(Point at, double h) {
    Node drawn{form(limbOutline({at + Point{0, -8}, at, at + Point{0, 8}}, {7, 8.5, 7}), h, .2)};
    for (int finger = 0; finger < 3; ++finger) {
        const double y = -3.4 + finger * 3.6;
        drawn += cut(segment(at + Point{-6, y}, at + Point{4.5, y + .4}), h - .22, .8);
    }
    drawn += form(ring(at + Point{-5.2, -4}, {2.2, 2.2}), h + .04, .12);
    drawn += cut(Path(at + Point{5, -6}).curveTo(at + Point{7.5, -2}, at + Point{5, 2}), h + .1, 2.2);
    return drawn;
}

/// A small head turned a little towards `turn` (-1 our left, 1 our right): the face kept in the brow's
/// shadow, the nose and chin catching the light.
Node headForm(Point c, double turn, bool helmet) {
    const double t = 3.2 * turn;
    Node drawn{form(ring(c + Point{t * .3, 2}, {9.5, 12.5}), .7, .26, {.5 + turn * .1, .5})};
    // Brow, sockets, cheekbones, the nose's ridge, the lips and the chin.
    drawn += cut(Path(c + Point{-7 + t, -3}).curveTo(c + Point{t, -5.5}, c + Point{7 + t, -3}), .8, 1.6);
    drawn += dot(c + Point{-3.4 + t, -.6}, 1.7, height(.6));
    drawn += dot(c + Point{3.4 + t, -.6}, 1.7, height(.6));
    drawn += cut(segment(c + Point{t, -2}, c + Point{t * 1.25, 5}), .9, 2.2);
    drawn += cut(segment(c + Point{-2.6 + t * 1.1, 8.6}, c + Point{2.6 + t * 1.1, 8.4}), .6, .7);
    drawn += form(ring(c + Point{t * 1.1, 11.2}, {4.2, 2.6}), .8, .12);
    if (helmet) {
        drawn += form(Path(c + Point{-11, 0})
                          .curveTo(c + Point{-12, -18}, c + Point{12, -18}, c + Point{11, 0})
                          .lineTo(c + Point{8, 1})
                          .curveTo(c + Point{6, -8}, c + Point{-6, -8}, c + Point{-8, 1})
                          .close(),
                      .82, .22);
        // Cheek guards, and the crest sweeping back.
        drawn += form(Path(c + Point{-11, -1})
                          .lineTo(c + Point{-8, -1})
                          .lineTo(c + Point{-7, 7})
                          .lineTo(c + Point{-10, 6})
                          .close(),
                      .78, .1);
        drawn += form(Path(c + Point{11, -1})
                          .lineTo(c + Point{8, -1})
                          .lineTo(c + Point{7, 7})
                          .lineTo(c + Point{10, 6})
                          .close(),
                      .78, .1);
        drawn += form(Path(c + Point{-3, -14})
                          .curveTo(c + Point{0, -31}, c + Point{17, -27}, c + Point{21, -12})
                          .curveTo(c + Point{11, -20}, c + Point{4, -16}, c + Point{3, -13})
                          .close(),
                      .86, .2);
        for (int i = 0; i < 4; ++i)
            drawn += cut(
                Path(c + Point{0.0 + i * 4, -17 - i * .6})
                    .curveTo(c + Point{3.0 + i * 4.5, -26.0 + i * 2}, c + Point{6.0 + i * 4, -22 + i * 2.6}),
                .64, .6);
    } else {
        // Hair bound back in a knot, in carved strands.
        drawn += form(Path(c + Point{-10, 0})
                          .curveTo(c + Point{-12, -16}, c + Point{12, -16}, c + Point{10, 0})
                          .curveTo(c + Point{6, -9}, c + Point{-6, -9}, c + Point{-10, 0})
                          .close(),
                      .76, .2);
        for (int i = -2; i <= 2; ++i)
            drawn += cut(Path(c + Point{i * 2.4 + t * .3, -6})
                             .curveTo(c + Point{i * 3.2, -11}, c + Point{i * 2.2, -14}),
                         .55, .6);
        drawn += form(ring(c + Point{-t, -15}, {6, 4.6}), .78, .2);
    }
    return drawn;
}

struct Figure {
    Node heights; ///< the carving, as heights
    Node surface; ///< what lies on the stone: stains, moss, bronze
};

Figure warriorFigure() {
    Random random("warrior stone");
    Figure f;
    Node& h = f.heights;
    // The short cloak hangs behind him from his left shoulder, in deep folds.
    const Path cloak("M14 -190 C30 -193 43 -181 47 -160 C51 -132 51 -102 49 -74 C45 -70 41 -73 37 -69 "
                     "C33 -73 29 -71 26 -76 L22 -130Z");
    h += form(cloak, .38, .14);
    for (double x : {31.0, 37.0, 43.0}) {
        h += cut(Path(Point{x - 6, -178}).curveTo({x - 1, -140}, {x + 1, -110}, {x - 1, -75}), .26, 2.2);
        h += cut(Path(Point{x - 3, -176}).curveTo({x + 2, -140}, {x + 4, -110}, {x + 2, -74}), .46, 1.4);
    }
    // His weight is on his right leg; the left is eased, its knee a little bent, its foot turned out.
    const std::vector<Point> standLeg{{-11, -114}, {-13, -84}, {-13, -62}, {-12, -38}, {-13, -8}},
        easedLeg{{12, -110}, {15, -82}, {16, -58}, {18, -34}, {19, -7}};
    h += limbForm(standLeg, {13, 11, 8.5, 10, 6}, .6);
    h += limbForm(easedLeg, {12, 10.5, 8.5, 9.6, 6}, .56);
    h += form(ring({-13, -62}, {5.5, 6}), .68, .14);
    h += form(ring({16.5, -59}, {5.5, 6}), .66, .14);
    h += form(Path("M-26 0 L-3 0 L-5 -10 L-20 -10Z"), .64, .2);
    h += form(Path("M8 1 L30 2 L27 -8 L11 -9Z"), .6, .2);
    for (double x : {-22.0, -18.0, -14.0, -10.0})
        h += cut(segment({x, -1}, {x + .5, -4}), .42, .7);
    // The kilt, pleated, swinging from the belt with his hips.
    const Path kilt("M-25 -130 L24 -124 L32 -80 C14 -74 -10 -77 -31 -84Z");
    h += form(kilt, .62, .2);
    for (double x = -21; x <= 21; x += 5.2) {
        const double top = -128 + (x + 21) * .14;
        h += cut(Path(Point{x * .95, top})
                     .curveTo({x * 1.1, top + 20}, {x * 1.3, -88}, {x * 1.32 + 1, -79 - x * .08}),
                 .5, 1.8);
        h += cut(
            Path(Point{x * .95 + 2.4, top})
                .curveTo({x * 1.1 + 2.6, top + 20}, {x * 1.3 + 2.8, -88}, {x * 1.32 + 3.6, -79 - x * .08}),
            .68, 1);
    }
    // The torso, broad at the shoulders, its chest and belly carved in broad planes.
    const Path torso(
        "M-21 -130 C-23 -150 -30 -166 -28 -182 C-15 -189 14 -192 28 -187 C30 -170 23 -150 23 -124Z");
    h += form(torso, .62, .22, {.5, .4});
    h += form(ring({-9.5, -168}, {10, 7.5}), .7, .12);
    h += form(ring({10.5, -169.5}, {10, 7.5}), .7, .12);
    h += form(ring({.5, -151}, {9.5, 6}), .67, .1);
    h += form(ring({.5, -139}, {9, 5.5}), .66, .1);
    h += cut(Path("M-18 -160 C-10 -158 -3 -160 .5 -162 C4 -160 11 -159 19 -161"), .46, 1.2);
    h += cut(segment({.5, -161}, {.5, -132}), .5, 1);
    h += cut(Path("M-20 -184 C-12 -180 -5 -181 -1 -184 M2 -185 C6 -182 13 -182 22 -187"), .78, 1.2);
    // The broad belt.
    const Path belt("M-24 -137 L24 -131 L24 -120 L-24 -126Z");
    h += form(belt, .74, .08);
    h += cut(Path("M-24 -136 L24 -130"), .9, .8);
    // The scabbard at his left hip, shaped like a leaf, its mouth open and empty.
    const Path scabbard("M16 -124 L26 -124 C31 -110 34 -92 31 -76 L27 -68 C22 -84 17 -104 16 -124Z");
    h += form(scabbard, .76, .16);
    h += cut(Path("M21 -120 C24 -104 27 -90 28 -76"), .58, .8);
    // Neck and head, turned towards the pool of light.
    h += form(Path("M-6 -186 L7 -187 L6 -196 L-5 -195Z"), .6, .14);
    h += headForm({1, -206}, 1, true);
    // His right arm hangs with the fist held out, bored for a spear shaft.
    h += form(ring({-25, -178}, {8.5, 9}), .76, .16);
    h += limbForm({{-26, -181}, {-31, -164}, {-33, -148}, {-35, -127}}, {9, 8, 6.5, 5.4}, .78);
    h += fistForm({-35, -118}, .84);
    // His left arm is bent across him, the bronze bracket on the forearm.
    h += form(ring({27, -182}, {8.5, 9}), .74, .16);
    h += limbForm({{27, -183}, {32, -166}, {33, -155}}, {9, 7.8, 6.6}, .74);
    h += limbForm({{33, -154}, {24, -151.5}, {14, -150}}, {6.6, 6, 5.2}, .84);
    h += fistForm({10, -151}, .88);
    // The claw chisel's marks on the planes facing the hall, and a crack through thigh and kilt.
    h += chiselMarks(random, torso, {-22, -186, 44, 56}, 7, .5);
    h += chiselMarks(random, kilt, {-26, -124, 54, 40}, 4, .45);
    h += chiselMarks(random, cloak, {24, -180, 24, 100}, 5, .28);
    const Path crack = crackCourse(random, {-4, -108}, {-3.4, 6.2}, 8);
    h += cut(crack, .12, 1);

    Node& s = f.surface;
    s += rainStreaks(random, torso, {-22, -188, 44, 60}, 6);
    s += rainStreaks(random, kilt, {-26, -126, 54, 44}, 6);
    s += rainStreaks(random, cloak, {22, -186, 28, 110}, 5);
    s += line(crack, "#1a0c08", .5).opacity(.7);
    // Moss where the rain lies longest: between his feet, under the belt, in the crook of his arm.
    s += mossIn(random, {3, -3}, {10, 2.5}, 22);
    s += mossIn(random, {-18, -4}, {6, 1.5}, 10);
    s += mossIn(random, {-24, -83}, {6, 2}, 12);
    s += mossIn(random, {33, -151}, {3, 3}, 10);
    s += mossIn(random, {41, -72}, {6, 2}, 12);
    // The belt's buckle is an eye.
    s += carvedEye(10, figureStone).at(0, -128.5).opacity(.8);
    // The empty scabbard's bronze mouth.
    s += Node{oval({21, -124}, {6.4, 2.4}, metal(bronze, rightwards)), oval({21, -124}, {5, 1.7}, "#0a0403")};
    // The fist is bored through for a shaft: a round black hole with a worn lip.
    s += Node{oval({-35, -126}, {4.6, 2.2}, tone(figureStone, .2)),
              oval({-35, -125.6}, {3.8, 1.7}, "#0a0403")};
    // Where the shield hung the stone stayed clean, and the bronze grip bracket is strapped to the forearm.
    s += oval({25.5, -146}, {24, 24}, tone(figureStone, .25)).opacity(.14);
    s += Node{rect({19, -153, 13, 13}, metal(bronze, downwards), 1.5),
              oval({25.5, -146.5}, {6, 6},
                   radial({{0, "#3a2412"}, {.7, "#24160c"}, {1, "#140a06"}}, {.centre = {.6, .6}})),
              ovalLine({25.5, -146.5}, {7.5, 7.5}, metal(oldBronze), 2.6),
              ovalLine({25.5, -146.5}, {7.5, 7.5}, tone(bronze, .45), .5).at(-.6, -.6)};
    return f;
}

Figure huntressFigure() {
    Random random("huntress stone");
    Figure f;
    Node& h = f.heights;
    // The cloak behind her, falling to her heels.
    const Path backCloak(
        "M-27 -182 C-33 -140 -37 -70 -35 0 L35 0 C37 -70 33 -140 27 -182 C14 -189 -14 -189 -27 -182Z");
    h += form(backCloak, .36, .12);
    for (double x : {-32.0, -27.0, 28.0, 32.5})
        h += cut(Path(Point{x * .8, -170}).curveTo({x * 1.02, -100}, {x * 1.08, -50}, {x * 1.04, -2}), .18,
                 1.6);
    // The long tunic, in fine folds to her feet; her right knee, eased, presses through it.
    const Path tunic("M-20 -178 C-25 -120 -27 -60 -25 -2 L23 -2 C25 -60 23 -120 18 -178Z");
    h += form(tunic, .54, .16);
    h += form(ring({-11, -64}, {9, 13}), .64, .14);
    for (double x = -20; x <= 18; x += 3.4) {
        const double bend = x < -3 ? (x + 11) * .25 : 0;
        // Each fold is a groove beside a ridge, and no two run quite alike.
        const double sway = std::sin(x * 1.7) * 1.6;
        h += cut(Path(Point{x * .7, -150})
                     .curveTo({x * .9 + bend * 2, -90}, {x + bend + sway, -40}, {x * 1.05, -3}),
                 x < -3 ? .44 : .4, 1.4);
        h += cut(
            Path(Point{x * .7 + 1.6, -146})
                .curveTo({x * .9 + bend * 2 + 1.7, -90}, {x + bend + sway + 1.8, -40}, {x * 1.05 + 1.8, -4}),
            .64, .8);
    }
    // The hem breaks over her feet.
    h += cut(Path("M-25 -3 C-20 -7 -16 -2 -12 -6 C-8 -2 -4 -6 0 -3 C4 -6 8 -2 12 -6 C16 -2 20 -6 23 -3"), .7,
             1.2);
    h += form(ring({-12, -1.5}, {6.5, 3}), .66, .18);
    h += form(ring({11, -1.5}, {5.5, 3}), .6, .18);
    // The cloak's front falls from her left shoulder down our right in heavy folds, and a swag of it crosses
    // her from that shoulder to her right hip.
    const Path fall("M14 -184 C28 -187 35 -170 35 -150 C37 -100 39 -50 37 -4 C31 -1 25 -5 20 -2 C22 -50 "
                    "20 -100 16 -130Z");
    h += form(fall, .66, .2, {.4, .4});
    for (double x : {22.0, 27.0, 32.0}) {
        h += cut(Path(Point{x - 4, -176}).curveTo({x, -120}, {x + 1, -60}, {x, -4}), .48, 2);
        h +=
            cut(Path(Point{x - 1.6, -176}).curveTo({x + 2.4, -120}, {x + 3.4, -60}, {x + 2.6, -4}), .76, 1.1);
    }
    h += cut(Path("M20 -3 C24 -8 27 -1 31 -6 C33 -1 35 -6 37 -4"), .82, 1.2);
    const Path swag("M27 -182 C21 -160 -4 -132 -29 -121 C-31 -112 -27 -103 -22 -99 C0 -108 21 -127 31 -150Z");
    h += form(swag, .74, .22, {.6, .4});
    for (int i = 0; i < 4; ++i) {
        const double k = i / 3.0;
        h += cut(Path(Point{25 - k * 2, -170 + k * 16})
                     .curveTo({12 - k * 2, -146 + k * 12}, {-6, -126 + k * 10}, {-26, -117 + k * 11}),
                 .5, 1.4);
        h += cut(Path(Point{26 - k * 2, -167 + k * 16})
                     .curveTo({13 - k * 2, -143 + k * 12}, {-5, -123 + k * 10}, {-25, -114 + k * 11}),
                 .88, .8);
    }
    // Where the swag is gathered at her hip, a knot with its ends hanging.
    h += form(ring({-25, -110}, {6, 5}), .84, .2);
    h += form(Path("M-28 -107 C-30 -96 -29 -86 -31 -76 L-27 -76 C-25 -86 -25 -96 -23 -106Z"), .74, .14);
    h += form(Path("M-24 -106 C-22 -98 -20 -92 -21 -84 L-18 -85 C-18 -93 -19 -99 -20 -107Z"), .7, .12);
    // The cloak is drawn round her shoulders in a heavy fold.
    h +=
        form(Path("M-29 -180 C-24 -166 -10 -162 0 -164 C10 -162 24 -166 29 -180 C20 -190 -20 -190 -29 -180Z"),
             .7, .18);
    h += cut(Path("M-24 -176 C-14 -168 14 -168 24 -176"), .46, 1.2);
    h += cut(Path("M-18 -182 C-8 -176 8 -176 18 -182"), .5, 1);
    h += form(Path("M-5 -184 L5 -184 L4 -192 L-4 -192Z"), .6, .14);
    // Her head turned up a little towards her raised hand.
    h += headForm({-1.5, -204}, -1, false);
    // Her right hand raised, curled round nothing.
    h += limbForm({{-24, -180}, {-33, -196}, {-38, -208}, {-37, -227}}, {7.5, 6.6, 5.6, 5}, .78);
    h += form(ring({-31, -192}, {5, 7}), .82, .12);
    h += fistForm({-37, -234}, .86);
    // Her left hand held out at her side, open as if round a grip.
    h += limbForm({{25, -180}, {33, -160}, {38, -140}, {42, -124}}, {7.5, 6.5, 5.5, 5}, .8);
    h += form(limbOutline({{43, -123}, {43, -114}, {43, -105}}, {6.5, 8, 6.5}), .86, .2);
    h += cut(segment({39, -118}, {48, -118}), .6, .8);
    h += cut(segment({39, -110}, {48, -110}), .6, .8);
    h += chiselMarks(random, tunic, {-20, -120, 40, 110}, 6, .4);
    h += chiselMarks(random, fall, {18, -170, 18, 160}, 5, .5);
    h += chiselMarks(random, backCloak, {-34, -160, 10, 150}, 4, .26);
    const Path crack = crackCourse(random, {30, -138}, {-2.6, 6}, 9);
    h += cut(crack, .14, .9);

    Node& s = f.surface;
    s += rainStreaks(random, tunic, {-20, -176, 40, 80}, 7);
    s += rainStreaks(random, fall, {16, -184, 20, 100}, 5);
    s += rainStreaks(random, backCloak, {-34, -180, 12, 120}, 4);
    s += line(crack, "#1a0c08", .45).opacity(.7);
    s += mossIn(random, {0, -3}, {12, 2}, 22);
    s += mossIn(random, {-30, -3}, {5, 2}, 10);
    s += mossIn(random, {-24, -101}, {5, 3}, 12);
    s += mossIn(random, {28, -5}, {6, 2}, 12);
    s += mossIn(random, {-22, -181}, {4, 2}, 8);
    // A clasp at the throat, an eye.
    s += carvedEye(8, figureStone).at(0, -180).opacity(.85);
    // The empty strap hook at her right shoulder.
    s += Node{rect({-26, -190, 8, 6}, metal(tone(bronze, -.2), downwards), 1),
              line(Path("M-22 -186 L-22 -194 C-22 -200 -14 -200 -14 -193"), "#2a1808", 3.4),
              line(Path("M-22 -186 L-22 -194 C-22 -200 -14 -200 -14 -193"), metal(bronze, downwards), 2.4)};
    // The fist is bored for a haft, the open hand leaves a gap as wide as a bow's grip.
    s += Node{oval({-37, -242}, {4.6, 2.2}, tone(figureStone, .2)),
              oval({-37, -241.6}, {3.8, 1.7}, "#0a0403")};
    s += oval({45, -114}, {2.8, 6.5}, "#0a0403");
    return f;
}

Node carvedFigure(const Figure& f, bool litRight, double unitsPerCm) {
    return Node{glow({0, 0}, {34, 7}, black, .8), Node{f.heights}.filtered(sculpture(litRight, unitsPerCm)),
                f.surface}
        .filtered(grain({.frequency = {.5, .7}, .strength = .16, .octaves = 2}));
}

/// A fist closed over a weapon, carved and lit as its figure is.
Node closedHand(Point at, bool litRight, double unitsPerCm) {
    return Node{fistForm(at, .86)}.filtered(sculpture(litRight, unitsPerCm));
}

// The weapons are the armoury's own, as the player carries them, stood up in the figures' hands: each is
// drawn long along x, so it is stretched to the figure's size along its length and turned upright.

Node spear(double home, double k) {
    const double up = -80 * (1 - home);
    // From its butt spike just above the plinth to its point above the figure's head.
    return Node{items::spear().scaled(2.13, .62).rotated(-90).at(-35, -153 + up),
                // The fist's fingers close over the shaft.
                closedHand({-35, -118}, true, k)};
}

Node shield(double home) {
    const Point at = Point{25.5, -146} + Point{46, -10} * (1 - home);
    // Strapped to the forearm, its face turned a little down towards the hall.
    return Node{oval(at + Point{3, 4}, {30, 30}, black).opacity(.35),
                items::roundShield().scaled(.7, .84).at(at)};
}

Node sword(double home) {
    const double down = 52 * home;
    // It slides along the scabbard's line; what is inside no longer shows.
    const Point mouth{21, -124}, along = Point{7, 48} * (1 / distance({0, 0}, {7, 48}));
    const Point hilt = mouth - along * (66 - down);
    const double degrees = std::atan2(along.y, along.x) * 180 / 3.14159265358979;
    const Path above = polygon(
        {mouth + Point{-80, -4}, mouth + Point{80, 8}, mouth + Point{80, -200}, mouth + Point{-80, -200}});
    // The crossguard's middle lies 11 units behind the drawing's origin.
    return items::shortSword().scaled(.86).rotated(degrees).at(hilt + along * (11 * .86)).clipped(above);
}

Node bow(double home, double k) {
    const Point grip = Point{44, -114} + Point{36, 0} * (1 - home);
    return Node{items::recurvedBow().scaled(1.25).at(grip + Point{-2.5, 0}),
                // Her fingers round the grip.
                Node{form(limbOutline({grip + Point{-1, -9}, grip + Point{-1, 0}, grip + Point{-1, 9}},
                                      {6.5, 8, 6.5}),
                          .86, .2),
                     cut(segment(grip + Point{-5, -4}, grip + Point{4, -4}), .6, .8),
                     cut(segment(grip + Point{-5, 4}, grip + Point{4, 4}), .6, .8)}
                    .filtered(sculpture(false, k))};
}

Node quiver(double home) {
    const Point hook{-19, -192};
    const Point top = Point{-32, -178} + Point{0, -44} * (1 - home);
    // It hangs mouth up from its strap, which loops against her shoulder, leaning out a little at the foot.
    return Node{
        items::quiver().scaled(.76, -.76).rotated(-96).at(top + Point{-4, 26}),
        // The strap runs up to the hook at her shoulder.
        line(Path(top + Point{4, 2}).curveTo(top + Point{10, -6}, hook + Point{-2, 6}, hook + Point{1, 1}),
             "#2a1208", 3 * home + .01)
            .opacity(home),
        line(Path(top + Point{4, 2}).curveTo(top + Point{10, -6}, hook + Point{-2, 6}, hook + Point{1, 1}),
             "#7a4a2a", 2 * home + .01)
            .opacity(home)};
}

Node axe(double home, double k) {
    const Point handAt{-37, -234};
    const double up = -50 * (1 - home);
    // Held high by the middle of its haft, raised to strike: its head out over our left, its edge up.
    const Point along = polar({1}, -150);
    return Node{items::handAxe().scaled(.85).rotated(-150).at(handAt + Point{0, up} + along * 17),
                closedHand(handAt, false, k)};
}

} // namespace

Node warrior(const Sight& s) {
    return carvedFigure(warriorFigure(), true, s.scale(plinthZ)).at(s.at(footOf(true)));
}

Node huntress(const Sight& s) {
    return carvedFigure(huntressFigure(), false, s.scale(plinthZ)).at(s.at(footOf(false)));
}

Node weaponInPlace(const Sight& s, int weapon, double home) {
    const double k = s.scale(plinthZ);
    const Node drawn = weapon == 1   ? spear(home, k)
                       : weapon == 2 ? shield(home)
                       : weapon == 3 ? sword(home)
                       : weapon == 4 ? bow(home, k)
                       : weapon == 5 ? quiver(home)
                                     : axe(home, k);
    return drawn.filtered(castShadow({.offset = {-1, -2}, .softness = 2, .strength = .45}))
        .at(s.at(footOf(weapon <= 3)));
}

Position slotAt(int weapon) {
    static constexpr Point slots[] = {{-35, -118}, {25.5, -146}, {27, -92},
                                      {44, -114},  {-24, -188},  {-37, -236}};
    const Point p = slots[weapon - 1];
    const Position foot = footOf(weapon <= 3);
    return {foot.x + p.x, foot.y - p.y, foot.z};
}

} // namespace level3::art::hall
