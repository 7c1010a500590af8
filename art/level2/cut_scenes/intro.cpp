// The intro (zoom2): the dry valley from high up in the late sun, Edda's small green car climbing the
// switchback road in its own dust, the car pulling up at the waterworks' gate under the dam, and her hand
// lifting the instrument case off the seat before the door shuts.
#include "art/interface/style.h"
#include "art/level1/cut_scenes/shot.h"
#include "art/level2/cut_scenes/sunlight.h"

#include <cmath>

namespace level2::art::cut_scenes {
namespace {

using namespace kit;
using level1::art::cut_scenes::Framing;
using level1::art::cut_scenes::glide;
using level1::art::cut_scenes::Motion;
using level1::art::cut_scenes::ramp;
using level1::art::cut_scenes::Shot;
using level1::art::cut_scenes::standingAt;

constexpr Colour ochre = "#c89a5a", clay = "#d8c49a", dryGrass = "#b89a58", carGreen = "#3e6a4a";
constexpr Colour shadowViolet = "#5a4060", sunGold = "#ffd08a";

/// A late afternoon sky: pale gold at the horizon, deepening upwards, the sun low in the west.
Node afternoonSky(double horizon, Point sun) {
    return {rect({0, 0, 1280, horizon + 40}, linear({{0, "#6a80b4"}, {.6, "#d8b8a0"}, {1, "#f4d6a0"}})),
            glow(sun, {520, 320}, "#ffe2a8", .85), glow(sun, {120, 90}, "#fff4d0", .8),
            dot(sun, 26, radial({{0, "#fffbe8"}, {1, "#ffd88a"}}))};
}

/// A ridge line across the picture, its crest given as points, filled down to `bottom`.
Node ridge(const std::vector<Point>& crest, double bottom, const Paint& paint) {
    std::vector<Point> outline = crest;
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    return fill(polygon(outline), paint);
}

/// Dry clay split into plates: a jittered net of cracks whose rows close up towards the distance, each plate
/// curling a little at its edges so that its lit rim shows.
Node cracks(Random& random, const Path& bed, Rect area, double nearY) {
    Node net, rims;
    double y = area.y;
    while (y < area.bottom()) {
        const double near = std::clamp((y - area.y) / (nearY - area.y), 0.0, 1.0), step = 3 + 24 * near;
        const double across = step * 1.8;
        std::vector<Point> row;
        for (double x = area.x; x < area.right(); x += across * random.between(.7, 1.3)) {
            row.push_back({x, y + random.spread(step * .3)});
            const Point down{x + random.spread(across * .3), y + step};
            net += line(segment(row.back(), down), "#6a5034", .5 + near * 1.6);
        }
        net += line(polyline(row), "#6a5034", .5 + near * 1.6);
        rims += line(polyline(row), "#fff4dc", .4 + near).at(0, 1.5 + near * 2);
        y += step;
    }
    return Node{rims.opacity(.35), net.opacity(.5)}.clipped(bed);
}

/// A dead tree that once stood by the water, bare and grey, its long shadow laid to the east.
Node deadTree(Random& random, double height) {
    Path branches(Point{0, 0});
    branches.lineTo({0, -height});
    for (int i = 0; i < 5; ++i) {
        const double up = height * random.between(.4, .95), side = random.spread(height * .4);
        branches.moveTo({0, -up}).lineTo({side, -up - height * random.between(.1, .3)});
    }
    return {
        line(Path(Point{0, 0}).lineTo({height * 1.6, height * .12}), shadowViolet, height * .05).opacity(.4),
        line(branches, "#6a5a58", height * .035)};
}

/// An abandoned cottage on the old bank: pale walls, a red roof fallen in at one end, its shadow east.
Node cottage(double size) {
    return {
        fill(polygon({{0, 0}, {size * 2.2, size * .3}, {size * 1.6, -size * .1}}), shadowViolet).opacity(.4),
        rect({-size, -size, 2 * size, size}, linear({{0, "#f0e0c0"}, {1, "#c8b090"}}, rightwards)),
        fill(
            polygon({{-size * 1.15, -size}, {0, -size * 1.7}, {size * .6, -size * 1.35}, {size * .7, -size}}),
            "#a85a38"),
        rect({-size * .5, -size * .6, size * .3, size * .4}, "#3a2a30")};
}

// ---- The valley from high up

/// The clay is never one colour: darker where the last water lay longest, bleached where it dried first.
Node clayMottle(Random& random, const Path& bed) {
    Node patches;
    for (int i = 0; i < 40; ++i) {
        const Point at = random.within({320, 200, 620, 520});
        const double size = 20 + (at.y - 200) / 5;
        patches += glow(at, {size * random.between(1, 2.2), size * .4},
                        random.chance(.5) ? Colour("#7a5838") : Colour("#fff0d4"), random.between(.2, .4));
    }
    return Node{patches}.clipped(bed);
}

/// The old river bed, winding from the dam down to the near edge.
Path riverBed() {
    return "M904 188 C880 200 860 214 830 226 C760 250 700 270 690 310 C680 350 760 380 740 430 "
           "C720 480 560 500 470 560 C400 606 360 660 330 720 L700 720 C690 660 720 610 780 570 "
           "C860 516 900 470 880 420 C862 374 780 352 790 316 C800 282 860 262 912 236 C930 226 936 204 922 "
           "188Z";
}

Node farValley() {
    return {ridge({{0, 170},
                   {160, 130},
                   {340, 160},
                   {520, 120},
                   {700, 150},
                   {860, 178},
                   {940, 182},
                   {1040, 140},
                   {1280, 110}},
                  260, linear({{0, "#a890b0"}, {1, "#c8a8a8"}})),
            // The dam closes the valley's head, a pale wall with its lamp room, far off in the haze.
            fill("M872 180 C890 174 940 174 958 180 L956 196 C940 192 890 192 874 196Z", "#e0d0c0"),
            rect({930, 164, 8, 12}, "#d8c8b8"), dot({934, 163}, 3, "#fff0c0"),
            // Haze lies in the valley's far end, and thin cloud catches the last of the sun.
            glow({640, 200}, {760, 40}, "#f4dcc0", .55),
            line("M120 70 C260 60 420 66 520 74", "#fff0d8", 5).opacity(.5),
            line("M700 40 C820 30 980 34 1080 44", "#fff0d8", 4).opacity(.4),
            // The nearer ridge, its crests lit gold by the low sun.
            ridge({{0, 230}, {200, 196}, {420, 224}, {640, 200}, {860, 214}, {1080, 196}, {1280, 214}}, 420,
                  linear({{0, "#c8a070"}, {1, ochre}})),

            line("M0 230 L200 196 M420 224 L640 200 M860 214 L1080 196", "#f8dca8", 2.5).opacity(.7)};
}

/// The dry slopes: scrub in clumps rather than evenly, terraces of fields gone to dust, and the shade of
/// the folds that face away from the sun.
Node nearSlopes(Random& random) {
    Node scrub;
    for (int clump = 0; clump < 60; ++clump) {
        const Point middle = random.within({0, 240, 1280, 480});
        const int count = random.whole(2, 7);
        for (int i = 0; i < count; ++i) {
            const Point at = middle + Point{random.spread(30), random.spread(8)};
            const double size = (1.5 + (at.y - 240) / 70) * random.between(.6, 1.5);
            const Colour leaf = mix("#6a6a38", "#9a7a44", random.between(0, 1));
            scrub += Node{
                oval(at + Point{size * 1.2, size * .4}, {size * 1.6, size * .45}, shadowViolet).opacity(.35),
                dot(at, size, radial({{0, tone(leaf, .25)}, {1, leaf}}, {.centre = {.35, .35}}))};
        }
    }
    Node terraces;
    for (int i = 0; i < 9; ++i) {
        const double y = 300 + i * 26;
        terraces += line(Path(Point{0, y}).curveTo({200, y - 20}, {460, y + 12}),
                         linear({{0, "#9a7a44", .6}, {.7, "#9a7a44", .5}, {1, "#9a7a44", 0}}, rightwards), 2);
    }
    const Node folds{glow({1060, 330}, {240, 70}, shadowViolet, .35),
                     glow({1100, 560}, {260, 90}, shadowViolet, .3),
                     glow({200, 420}, {260, 60}, "#f0c888", .3)};
    return {rect({0, 230, 1280, 490}, linear({{0, "#c8a466"}, {1, "#a07a42"}})), folds, terraces, scrub};
}

/// A rowing boat left on its side in the clay, its inside towards the sun.
Node strandedBoat() {
    // Keeled over: we see the underside of the hull, its blue paint flaking from the planks, and the dark
    // inside only along the top of the gunwale; an oar lies where it fell.
    const Path hull = "M-64 0 C-40 -26 36 -28 66 -8 C60 4 40 10 0 10 C-36 10 -56 6 -64 0Z";
    const Path gunwale = "M-64 0 C-40 -26 36 -28 66 -8 C40 -20 -36 -18 -64 0Z";
    return {oval({22, 10}, {76, 9}, shadowViolet).opacity(.5),
            line("M-40 16 L70 6", "#a87a4a", 3.5),
            fill(hull, linear({{0, "#8aa0b0"}, {.6, "#5a7288"}, {1, "#3a4a5a"}})),
            line("M-56 -4 C-30 -14 30 -16 60 -4 M-50 2 C-20 -4 30 -4 56 2", "#3a4a5a", 1.2),
            fill(gunwale, linear({{0, "#6a4a2a"}, {1, "#3a2a1a"}})),
            line("M-64 0 C-40 -26 36 -28 66 -8", "#e0d8c8", 1.5),
            line("M-60 4 C-30 12 30 12 64 -4", "#2a2a30", 2)};
}

/// The old stone bridge over the bed, its arches spanning nothing but cracked clay.
Node dryBridge() {
    Node arches;
    for (double x : {-60.0, -20.0, 20.0})
        arches += fill(Path(Point{x, 30})
                           .lineTo({x, 18})
                           .curveTo({x, 4}, {x + 20, 4})
                           .curveTo({x + 40, 4}, {x + 40, 18})
                           .lineTo({x + 40, 30})
                           .close(),
                       "#4a3a48");
    return {rect({-72, -4, 144, 36}, linear({{0, "#e0c8a0"}, {1, "#a88a68"}})), arches,
            rect({-76, -10, 152, 8}, "#ecd8b4"), line("M-72 30 H72", "#6a5040", 1.5)};
}

Node valleySet() {
    Random random("intro valley");
    const Path bed = riverBed();
    Node oldBank;
    for (Point p : {Point{640, 330}, Point{668, 300}, Point{860, 410}, Point{420, 560}, Point{380, 600},
                    Point{820, 260}})
        oldBank += deadTree(random, 30 + (p.y - 240) / 6).at(p);
    for (Point p : {Point{560, 360}, Point{600, 372}, Point{980, 500}})
        oldBank += cottage(8 + (p.y - 300) / 14).at(p);
    return Node{
        afternoonSky(200, {180, 120}), farValley(), nearSlopes(random),
        // The west bank throws its shadow across the bed; the east bank's lip catches the sun.
        line(bed, "#6a4a30", 14).opacity(.5), fill(bed, linear({{0, "#b09070"}, {1, "#8a6a4c"}})),
        // The bed's west side lies in the bank's shadow; the sun lights the rest.
        Node{Node{fill(bed, linear({{0, "#ecdcc0"}, {.5, "#d2b88c"}, {1, "#c0a076"}}))}.at(20, 3)}.clipped(
            bed),
        cracks(random, bed, {300, 180, 660, 540}, 720), clayMottle(random, bed),
        line(bed, "#8a6a44", 3).opacity(.6), glow({790, 318}, {90, 12}, shadowViolet, .6), oldBank,
        strandedBoat().scaled(1.3).at(560, 508), dryBridge().at(735, 300),
        // The far end of the valley fades into the lit dust.
        hazeBand(220, 80, "#f8e4c8", .55)}
        .filtered(grain({.frequency = {.6, .6}, .strength = .12, .octaves = 2}));
}

/// A hawk riding the warm air over the valley.
Node hawk() {
    return fill("M-18 0 C-10 -6 -4 -4 0 0 C4 -4 10 -6 18 0 C10 -2 4 0 0 3 C-4 0 -10 -2 -18 0Z", "#3a2a24");
}

Node dust(Random& random, Rect area, int count) {
    return motes(random, area, {.count = count, .colour = "#fff0d0", .radius = 1.6});
}

/// A puff of road dust: its underside in its own shade, its top lit by the sun from the west.
Node dustPuff(double size) {
    return {glow({size * .15, size * .2}, {size, size * .5}, "#a07850", .55),
            glow({-size * .2, -size * .1}, {size * .8, size * .42}, "#fbe4bc", .85)};
}

void overTheValley(Shot& shot) {
    shot.pan({{560, 320}, 1.22}, {{700, 420}, 1.3});
    shot.add(Picture(valleySet(), stage).withDetail(1.3));
    Random random("valley dust");
    shot.add(Picture(dust(random, {0, 200, 1280, 520}, 120)),
             [](int frame) { return Key{.x = frame * 1.2, .y = -frame * .2}; });
    shot.add(Picture(hawk()), [](int frame) {
        return Key{.x = 420 + frame * 5.0, .y = 170 + 30 * sine(frame * 4), .rotation = 8 * sine(frame * 4)};
    });
    // The low sun's shafts lean across the valley through the dust, breathing as the dust drifts.
    Random light("valley light");
    shot.add(Picture(sunShafts(light, {.sun = {180, 120}, .aim = 28, .fan = 46, .reach = 1200, .count = 14})),
             [](int frame) {
                 return Key{.rotation = 1.5 * sine(frame * 3), .alpha = .75 + .25 * sine(frame * 5)};
             });
    shot.add(Picture(hazeBand(330, 50, "#ffe8c0", .45)),
             [](int frame) { return Key{.x = -60 + frame * 1.6, .y = 0}; });
    // The ledge we look out from, close and dark, slides past faster than the valley below it.
    Random near("valley ledge");
    shot.add(Picture(nearGround(near, {{-40, 560}, {90, 528}, {220, 556}, {330, 610}, {420, 660}, {520, 760}},
                                800, "#4a3026")),
             [](int frame) { return Key{.x = 60 - frame * 1.4, .y = 20 - frame * .3}; });
    // A dead thorn on the ledge stands black against the sun, its twigs stirring in the warm wind.
    shot.add(Picture(nearTree(near, 520)), [](int frame) {
        return Key{.x = 250 - frame * 1.1, .y = 560 - frame * .3, .rotation = sine(frame * 7)};
    });
    shot.fade(10, 8);
}

// ---- The switchback road

/// The road's bends up the hillside, from the foot of the shot to the top.
const std::vector<Point> road{{-60, 690}, {980, 600}, {260, 470}, {1040, 360}, {340, 250}, {1340, 150}};

double roadLength() {
    double length = 0;
    for (std::size_t i = 1; i < road.size(); ++i)
        length += distance(road[i - 1], road[i]);
    return length;
}

/// Where the car is once it has driven a share of the road, and whether it faces left.
struct OnRoad {
    Point at;
    double slope;
    bool left;
};

OnRoad alongRoad(double share) {
    double left = share * roadLength();
    for (std::size_t i = 1; i < road.size(); ++i) {
        const double leg = distance(road[i - 1], road[i]);
        const Point delta = road[i] - road[i - 1];
        if (left <= leg || i + 1 == road.size()) {
            const double slope = std::atan2(delta.y, std::abs(delta.x)) * 180 / 3.14159265;
            return {between(road[i - 1], road[i], std::min(1.0, left / leg)), slope, delta.x < 0};
        }
        left -= leg;
    }
    return {road.back(), 0, false};
}

/// The small green car seen from the side, facing right: a long rounded bonnet, the cabin set back, a
/// short boot, its wheels on the origin.
Node car() {
    const Path body =
        "M-118 -22 L-122 -52 C-120 -62 -108 -66 -92 -68 C-80 -96 -60 -106 -30 -106 C0 -106 18 -98 "
        "34 -72 C80 -70 116 -64 128 -46 C132 -38 132 -28 130 -22Z";
    const Path windows =
        "M-84 -70 C-74 -92 -60 -98 -40 -98 L-40 -72Z M-32 -98 C-8 -98 8 -90 22 -72 L-32 -72Z";
    Node wheels;
    for (double x : {-76.0, 84.0})
        wheels += Node{dot({x, -16}, 21, "#1e1a1c"), dot({x, -16}, 11, metal("#d0d0c8")),
                       dot({x, -16}, 4, "#4a4a48")};
    return {oval({0, 2}, {140, 8}, shadowViolet).opacity(.55),
            shape(body, linear({{0, "#8ab890"}, {.25, carGreen}, {.8, "#24402e"}}), 1.2),
            fill(windows, linear({{0, "#f8e8d0"}, {1, "#6a7a88"}})),
            line("M-118 -46 H126", "#d8e0d8", 2).opacity(.8),
            line("M-36 -72 V-24 M34 -72 V-24", "#1a2a20", 1.4), line("M40 -54 H60", "#c8d0c8", 2.4),
            // The headlamp on the front wing, the red lamp at the tail, chrome bumpers at both ends.
            dot({118, -50}, 8, radial({{0, "#fffbe8"}, {1, "#d8c080"}})),
            rect({-124, -52, 6, 8}, "#c02a20", 2), rect({122, -30, 14, 8}, metal("#d0d0c8"), 3),
            rect({-130, -30, 14, 8}, metal("#d0d0c8"), 3), wheels};
}

Node hillside(Random& random) {
    Node rocks, scrub;
    for (int i = 0; i < 70; ++i) {
        const Point at = random.within({0, 120, 1280, 600});
        // A few boulders among the stones, big enough to throw a shadow across the road below them.
        const double size = i < 10 ? random.between(26, 48) : random.between(6, 22);
        rocks +=
            Node{oval(at + Point{size * .8, size * .3}, {size * 1.2, size * .35}, shadowViolet).opacity(.5),
                 fill(ragged(random, {at + Point{-size, 0}, at + Point{-size * .4, -size * .7},
                                      at + Point{size * .6, -size * .6}, at + Point{size, 0}}),
                      linear({{0, "#e8d0a8"}, {1, "#9a7a58"}}))};
    }
    for (int i = 0; i < 200; ++i)
        scrub += dot(random.within({0, 100, 1280, 620}), random.between(2, 5),
                     random.chance(.5) ? Colour("#7a7040") : Colour("#9a7a44"));
    return {rect({0, 0, 1280, 720}, linear({{0, "#d8b078"}, {1, "#a87a48"}})), scrub, rocks};
}

/// How wide the road shows at a height of the picture: the bends higher up lie further off.
double roadWidth(double y) {
    return 10 + 26 * std::clamp(y / 700, 0.0, 1.0);
}

/// The road up the hill, a leg at a time so that each narrows with distance: its worn ruts, the bank cut into
/// the slope above it, and white kerb stones round the outside of each hairpin.
Node roadway() {
    Node legs, kerbs;
    // From the top of the hill down, so that each nearer leg lies over the wall of the one above it.
    for (std::size_t i = road.size() - 1; i >= 1; --i) {
        const Point a = road[i - 1], b = road[i];
        const double w = roadWidth((a.y + b.y) / 2);
        // A dry-stone wall holds the road up on its downhill side, its face in shadow under the road's edge.
        const Node wall{
            line(segment(a, b), linear({{0, "#8a6a4a"}, {1, "#5a4032"}}, downwards), w * .7).at(0, w * .8),
            line(segment(a, b), "#3a2a22", w * .08).dashed({w * .5, w * .3}).at(0, w * .65),
            line(segment(a, b), "#3a2a22", w * .08).dashed({w * .3, w * .6}).at(w * .2, w * .95),
            line(segment(a, b), shadowViolet, w * .9).opacity(.3).at(0, w * 1.5)};
        legs += Node{wall, line(segment(a, b), "#6a4a2a", w * 1.5).opacity(.45).at(0, -w * .5),
                     line(segment(a, b), linear({{0, "#f0dcb0"}, {1, "#c8aa7c"}}, downwards), w),
                     line(segment(a, b), "#b8986c", w * .12).at(0, -w * .2),
                     line(segment(a, b), "#b8986c", w * .12).at(0, w * .2)};
        if (i + 1 < road.size()) {
            const double side = b.x > a.x ? 1 : -1;
            for (int k = -3; k <= 3; ++k)
                kerbs +=
                    dot(b + Point{side * (w * .7 + 3 * std::abs(k) * -.3), k * w * .35}, w * .12, "#f4ecdc");
        }
    }
    return {legs, kerbs};
}

/// Long soft bands of light and shade that follow the hill's contours.
Node contours() {
    Node bands;
    for (int i = 0; i < 7; ++i) {
        const double y = 120 + i * 90;
        bands += glow({640 + (i % 2 ? 200.0 : -200.0), y}, {700, 34}, i % 2 ? "#f4d49a" : "#7a5a58", .22);
    }
    return bands;
}

Node switchbackSet() {
    Random random("switchback");
    // The bends higher up lie further off, paler in the lit dust.
    const Node distance =
        rect({0, 0, 1280, 520}, linear({{0, "#f6e2c0", .55}, {.6, "#f6e2c0", .15}, {1, "#f6e2c0", 0}}));
    return Node{afternoonSky(90, {120, 40}), hillside(random), contours(), roadway(), distance}.filtered(
        grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

Key carKey(double share, double scale) {
    const OnRoad on = alongRoad(share);
    return {.x = on.at.x, .y = on.at.y + 6, .scale = scale, .rotation = on.left ? -on.slope : on.slope};
}

void upTheSwitchbacks(Shot& shot) {
    constexpr int frames = 96;
    const auto driven = [](int frame) { return .08 + .5 * ramp(frame, 0, frames); };
    shot.camera([=](int frame) {
        const Point car = alongRoad(driven(frame)).at;
        return Framing{between(Point{640, 560}, car, .6), 1.45};
    });
    shot.add(Picture(switchbackSet(), stage).withDetail(1.4));
    // Dust puffs left behind on the road, swelling and thinning as the car climbs on.
    for (int puff = 0; puff < 12; ++puff) {
        const int born = puff * 8;
        shot.add(Picture(dustPuff(56)), [=](int frame) {
            const double age = ramp(frame, born, born + 40);
            const Point at = alongRoad(driven(born)).at;
            return Key{.x = at.x,
                       .y = at.y - 10 - 30 * age,
                       .scale = .5 + 1.6 * age,
                       .alpha = frame < born ? 0 : .8 * (1 - age)};
        });
    }
    // The car faces the way it drives, round each hairpin.
    shot.addPoses(
        {Picture(car()), Picture(car().scaled(-1, 1))},
        [=](int frame) { return alongRoad(driven(frame)).left ? 1 : 0; },
        [=](int frame) { return carKey(driven(frame), .32); });
    Random light("switchback light");
    shot.add(
        Picture(sunShafts(light, {.sun = {120, 40}, .aim = 38, .fan = 40, .reach = 1100, .count = 12})),
        [](int frame) { return Key{.rotation = 1.2 * sine(frame * 4), .alpha = .7 + .3 * sine(frame * 6)}; });
    shot.add(Picture(hazeBand(420, 60, "#ffe4b8", .35)),
             [](int frame) { return Key{.x = frame * -1.2, .y = 0}; });
    // Thorn and dry grass on the near bank, sliding the other way as the camera climbs after the car.
    Random near("switchback bank");
    shot.add(Picture(nearGround(near, {{-40, 690}, {160, 660}, {360, 690}, {560, 716}}, 760, "#4a3026")),
             [](int frame) { return Key{.x = -frame * .8, .y = frame * .9}; });
    shot.add(Picture(nearGround(near, {{860, 730}, {1040, 680}, {1200, 650}, {1340, 664}}, 780, "#46302a")),
             [](int frame) { return Key{.x = frame * .6, .y = frame * 1.1}; });
    shot.add(Picture(nearTree(near, 300)), [](int frame) {
        return Key{.x = 1210 + frame * .6, .y = 680 + frame * 1.1, .rotation = 1.5 * sine(frame * 6)};
    });
    shot.fade(8, 8);
}

// ---- At the gate

/// The dam rises behind the gatehouse: an arched wall of dressed stone whose courses bow with its curve, lit
/// warm on the west, its face streaked where the water once ran over; the lamp room stands on its crest.
Node damBehind(Random& random) {
    const Path face = "M120 120 C420 60 900 40 1280 52 L1280 470 L120 470Z";
    Node courses, streaks;
    for (int row = 0; row < 18; ++row) {
        const double y = 120 + row * 20;
        courses += line(Path(Point{120, y}).curveTo({500, y - 60 + row * 2}, {1280, y - 66 + row * 1.6}),
                        "#7a6a6a", 1.2)
                       .opacity(.55);
        for (double x = 140 + (row % 2) * 40; x < 1280; x += 80)
            courses += line(segment({x, y - 60 * (1 - x / 1800) + 4}, {x, y - 60 * (1 - x / 1800) + 22}),
                            "#7a6a6a", 1)
                           .opacity(.35);
    }
    for (int i = 0; i < 24; ++i) {
        const double x = random.between(160, 1260);
        streaks += rect({x, 60, random.between(4, 14), random.between(120, 380)},
                        linear({{0, "#5a4a4a", .5}, {1, "#5a4a4a", 0}}));
    }
    const Node lampRoom{
        rect({352, 40, 84, 30}, "#d8c8b0"), rect({366, 6, 56, 36}, linear({{0, "#fff4d0"}, {1, "#e8c890"}})),
        line("M380 6 V42 M394 6 V42 M408 6 V42", "#5a4a3a", 2), fill("M360 8 L394 -18 L428 8Z", "#7a4a30")};
    // Buttresses stand out from the face: lit on their west side, each throwing a shadow to the east.
    Node buttresses;
    for (double x : {280.0, 560.0, 840.0, 1120.0}) {
        const double top = 30;
        buttresses += Node{
            rect({x + 46, top, 40, 470 - top}, linear({{0, "#3a2e40", .45}, {1, "#3a2e40", 0}}, rightwards)),
            rect({x, top - 6, 46, 476 - top},
                 linear({{0, "#fff0d8"}, {.3, "#e8d4b8"}, {1, "#b0a090"}}, rightwards)),
            line(segment({x + 46, top - 6}, {x + 46, 470}), "#6a5a5a", 1.5)};
    }
    // The parapet along the crest, its posts against the sky.
    Node posts;
    for (double x = 110; x < 1280; x += 26) {
        const double y = 112 - 62 * (x - 100) / 1180 - 4 * std::sin((x - 100) / 1180 * 3.14159);
        posts += rect({x, y - 16, 4, 16}, "#d8c8b0");
    }
    return {Node{fill(face, linear({{0, "#f4e0c4"}, {.45, "#d8c4ac"}, {1, "#8a7a86"}}, rightwards)), courses,
                 streaks.filtered(blur(2)), buttresses}
                .clipped(face),
            fill("M100 126 C420 66 900 46 1280 58 L1280 40 C900 30 420 50 100 112Z", "#f8ead0"), posts,
            line("M104 96 C420 40 900 22 1280 30", "#d8c8b0", 3), lampRoom};
}

/// The sluice house at the dam's foot, right of the gate: its iron doors shut and rusted.
Node sluiceHouse() {
    // Two iron leaves of riveted plate under a stone lintel, bolted and chained across.
    Node leaves;
    for (double x : {992.0, 1064.0}) {
        leaves += rect({x, 344, 64, 126}, linear({{0, "#5a4844"}, {1, "#3a2e2c"}}, rightwards));
        for (double y = 352; y < 470; y += 16)
            leaves += Node{dot({x + 6, y}, 2, "#8a7a70"), dot({x + 58, y}, 2, "#8a7a70")};
        leaves += line(segment({x + 32, 344}, {x + 32, 470}), "#2a2020", 1.5);
    }
    return {rect({940, 300, 240, 170}, linear({{0, "#e0ccaa"}, {1, "#9a8466"}}, rightwards)),
            fill("M926 304 L1060 236 L1194 304Z", linear({{0, "#b05a38"}, {1, "#6a3020"}}, rightwards)),
            rect({982, 330, 156, 14}, "#f0dcb8"),
            leaves,
            line("M992 410 C1030 424 1090 424 1128 410", "#4a4440", 4),
            rect({1054, 404, 14, 18}, metal("#8a7a5a"), 2),
            rect({992, 344, 136, 126}, linear({{0, "#8a3a1a", 0}, {1, "#8a3a1a", .45}}))};
}

/// The limestone gatehouse with its deep arch and the locked iron gate, the boundary wall either side.
Node gatehouse() {
    Node bars;
    for (double x = 532; x <= 748; x += 18)
        bars += Node{line(segment({x, 340}, {x, 600}), "#2a2a30", 6),
                     line(segment({x - 1.5, 340}, {x - 1.5, 600}), "#8a8070", 1.5)};
    const Path arch = "M520 600 V400 C520 320 760 320 760 400 V600Z";
    // The running wave scroll along the cornice, the works' own ornament.
    Path wave(Point{424, 262});
    for (double x = 424; x < 850; x += 34)
        wave.curveTo({x + 8, 244}, {x + 24, 244})
            .curveTo({x + 30, 252}, {x + 22, 258})
            .curveTo({x + 16, 262}, {x + 34, 262});
    const Node scroll{line(wave, "#8a6a44", 3.4), line(wave, "#fff0c8", 1.2).at(-1, -1.5).opacity(.6)};
    return {rect({0, 440, 1280, 160}, linear({{0, "#d8b888"}, {1, "#a88a60"}}, rightwards)),
            rect({0, 436, 1280, 10}, "#f0d8a8"),
            rect({420, 240, 440, 360}, linear({{0, "#f4d8a0"}, {.6, "#d0ac78"}, {1, "#a8845a"}}, rightwards)),
            fill(arch, linear({{0, "#2a2030"}, {1, "#3a3040"}}, downwards)),
            Node{bars, line("M524 420 H756 M524 520 H756", "#2a2a30", 7)}.clipped(arch),
            line(arch, "#6a5038", 6),
            rect({410, 230, 460, 18}, "#fae4b4"),
            scroll,
            rect({626, 452, 28, 36}, metal("#8a7a5a"), 4)};
}

Node forecourtGround(Random& random) {
    Node weeds, stones;
    for (int i = 0; i < 80; ++i) {
        const Point at = random.within({0, 596, 1280, 124});
        weeds +=
            line(Path(at).curveTo(at + Point{4, -10}, at + Point{random.spread(8), -random.between(12, 30)}),
                 random.chance(.5) ? Colour("#8a8040") : Colour("#a08a48"), 1.8);
    }
    for (int i = 0; i < 50; ++i)
        stones += oval(random.within({0, 600, 1280, 120}), {random.between(3, 9), random.between(1.5, 3)},
                       "#8a7050");
    // Long shadows reach to the right from the gatehouse and the wall in the low sun.
    return {rect({0, 596, 1280, 124}, linear({{0, "#dcc49a"}, {1, "#a88a62"}})),
            fill("M380 720 L540 600 L740 600 L1040 720Z", linear({{0, "#e8d4ac"}, {1, "#c8ac80"}})),
            fill("M860 600 L1280 600 L1280 680 L1000 640Z", shadowViolet).opacity(.35), stones, weeds};
}

/// The gatehouse's dressed stone: courses and staggered joints, and the rain stains under the cornice.
Node gatehouseStone(Random& random) {
    Node joints;
    for (int row = 0; row < 13; ++row) {
        const double y = 274 + row * 26;
        joints += line(segment({420, y}, {860, y}), "#8a6a44", 1.2).opacity(.3);
        for (double x = 420 + (row % 2) * 30; x < 860; x += 60)
            joints += line(segment({x, y}, {x, y + 26}), "#8a6a44", 1).opacity(.22);
    }
    for (int i = 0; i < 10; ++i)
        joints += rect({random.between(430, 840), 248, random.between(6, 18), random.between(40, 140)},
                       linear({{0, "#6a4a30", .3}, {1, "#6a4a30", 0}}));
    const Path arch = "M520 600 V400 C520 320 760 320 760 400 V600Z";
    return Node{Node{joints}.clipped(Path("M420 248 H860 V600 H420Z")),
                // The sun from the west lights the arch's far jamb deep inside it.
                fill("M736 600 V402 C736 368 724 350 708 340 C744 350 760 372 760 400 V600Z", "#d8a868")};
}

/// The low sun throws the gatehouse's shadow east across the wall and the sluice house.
Node gatehouseShadow() {
    return fill("M860 248 L1010 282 L1010 440 L1280 470 L1280 600 L860 600Z", shadowViolet).opacity(.3);
}

Node gateSet() {
    Random random("gate");
    return Node{
        afternoonSky(600, {80, 90}), glow({80, 90}, {70, 70}, "#fff8e0", 1),
        ridge({{0, 330}, {160, 300}, {300, 340}, {420, 360}}, 600, linear({{0, "#c8a070"}, {1, "#a88050"}})),
        damBehind(random),
        // Raking light from the west: warm on the dam's near end, cooler as it runs off east.
        glow({160, 260}, {520, 300}, "#ffd890", .35).screened(), sluiceHouse(), gatehouseShadow(),
        gatehouse(), gatehouseStone(random), forecourtGround(random)}
        .filtered(grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

void upToTheGate(Shot& shot) {
    constexpr int stops = 56;
    shot.pan({{640, 340}, 1.0}, {{620, 370}, 1.08});
    shot.add(Picture(gateSet(), stage).withDetail(1.2));
    const auto carX = [=](int frame) { return -200 + 760 * glide(std::min(frame, stops), 0, stops); };
    for (int puff = 0; puff < 8; ++puff) {
        const int born = puff * 7;
        shot.add(Picture(dustPuff(60)), [=](int frame) {
            const double age = ramp(frame, born, born + 50);
            return Key{.x = carX(born) - 100 + 60 * age,
                       .y = 580 - 30 * age,
                       .scale = .6 + 1.8 * age,
                       .alpha = frame < born ? 0 : .7 * (1 - age)};
        });
    }
    // The dust the car raised settles back as a haze over the forecourt.
    shot.add(Picture(hazeBand(560, 46, "#f4dcb8", .6)), [=](int frame) {
        return Key{.x = -400 + carX(std::min(frame, stops)) * .6, .y = 0, .alpha = ramp(frame, 10, 60)};
    });
    // The car's own long shadow runs ahead of it to the east, on the sunlit ground.
    shot.add(Picture(Node{fill("M-90 0 C-40 -14 160 -16 300 -6 C310 0 300 8 280 10 C140 14 -40 10 -90 0Z",
                               shadowViolet)}
                         .filtered(blur(4))
                         .opacity(.5)),
             [=](int frame) { return Key{.x = carX(frame) + 20, .y = 600}; });
    shot.add(Picture(car()), [=](int frame) {
        const double bob = frame > stops ? 0 : 1.5 * sine(frame * 60);
        return Key{.x = carX(frame), .y = 598 + bob, .scale = .8};
    });
    Random light("gate light");
    shot.add(Picture(sunShafts(light, {.sun = {80, 90}, .aim = 24, .fan = 36, .reach = 1300, .count = 12})),
             [](int frame) { return Key{.rotation = sine(frame * 4), .alpha = .7 + .3 * sine(frame * 5)}; });
    Random near("gate weeds");
    // A tree we cannot see, off to the west, lays its shadow over the forecourt and the wall's foot.
    shot.add(Picture(nearTree(near, 380).scaled(1.6, -.32).opacity(.35).filtered(blur(3))),
             [](int frame) { return Key{.x = -40, .y = 690, .rotation = -78 + .6 * sine(frame * 5)}; });
    shot.add(Picture(nearGround(near, {{-40, 700}, {120, 676}, {260, 690}, {340, 724}}, 760, "#3e2a24")),
             [](int frame) { return Key{.x = -frame * .5, .y = 0}; });
    shot.add(Picture(nearGround(near, {{1000, 730}, {1120, 690}, {1240, 680}, {1320, 700}}, 760, "#3e2a24")),
             [](int frame) { return Key{.x = -frame * .5, .y = 0}; });
    shot.add(Picture(nearTree(near, 260)), [](int frame) {
        return Key{.x = 90 - frame * .5, .y = 730, .rotation = 1.2 * sine(frame * 6)};
    });
    shot.fade(6, 6);
}

// ---- The case

/// Inside the car, through the open driver's door: the bench seat in pleated green leather warmed by the sun
/// through the far window, the dam beyond it, the dashboard's dial and the rim of the wheel on the left.
Node carInside() {
    Node pleats;
    for (double x = 180; x < 1140; x += 64)
        pleats += Node{
            line(Path(Point{x, 318}).curveTo({x - 6, 450}, {x - 14, 590}), "#1a2c1e", 4),
            line(Path(Point{x + 5, 318}).curveTo({x - 1, 450}, {x - 9, 590}), "#7aa080", 1.6).opacity(.5)};
    const Path seat = "M120 310 C400 288 900 288 1180 310 L1220 620 L80 620Z";
    const Path back = "M150 160 C420 140 880 140 1150 160 L1180 316 C900 296 400 296 120 316Z";
    return {rect({0, 0, 1280, 720}, "#141412"),
            // The far window, with the dam and the gate in the late sun.
            fill("M260 40 L1040 40 L1090 150 L210 150Z", linear({{0, "#f4d8a8"}, {1, "#d0a878"}})),
            fill("M300 40 C560 30 860 30 1040 40 L1070 130 L280 130Z",
                 linear({{0, "#efe0c8"}, {1, "#c0ac90"}}, rightwards)),
            // The gatehouse's cornice and the dam's buttresses, just seen over the sill.
            rect({520, 104, 160, 46}, linear({{0, "#e0b47a"}, {1, "#b08a5a"}}, rightwards)),
            rect({512, 98, 176, 8}, "#f4e0b8"), rect({380, 40, 22, 90}, "#f4e8d4"),
            rect({760, 40, 22, 70}, "#f4e8d4"), rect({940, 40, 22, 76}, "#e8dcc8"),
            line("M300 44 C560 34 860 34 1040 44", "#f8f0e0", 4), line("M210 152 L1090 152", "#263a2c", 12),
            fill(back, linear({{0, "#3e5e46"}, {1, "#2a4030"}})),
            fill(seat, linear({{0, "#5a7e60"}, {.5, "#3a5a42"}, {1, "#1e3224"}})), Node{pleats}.clipped(seat),
            line("M120 312 C400 290 900 290 1180 312", "#8ab090", 3).opacity(.6),
            // A patch of sun across the seat from the far window.
            glow({520, 380}, {300, 60}, "#ffe0a8", .35),
            // The dashboard's dial and the wheel's rim, dark against the light.
            dot({90, 200}, 54, metal("#3a3a36", downwards)),
            dot({90, 200}, 44, radial({{0, "#f0e8d0"}, {1, "#a89878"}})),
            line("M90 200 L120 176", "#2a2020", 3),
            ovalLine({-40, 520}, {200, 320}, linear({{0, "#2a2420"}, {1, "#0e0c0a"}}), 34),
            rect({0, 620, 1280, 100}, linear({{0, "#1a1a16"}, {1, "#0a0a08"}}))};
}

/// The surveyor's case: brown leather scuffed pale at the corners, brass corners and clasps, a stitched
/// strap round it and a worn handle on top.
Node instrumentCase() {
    Node corners;
    for (Point c : {Point{-150, -110}, Point{136, -110}, Point{-150, -14}, Point{136, -14}})
        corners += rect({c.x, c.y, 14, 14}, metal(brass), 2);
    return {oval({10, 6}, {170, 14}, black).opacity(.5),
            rect({-150, -110, 300, 110}, linear({{0, "#a8743e"}, {.3, "#7a4a26"}, {1, "#4a2a14"}}), 8),
            rect({-150, -110, 300, 110}, linear({{0, "#f0d0a0", .25}, {.2, "#f0d0a0", 0}}, rightwards), 8),
            line("M-150 -84 H150", "#3a2010", 2),
            line("M-100 -110 V0 M100 -110 V0", "#5a3418", 8),
            line("M-100 -110 V0 M100 -110 V0", "#c8a070", 1).dashed({4, 3}).opacity(.7),
            corners,
            rect({-70, -92, 16, 16}, metal(brass), 2),
            rect({54, -92, 16, 16}, metal(brass), 2),
            line("M-40 -110 C-40 -150 40 -150 40 -110", "#3a2010", 10),
            line("M-40 -112 C-40 -146 40 -146 40 -112", "#8a5a30", 4)};
}

/// Edda's hand in a tan driving glove and a tweed cuff, reaching in from the right; its fingers curl round
/// the handle as `grip` goes from 0 to 1.
Node hand(double grip) {
    Node fingers;
    for (int i = 0; i < 4; ++i) {
        const double y = -14 + i * 9;
        const Point knuckle{-46 + i * 2.0, y};
        const Point tip = knuckle + Point{-26 + 18 * grip, 10 * grip};
        fingers += Node{line(Path(knuckle).curveTo(knuckle + Point{-16, 0}, tip), "#6a4428", 10.5),
                        line(Path(knuckle).curveTo(knuckle + Point{-16, 0}, tip),
                             linear({{0, "#c8925a"}, {1, "#9a6a3a"}}), 8)};
    }
    const Path palm = "M0 -24 C-20 -26 -44 -20 -50 -8 C-52 6 -46 20 -30 24 C-14 26 0 22 0 18Z";
    Node tweed;
    for (double x = 10; x < 270; x += 7)
        tweed += line(segment({x, -38}, {x + 6, 26}), "#3a3026", 1).opacity(.5);
    return {fill("M0 -26 L270 -44 L290 36 L0 22Z", linear({{0, "#7a6a54"}, {1, "#4a3e30"}}, downwards)),
            Node{tweed}.clipped(Path("M0 -26 L270 -44 L290 36 L0 22Z")),
            line("M8 -24 L10 20", "#2a2018", 4),
            fill(palm, linear({{0, "#d0a068"}, {1, "#8a5a30"}})),
            fill("M-30 -22 C-44 -34 -62 -34 -66 -26 C-60 -20 -46 -16 -34 -14Z", "#b8824c"),
            fingers};
}

void liftTheCase(Shot& shot) {
    constexpr int reach = 22, grip = 30, lifted = 50, door = 60;
    shot.pan({{640, 380}, 1.1}, {{640, 360}, 1.14});
    shot.add(Picture(carInside(), stage).withDetail(1.2));
    // Sun through the far window falls across the seat, and dust turns slowly in it.
    Random light("seat light");
    shot.add(Picture(sunShafts(light, {.sun = {760, -40}, .aim = 118, .fan = 26, .reach = 640, .count = 8})),
             [](int frame) { return Key{.alpha = .8 + .2 * sine(frame * 6)}; });
    shot.add(Picture(motes(light, {300, 100, 600, 440}, {.count = 90, .colour = "#fff0c8", .radius = 2})),
             [](int frame) { return Key{.x = frame * .6, .y = frame * .9 + 4 * sine(frame * 5)}; });
    const auto rise = [](int frame) { return glide(frame, grip, lifted); };
    shot.add(Picture(instrumentCase()), [=](int frame) {
        return Key{.x = 640 + 200 * rise(frame), .y = 520 - 420 * rise(frame), .rotation = -8 * rise(frame)};
    });
    // The hand reaches in open, closes on the handle, and carries the case up and out.
    const auto handAt = [=](int frame) {
        const double in = glide(frame, 0, reach);
        return Key{.x = 1460 - 740 * in + 200 * rise(frame),
                   .y = 388 - 420 * rise(frame),
                   .scale = 1.6,
                   .rotation = -8 * rise(frame)};
    };
    shot.addPoses(
        {Picture(hand(0)), Picture(hand(.5)), Picture(hand(1))},
        [=](int frame) { return frame < reach      ? 0
                                : frame < grip - 3 ? 1
                                                   : 2; }, handAt);
    // The door swings shut across the view from its hinge on the left: its window, its handle, its shadow.
    const Node doorLeaf{
        rect({0, 0, 1280, 720}, linear({{0, "#3a5a42"}, {.7, "#24402e"}, {1, "#101a12"}}, rightwards)),
        // The window holds the warm sky and the pale dam behind us, with the sun's glare slanting across it.
        rect({80, 40, 1100, 300}, linear({{0, "#e8c898"}, {.45, "#8a8a90"}, {1, "#2a3440"}}), 30),
        Node{fill("M80 240 C400 200 800 190 1180 210 L1180 340 L80 340Z", "#4a5058").opacity(.6),
             fill("M300 40 L420 40 L200 340 L80 340Z", "#fff4dc").opacity(.22),
             fill("M470 40 L510 40 L290 340 L250 340Z", "#fff4dc").opacity(.16)}
            .clipped(Path("M80 40 H1180 V340 H80Z")),
        rectLine({80, 40, 1100, 300}, "#c8d0c8", 6, 30),
        // The body's crease catches the light above its shadowed underside.
        line("M0 420 H1280", "#6a9a74", 3).opacity(.8), line("M0 424 H1280", "#0e1810", 3).opacity(.6),
        rect({0, 600, 1280, 120}, linear({{0, "#0a120c", 0}, {1, "#0a120c", .7}})),
        rect({980, 446, 120, 8}, black, 4).opacity(.35), rect({980, 420, 120, 24}, metal("#d0d0c8"), 8)};
    shot.add(Picture(doorLeaf, stage), [=](int frame) {
        return Key{.scaleX = std::max(.01, glide(frame, lifted, door)), .alpha = frame < lifted ? 0.0 : 1.0};
    });
    shot.fade(6, 0);
}

constexpr int fading = 7;

/// A caption over a shaded band, from one frame to another.
void addCaption(Symbol& clip, const std::string& textId, int from, int to) {
    constexpr Rect band{0, 560, 1280, 160}, words{200, 600, 880, 100};
    const Node shade = rect(band, linear({{0, "#100a14", 0}, {.4, "#100a14", .6}, {1, "#100a14", .85}}));
    clip.add(Picture(shade, band).withDetail(.5))
        .frames(from, to)
        .fadeIn(from, from + fading)
        .fadeOut(to - fading, to)
        .passive();
    clip.add(Caption{textId, words, ui::sceneText(30)})
        .frames(from, to)
        .fadeIn(from, from + fading)
        .fadeOut(to - fading, to)
        .passive();
}

struct Take {
    void (*play)(Shot&);
    int frames;
    const char* caption;
};

Symbol intro() {
    constexpr Take takes[] = {{overTheValley, 96, "text2"},
                              {upTheSwitchbacks, 96, "text3"},
                              {upToTheGate, 90, "text4"},
                              {liftTheCase, 66, nullptr}};
    int length = 2;
    for (const Take& take : takes)
        length += take.frames;
    Symbol clip(length);
    clip.label("a1", 1).label("a2", length);
    for (int frame : {1, length})
        clip.addFill(stage, black).frame(frame);
    for (int first = 2; const Take& take : takes) {
        Shot shot(clip, first, take.frames);
        take.play(shot);
        clip.add(Picture(vignette("#1a0e18", .7), stage).withDetail(.5))
            .frames(first, first + take.frames - 1)
            .passive();
        if (take.caption)
            addCaption(clip, take.caption, first + 6, first + take.frames - 4);
        first += take.frames;
    }
    Symbol screen;
    screen.add("cutsc", clip);
    return screen;
}

const Export zoom2("VRN_2", "zoom2", intro);

} // namespace
} // namespace level2::art::cut_scenes
