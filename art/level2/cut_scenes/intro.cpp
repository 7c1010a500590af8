// The intro (zoom2): the dry valley from high up in the late sun, Edda's small green car climbing the
// switchback road in its own dust, the car pulling up at the waterworks' gate under the dam, and her hand
// lifting the instrument case off the seat before the door shuts.
#include "art/interface/style.h"
#include "art/level1/cut_scenes/shot.h"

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
            glow(sun, {420, 260}, "#ffe2a8", .7), dot(sun, 26, radial({{0, "#fffbe8"}, {1, "#ffd88a"}}))};
}

/// A ridge line across the picture, its crest given as points, filled down to `bottom`.
Node ridge(const std::vector<Point>& crest, double bottom, const Paint& paint) {
    std::vector<Point> outline = crest;
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    return fill(polygon(outline), paint);
}

/// Dry clay split into plates: a net of short cracks, finer towards the distance.
Node cracks(Random& random, const Path& bed, Rect area, double nearY) {
    Node net;
    for (int i = 0; i < 420; ++i) {
        const Point at = random.within(area);
        const double size = 4 + 26 * std::clamp((at.y - area.y) / (nearY - area.y), 0.0, 1.0);
        net += line(polyline({at, at + Point{size * random.spread(1), size * random.between(.1, .5)},
                              at + Point{size * random.spread(1.2), size * random.between(.3, .8)}}),
                    "#7a6040", .6 + size / 26);
    }
    return Node{net}.opacity(.7).clipped(bed);
}

// ---- The valley from high up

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
            ridge({{0, 230}, {200, 196}, {420, 224}, {640, 200}, {860, 214}, {1080, 196}, {1280, 214}}, 420,
                  linear({{0, "#c8a070"}, {1, ochre}}))};
}

Node nearSlopes(Random& random) {
    Node scrub;
    for (int i = 0; i < 260; ++i) {
        const Point at = random.within({0, 240, 1280, 480});
        const double size = 2 + (at.y - 240) / 60;
        scrub += Node{oval(at + Point{size, size * .4}, {size * 1.4, size * .4}, shadowViolet).opacity(.35),
                      dot(at, size, random.chance(.5) ? Colour("#7a7040") : Colour("#8a6a3a"))};
    }
    Node terraces;
    for (int i = 0; i < 9; ++i) {
        const double y = 300 + i * 26;
        terraces += line(Path(Point{0, y}).curveTo({200, y - 20}, {420, y + 10}), "#9a7a44", 2).opacity(.6);
    }
    return {rect({0, 230, 1280, 490}, linear({{0, "#c8a466"}, {1, "#a07a42"}})), terraces, scrub};
}

/// A rowing boat left on its side in the clay, its inside towards the sun.
Node strandedBoat() {
    const Path hull = "M-60 0 C-40 -6 40 -6 62 -2 C50 10 -40 14 -60 0Z";
    const Path inside = "M-56 -2 C-36 -30 40 -32 58 -6 C40 -4 -40 -4 -56 -2Z";
    return {oval({18, 8}, {70, 8}, shadowViolet).opacity(.5),
            fill(inside, linear({{0, "#c8925a"}, {1, "#7a4a2a"}})),
            line("M-30 -16 L-28 -4 M0 -22 L2 -4 M30 -20 L32 -4", "#5a3418", 2), fill(hull, "#5a6a7a"),
            line("M-60 0 C-40 -6 40 -6 62 -2", "#e0d8c8", 1.5)};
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
    return {fill("M-76 44 L76 44 L90 60 L-62 60Z", shadowViolet),
            rect({-72, -4, 144, 36}, linear({{0, "#e0c8a0"}, {1, "#a88a68"}})), arches,
            rect({-76, -10, 152, 8}, "#ecd8b4"), line("M-72 30 H72", "#6a5040", 1.5)};
}

Node valleySet() {
    Random random("intro valley");
    const Path bed = riverBed();
    return Node{afternoonSky(200, {180, 120}),
                farValley(),
                nearSlopes(random),
                fill(bed, linear({{0, "#e8d8b8"}, {1, clay}})),
                cracks(random, bed, {300, 180, 660, 540}, 720),
                line(bed, "#8a6a44", 3).opacity(.6),
                strandedBoat().scaled(.9).at(560, 508),
                dryBridge().at(735, 300)}
        .filtered(grain({.frequency = {.6, .6}, .strength = .12, .octaves = 2}));
}

/// A hawk riding the warm air over the valley.
Node hawk() {
    return fill("M-18 0 C-10 -6 -4 -4 0 0 C4 -4 10 -6 18 0 C10 -2 4 0 0 3 C-4 0 -10 -2 -18 0Z", "#3a2a24");
}

Node dust(Random& random, Rect area, int count) {
    return motes(random, area, {.count = count, .colour = "#fff0d0", .radius = 1.6});
}

void overTheValley(Shot& shot) {
    shot.pan({{560, 320}, 1.22}, {{700, 420}, 1.3});
    shot.add(Picture(valleySet(), stage).withDetail(1.3));
    Random random("valley dust");
    shot.add(Picture(dust(random, {0, 200, 1280, 520}, 120)),
             [](int frame) { return Key{.x = frame * 1.2, .y = -frame * .2}; });
    shot.add(Picture(hawk()), [](int frame) {
        return Key{.x = 420 + frame * 5, .y = 170 + 30 * sine(frame * 4), .rotation = 8 * sine(frame * 4)};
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

/// The small green car seen from the side, facing right, its wheels on the origin.
Node car() {
    const Path body =
        "M-120 -20 L-124 -54 C-120 -70 -100 -74 -80 -76 C-66 -104 -40 -112 0 -112 C36 -112 56 -104 "
        "70 -78 C100 -76 122 -68 126 -50 L128 -20Z";
    const Path windows =
        "M-64 -80 C-52 -100 -34 -104 -8 -104 L-8 -80Z M2 -104 C30 -104 46 -98 58 -80 L2 -80Z";
    Node wheels;
    for (double x : {-78.0, 80.0})
        wheels += Node{dot({x, -16}, 22, "#1e1a1c"), dot({x, -16}, 11, metal("#c8c8c0")),
                       dot({x, -16}, 4, "#4a4a48")};
    return {oval({0, 2}, {140, 8}, shadowViolet).opacity(.55),
            shape(body, linear({{0, "#8ab890"}, {.25, carGreen}, {.8, "#24402e"}}), 1.2),
            fill(windows, linear({{0, "#f0e0c8"}, {1, "#6a7a88"}})),
            line("M-120 -48 H126", "#d8e0d8", 2).opacity(.8),
            line("M-4 -80 V-24", "#1a2a20", 1.4),
            dot({120, -52}, 6, radial({{0, "#fff8e0"}, {1, "#c8b080"}})),
            rect({-128, -30, 10, 8}, "#c8c8c0"),
            wheels};
}

Node hillside(Random& random) {
    Node rocks, scrub;
    for (int i = 0; i < 70; ++i) {
        const Point at = random.within({0, 120, 1280, 600});
        const double size = random.between(6, 22);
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

Node roadway() {
    return {line(polyline(road), "#7a5a3a", 40).opacity(.5),
            line(polyline(road), linear({{0, "#e8d4a8"}, {1, "#c8ac80"}}), 30),
            line(polyline(road), "#fff0d0", 2).opacity(.5)};
}

Node switchbackSet() {
    Random random("switchback");
    return Node{afternoonSky(90, {120, 40}), hillside(random), roadway()}.filtered(
        grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

Key carKey(double share, double scale) {
    const OnRoad on = alongRoad(share);
    return {.x = on.at.x,
            .y = on.at.y + 6,
            .scale = scale,
            .scaleX = on.left ? -1. : 1.,
            .rotation = on.left ? -on.slope : on.slope};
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
        shot.add(Picture(glow({}, {40, 22}, "#f0dcb8", .9)), [=](int frame) {
            const double age = ramp(frame, born, born + 40);
            const Point at = alongRoad(driven(born)).at;
            return Key{.x = at.x,
                       .y = at.y - 10 - 30 * age,
                       .scale = .5 + 1.6 * age,
                       .alpha = frame < born ? 0 : .8 * (1 - age)};
        });
    }
    shot.add(Picture(car()), [=](int frame) { return carKey(driven(frame), .32); });
    shot.fade(8, 8);
}

// ---- At the gate

Node damBehind() {
    Node courses;
    for (double y = 80; y < 400; y += 22)
        courses +=
            line(Path(Point{300, y}).curveTo({640, y - 20}, {1280, y - 8}), "#8a7a6a", 1.2).opacity(.6);
    return {fill("M280 60 C600 30 1000 30 1280 40 L1280 420 L280 420Z",
                 linear({{0, "#e8dcc8"}, {1, "#a89880"}}, rightwards)),
            courses,
            // The sluice house, its iron doors shut.
            rect({860, 250, 160, 150}, linear({{0, "#d8c4a4"}, {1, "#9a8466"}}, rightwards)),
            fill("M850 254 L940 206 L1030 254Z", "#9a4a30"), rect({890, 300, 40, 100}, "#3a3438"),
            rect({950, 300, 40, 100}, "#3a3438"),
            line("M890 330 H930 M950 330 H990 M890 360 H930 M950 360 H990", "#5a5058", 2),
            rect({360, 20, 70, 40}, "#d8c8b0"), rect({372, 0, 46, 22}, "#fff0c0")};
}

Node gatehouse() {
    Node bars;
    for (double x = 520; x <= 760; x += 16)
        bars += line(segment({x, 330}, {x, 560}), metal("#3a3a40"), 5);
    return {rect({380, 260, 520, 320}, linear({{0, "#e8c890"}, {1, "#b08a5a"}}, rightwards)),
            rect({500, 300, 280, 280}, "#2a2430"),
            bars,
            line("M510 340 H770 M510 470 H770", metal("#3a3a40"), 6),
            rect({370, 248, 540, 20}, "#f0d8a8"),
            fill("M380 580 L900 580 L1000 640 L420 640Z", shadowViolet).opacity(.35)};
}

Node forecourtGround(Random& random) {
    Node weeds;
    for (int i = 0; i < 60; ++i) {
        const Point at = random.within({0, 590, 1280, 130});
        weeds +=
            line(Path(at).curveTo(at + Point{4, -10}, at + Point{random.spread(8), -random.between(12, 26)}),
                 "#8a8040", 1.6);
    }
    return {rect({0, 570, 1280, 150}, linear({{0, "#d8c098"}, {1, "#a88a62"}})), weeds};
}

Node gateSet() {
    Random random("gate");
    return Node{afternoonSky(300, {90, 80}), damBehind(), gatehouse(), forecourtGround(random)}.filtered(
        grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

void upToTheGate(Shot& shot) {
    constexpr int stops = 56;
    shot.pan({{640, 380}, 1.05}, {{640, 400}, 1.15});
    shot.add(Picture(gateSet(), stage).withDetail(1.2));
    const auto carX = [=](int frame) { return -200 + 760 * glide(std::min(frame, stops), 0, stops); };
    for (int puff = 0; puff < 8; ++puff) {
        const int born = puff * 7;
        shot.add(Picture(glow({}, {60, 30}, "#f0dcb8", .9)), [=](int frame) {
            const double age = ramp(frame, born, born + 50);
            return Key{.x = carX(born) - 100 + 60 * age,
                       .y = 660 - 30 * age,
                       .scale = .6 + 1.8 * age,
                       .alpha = frame < born ? 0 : .7 * (1 - age)};
        });
    }
    shot.add(Picture(car()), [=](int frame) {
        const double bob = frame > stops ? 0 : 1.5 * sine(frame * 60);
        return Key{.x = carX(frame), .y = 676 + bob, .scale = .9};
    });
    shot.fade(6, 6);
}

// ---- The case

Node carInside() {
    Node stitching;
    for (double x = 220; x < 1100; x += 110)
        stitching += line(segment({x, 330}, {x - 20, 600}), "#1e3424", 3);
    return {rect({0, 0, 1280, 720}, "#1a1a18"),
            // Through the far window, the dam in the late sun.
            fill("M260 60 L1040 60 L1100 260 L200 260Z", linear({{0, "#f0d0a0"}, {1, "#c8a070"}})),
            fill("M420 120 C600 100 820 100 980 110 L1000 250 L420 250Z", "#e0d0b8"),
            line("M200 262 L1100 262", "#2a2a28", 14),
            // The bench seat in worn green leather.
            fill("M120 300 C400 280 900 280 1180 300 L1220 620 L80 620Z",
                 linear({{0, "#4a6a50"}, {1, "#243a2a"}})),
            stitching, glow({400, 360}, {260, 50}, "#e8d8b0", .25), rect({0, 600, 1280, 120}, "#121210")};
}

/// The surveyor's case: brown leather, brass corners and clasps, a worn handle on top.
Node instrumentCase() {
    Node corners;
    for (Point c : {Point{-150, -110}, Point{136, -110}, Point{-150, -14}, Point{136, -14}})
        corners += rect({c.x, c.y, 14, 14}, metal(brass), 2);
    return {oval({10, 6}, {170, 14}, black).opacity(.5),
            rect({-150, -110, 300, 110}, linear({{0, "#9a6a3a"}, {.3, "#7a4a26"}, {1, "#4a2a14"}}), 8),
            line("M-150 -84 H150", "#3a2010", 2),
            corners,
            rect({-70, -92, 16, 16}, metal(brass), 2),
            rect({54, -92, 16, 16}, metal(brass), 2),
            line("M-40 -110 C-40 -150 40 -150 40 -110", "#3a2010", 10),
            line("M-40 -112 C-40 -146 40 -146 40 -112", "#8a5a30", 4)};
}

/// Edda's hand in a tweed cuff, reaching in from the right to take the handle.
Node hand() {
    return {
        fill("M0 -24 L260 -40 L280 30 L0 20Z", linear({{0, "#6a5a48"}, {1, "#4a3a2a"}}, downwards)),
        line("M10 -22 L12 20", "#3a2a1a", 3),
        fill("M0 -20 C-30 -26 -56 -14 -62 4 C-56 20 -30 26 0 18Z", linear({{0, "#e8b894"}, {1, "#b88060"}})),
        line("M-50 -2 C-40 -6 -30 -6 -20 -2 M-52 8 C-40 4 -30 4 -18 8", "#8a5a40", 1.6)};
}

void liftTheCase(Shot& shot) {
    constexpr int reach = 24, grip = 32, lifted = 52, door = 60;
    shot.pan({{640, 380}, 1.1}, {{640, 360}, 1.14});
    shot.add(Picture(carInside(), stage).withDetail(1.2));
    const auto rise = [](int frame) { return glide(frame, grip, lifted); };
    shot.add(Picture(instrumentCase()), [=](int frame) {
        return Key{.x = 640 + 200 * rise(frame), .y = 520 - 420 * rise(frame), .rotation = -8 * rise(frame)};
    });
    shot.add(Picture(hand()), [=](int frame) {
        const double in = glide(frame, 0, reach);
        return Key{.x = 1400 - 720 * in + 200 * rise(frame), .y = 380 - 420 * rise(frame)};
    });
    // The door swings shut across the view from its hinge on the left.
    shot.add(Picture(rect({0, 0, 1280, 720}, linear({{0, "#2a4030"}, {1, "#121c14"}}, rightwards))),
             [=](int frame) {
                 return Key{.scaleX = std::max(.01, glide(frame, lifted, door)),
                            .alpha = frame < lifted ? 0 : 1};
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
