// The inner door's tumbler (zoom51), face-on in the forecourt's late gold light: three brass rings on a slate
// face, each carrying four jewel lamps, turned an eighth at a tap by its knob at the rim. A bridge over the
// rings holds a window over each track; the plate at its head counts the stages passed and shows, by its
// notches, which jewel belongs under the windows now.
#include "art/level_kit/view.h"
#include "levels/level2/answers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace level2::art::puzzles {
namespace {

using namespace kit;

constexpr Point middle{560, 420};
/// The tracks' radii, outer ring n1 first, and the width of each band.
constexpr std::array<double, 3> trackRadius{234, 168, 102};
constexpr double band = 42, bezel = 292, jewel = 9.5;
/// The windows stand over the tracks straight above the middle.
constexpr double windowBearing = -90;
constexpr Colour slate = "#3a424c", ironDoor = "#52545a", brassy = "#c9973c", engraving = "#3a2408";
/// Each ring's jewels, dark and lit: ruby, emerald, sapphire, and the cap of its knob.
constexpr std::array<Colour, 3> jewelColour{"#e0402a", "#3ac07a", "#4a8ae8"};
/// Where the knobs stand at the rim, for n1 to n3.
constexpr std::array<Point, 3> knobPlace{Point{960, 260}, Point{1000, 420}, Point{960, 580}};
constexpr double knobRadius = 40;
constexpr Rect plateArea{430, 74, 260, 56};

/// The angle of marker `stage` on ring `ring`, in the ring's own turn: it lies under the window once the ring
/// has had the stage's taps from its start angle.
double markerBearing(int ring, int stage) {
    return windowBearing - ringStartAngles[size_t(ring)] -
           ringTapDegrees * ringTaps[size_t(stage)][size_t(ring)];
}

/// Two markers of one ring that share their place sit one inside the other across the band.
double radialOffset(int ring, int stage) {
    for (int other = 0; other < 4; ++other)
        if (other != stage && ringTaps[size_t(other)][size_t(ring)] == ringTaps[size_t(stage)][size_t(ring)])
            return other < stage ? band * .27 : -band * .27;
    return 0;
}

// ---- The face and the door about it

/// An old web strung across the corner where the leaf meets the jamb, catching the sun.
Node cobweb() {
    Random random("tumbler web");
    constexpr Point corner{174, 64};
    Path threads;
    std::vector<Point> spokes;
    for (int k = 0; k <= 6; ++k)
        spokes.push_back(corner + polar({random.between(90, 130)}, k * 15.0));
    for (Point end : spokes)
        threads += segment(corner, end);
    for (double share : {.25, .4, .55, .7, .85}) {
        Path turn(between(corner, spokes[0], share));
        for (size_t k = 1; k < spokes.size(); ++k)
            turn.curveTo(between(corner, between(spokes[k - 1], spokes[k]), share * .92),
                         between(corner, spokes[k], share));
        threads += turn;
    }
    return line(threads, "#fff4dc", .7).opacity(.35);
}

/// The iron leaf that the tumbler is set in: riveted plates, rust run from every rivet, and at the left the
/// limestone jamb of the arch in the sun.
Node doorIron() {
    Random random("tumbler door");
    Node rivets, runs;
    for (double x = 190; x < 1280; x += 58)
        for (double y : {30.0, 690.0}) {
            rivets += {dot({x + 1.5, y + 2}, 7, "#101418").opacity(.6), dot({x, y}, 6, ball("#8a8680"))};
            runs += fill(Path(Rect{x - 2, y + 5, 4, random.between(10, 40)}),
                         linear({{0, "#8a4424", .6}, {1, "#8a4424", 0}}));
        }
    for (double y = 90; y < 660; y += 58)
        for (double x : {190.0, 1250.0})
            rivets += {dot({x + 1.5, y + 2}, 7, "#101418").opacity(.6), dot({x, y}, 6, ball("#8a8680"))};
    Node pits, blooms;
    for (int i = 0; i < 500; ++i)
        pits += dot(random.within(stage), random.between(.4, 1.6),
                    random.chance(.5) ? Colour("#7a3a1e") : Colour("#1a1e22"))
                    .opacity(.6);
    for (int i = 0; i < 9; ++i)
        blooms += glow(random.within({200, 40, 1060, 640}), {random.between(20, 60), random.between(14, 40)},
                       "#8a4424", .35);
    const Node plates{rect(stage, linear({{0, tone(ironDoor, .15)}, {1, tone(ironDoor, -.35)}}, {.6, 1}))
                          .filtered(grain({.frequency = {.02, .3}, .strength = .2, .octaves = 2})),
                      blooms,
                      pits,
                      runs,
                      line(Path(segment({170, 60}, {1280, 60})), "#1a1e22", 2).opacity(.6),
                      line(Path(segment({170, 660}, {1280, 660})), "#1a1e22", 2).opacity(.6),
                      line(Path(segment({1232, 0}, {1232, 720})), "#1a1e22", 2).opacity(.6),
                      rivets};
    // The jamb: dressed limestone blocks, chipped at the arris, warm in the low sun.
    Node jamb{rect({0, 0, 172, 720}, linear({{0, "#e8c890"}, {1, "#b88c5a"}}, rightwards))
                  .filtered(grain({.frequency = {.12, .2}, .strength = .12, .octaves = 2}))};
    // Tooling left by the mason's claw chisel, and the weather's dark streaks from the joints.
    for (int i = 0; i < 60; ++i) {
        const Point at = random.within({6, 6, 160, 708});
        jamb += line(Path(segment(at, at + Point{random.between(6, 14), random.spread(2)})), "#8a6a48", .8)
                    .opacity(.35);
    }
    for (double y : {150.0, 330.0, 520.0})
        jamb +=
            fill(Path(Rect{random.between(20, 120), y + 3, random.between(6, 16), random.between(40, 110)}),
                 linear({{0, "#6a5040", .35}, {1, "#6a5040", 0}}));
    for (double y : {150.0, 330.0, 520.0})
        jamb += {line(Path(segment({0, y}, {172, y})), "#7a5a3a", 3).opacity(.7),
                 line(Path(segment({0, y + 2}, {172, y + 2})), "#fff0c8", 1).opacity(.5)};
    for (int i = 0; i < 14; ++i) {
        const double y = random.between(10, 710);
        jamb += fill(polygon({{172, y},
                              {172 - random.between(4, 12), y + random.between(3, 8)},
                              {172, y + random.between(8, 18)}}),
                     "#8a6a48");
    }
    return {plates, jamb, cobweb(),
            // The leaf stands back in the jamb's shade.
            rect({172, 0, 70, 720}, linear({{0, "#100c1c", .6}, {1, "#100c1c", 0}}, rightwards)),
            line(Path(segment({172, 0}, {172, 720})), "#2a1a10", 3)};
}

/// The running wave round the bezel: the forecourt's own ornament, cast into the brass.
Path waveRound(double radius, int waves) {
    Path wave;
    for (int k = 0; k <= waves * 8; ++k) {
        const double bearing = 360.0 * k / (waves * 8);
        const double phase = (k % 8) / 8.0;
        const double lift = std::sin(phase * 2 * std::numbers::pi) * 5 +
                            (phase > .5 ? -2 : 2) * std::sin(phase * std::numbers::pi);
        const Point p = middle + polar({radius + lift}, bearing);
        if (k == 0)
            wave.moveTo(p);
        else
            wave.lineTo(p);
    }
    return wave;
}

Node slateFace() {
    Random random("tumbler slate");
    Node chips, grooves;
    for (int i = 0; i < 30; ++i) {
        const Point at = middle + polar({random.between(60, bezel - 20)}, random.between(0, 360));
        chips += dot(at, random.between(1, 3), random.chance(.5) ? Colour("#8a929a") : Colour("#1a1e24"))
                     .opacity(.6);
    }
    // The tracks the rings run in, cut into the slate, and the lime that the weather left in them.
    for (double r : trackRadius) {
        grooves += {ovalLine(middle, {r + band / 2 + 3}, "#12161a", 6),
                    ovalLine(middle, {r - band / 2 - 3}, "#12161a", 6),
                    ovalLine(middle + Point{1, 2}, {r + band / 2 + 6}, "#8a929a", 1).opacity(.35)};
    }
    return {dot(middle + Point{8, 12}, bezel + 16, "#0a0c10").opacity(.6).filtered(blur(10)),
            dot(middle, bezel,
                radial({{0, tone(brassy, -.5)},
                        {.9, tone(brassy, -.2)},
                        {.95, tone(brassy, .4)},
                        {1, tone(brassy, -.5)}})),
            line(waveRound(bezel - 12, 36), engraving, 5).opacity(.7).at(1.5, 2),
            line(waveRound(bezel - 12, 36), metal(tone(brassy, .3), {.6, 1}), 3.4),
            dot(middle, bezel - 24, radial({{0, tone(slate, .1)}, {1, tone(slate, -.2)}}))
                .filtered(grain({.frequency = {.04, .12}, .strength = .25, .octaves = 2})),
            ovalLine(middle, {bezel - 24}, "#14181c", 3), chips, grooves,
            // Lime wept from the top and dried in streaks across the slate.
            fill(Path(Rect{middle.x - 150, middle.y - bezel + 30, 16, 200}),
                 linear({{0, "#d8d0b8", .2}, {1, "#d8d0b8", 0}}))
                .filtered(blur(4))};
}

// ---- The rings

/// Tarnish, verdigris and scratches on a band: they turn with it, as marks on the metal would.
Node wear(double radius, int number) {
    Random random("ring wear " + std::to_string(number));
    Node marks;
    for (int i = 0; i < 14; ++i)
        marks += glow(polar({radius + random.spread(band * .3)}, random.between(0, 360)),
                      {random.between(6, 18), random.between(4, 10)},
                      random.chance(.4) ? Colour("#5a9a7e") : Colour("#5a3a10"), .45);
    for (int i = 0; i < 60; ++i) {
        const double bearing = random.between(0, 360), r = radius + random.spread(band * .42);
        marks +=
            line(Path(segment(polar({r}, bearing),
                              polar({r + random.spread(2)}, bearing + random.between(2, 6) * 100 / radius))),
                 random.chance(.5) ? Colour("#f8dca0") : Colour("#3a2408"), .5)
                .opacity(.5);
    }
    return marks;
}

/// A band of brass round the origin, shaded alike all round so that it turns without its light turning.
Node ringBand(double radius, int number) {
    Node ticks;
    for (int k = 0; k < 72; ++k) {
        const double bearing = k * 5.0, length = k % 9 == 0 ? 10 : 5;
        ticks += line(Path(segment(polar({radius - band / 2 + 4}, bearing),
                                   polar({radius - band / 2 + 4 + length}, bearing))),
                      engraving, 1.2)
                     .opacity(.6);
    }
    // A wave scroll engraved along the middle of the outer ring.
    Node scroll;
    if (number == 0)
        for (int k = 0; k < 48; ++k)
            scroll += ovalLine(polar({radius + 8}, k * 7.5), {3}, engraving, 1).opacity(.5);
    return {ovalLine({}, {radius}, "#1a1008", band + 4).opacity(.7),
            ovalLine({}, {radius},
                     radial({{0, "#000000", 0},
                             {(radius - band / 2) / (radius + band / 2), tone(brassy, -.45)},
                             {(radius - band * .1) / (radius + band / 2), tone(brassy, .35)},
                             {(radius + band * .2) / (radius + band / 2), brassy},
                             {1, tone(brassy, -.5)}},
                            {{.5, .5}, .5}),
                     band),
            ovalLine({}, {radius - band / 2 + 1}, tone(brassy, .5), 1.4).opacity(.7),
            ovalLine({}, {radius + band / 2 - 1}, "#2a1a08", 1.4),
            ticks,
            scroll,
            wear(radius, number)};
}

/// s notches cut into the band's edge just clockwise of a marker, on the side of the band it sits nearest.
Node notches(double radius, double bearing, double offset, int count) {
    const bool inner = offset < 0;
    const double edge = inner ? radius - band / 2 + 6.5 : radius + band / 2 - 6.5;
    Node cuts;
    for (int k = 0; k < count; ++k) {
        const double at = bearing + (10 + k * 5.6) * 112 / radius;
        const Point p = polar({edge}, at);
        const Node cut{rect({-2.6, -6.5, 5.2, 13}, "#0e0a06"),
                       rect({-2.6, 4.6, 5.2, 1.8}, tone(brassy, .5)).opacity(.6)};
        cuts += cut.rotated(at + 90).at(p);
    }
    return cuts;
}

Picture jewelLamp(int ring, bool lit) {
    const Colour c = jewelColour[size_t(ring)];
    const Node bezelRing{dot({1, 1.5}, jewel + 3.4, "#1a1008").opacity(.6),
                         dot({}, jewel + 3, metal(tone(brassy, .1), {.5, 1}))};
    if (!lit)
        return Node{
            bezelRing,
            dot({}, jewel, radial({{0, tone(c, -.35)}, {.7, tone(c, -.7)}, {1, "#100808"}}, {{.35, .3}, .7})),
            dot({-3, -3.4}, 2.4, white).opacity(.35)};
    return Node{
        dot({}, jewel + 14, radial({{0, tone(c, .8), 1}, {.6, tone(c, .5), .8}, {1, c, 0}})), bezelRing,
        dot({}, jewel,
            radial({{0, "#ffffff"}, {.45, tone(c, .6)}, {.85, tone(c, .2)}, {1, c}}, {{.4, .35}, .7})),
        dot({-3, -3.4}, 2.6, white)};
}

Symbol ring(int number) {
    const double radius = trackRadius[size_t(number)];
    const char letter = "cba"[number];
    Symbol turning;
    Node drawn{ringBand(radius, number)};
    for (int stage = 0; stage < 4; ++stage)
        drawn += notches(radius, markerBearing(number, stage), radialOffset(number, stage), stage + 1);
    turning.add(Picture(drawn)).passive();
    for (int stage = 0; stage < 4; ++stage) {
        const Point at = polar({radius + radialOffset(number, stage)}, markerBearing(number, stage));
        turning
            .add(std::string(1, letter) + std::to_string(stage + 1),
                 faces({jewelLamp(number, false), jewelLamp(number, true)}))
            .at(at)
            .passive();
    }
    return turning;
}

// ---- The bridge, its windows and the plate

Point windowAt(int ring) {
    return middle + polar({trackRadius[size_t(ring)]}, windowBearing);
}

constexpr Rect windowShape{-17, -31, 34, 62};

Node bridgeRivets() {
    Node rivets;
    for (double y = plateArea.bottom() + 12; y < middle.y - 44; y += 22) {
        bool underWindow = false;
        for (int ring = 0; ring < 3; ++ring)
            underWindow = underWindow || std::abs(y - windowAt(ring).y) < windowShape.height / 2 + 6;
        if (underWindow)
            continue;
        for (double x : {middle.x - 22, middle.x + 22})
            rivets += {dot({x + 1, y + 1.5}, 3.6, "#0a0810").opacity(.6), dot({x, y}, 3.2, ball("#8a8e94"))};
    }
    return rivets;
}

/// The bar from the plate down to the hub, cut through where the windows look down on the tracks.
Node bridgeBar() {
    Path bar(Rect{middle.x - 30, plateArea.bottom() - 4, 60, middle.y - plateArea.bottom() + 4});
    for (int ring = 0; ring < 3; ++ring) {
        const Point w = windowAt(ring);
        bar += Path(Rect{w.x + windowShape.x, w.y + windowShape.y, windowShape.width, windowShape.height});
    }
    return {fill(bar, "#0a0810").opacity(.55).at(12, 14).filtered(blur(6)).pierced(),
            fill(bar, linear({{0, "#2a2c30"}, {.2, "#6a6e74"}, {.5, "#4a4e54"}, {1, "#202226"}}, rightwards))
                .pierced(),
            line(bar, "#0e1014", 1.6),
            bridgeRivets(),
            dot(middle + Point{4, 6}, 44, "#0a0810").opacity(.5).filtered(blur(5)),
            dot(middle, 40, metal("#6a6e74", {.6, 1})),
            ovalLine(middle, {40}, "#0e1014", 1.6),
            dot(middle, 14, ball("#8a8e94")),
            line(Path(segment(middle + Point{-10, -4}, middle + Point{10, 4})), "#1a1c20", 2.4)};
}

/// A window's brass frame and its glass, round the origin.
Picture windowFrame() {
    const Rect w = windowShape;
    return Node{rectLine(w.inset(-3), "#1a1008", 6, 5), rectLine(w.inset(-3), metal(brassy, {.4, 1}), 4, 5),
                rect(w, linear({{0, white, .18}, {.4, white, 0}, {1, white, .08}}, {1, .6}), 3),
                line(Path(segment({w.x + 5, w.y + 8}, {w.x + 12, w.y + 2})), white, 1.4).opacity(.5),
                // The hairline that the jewel must sit on.
                line(Path(segment({w.x, 0}, {w.right(), 0})), "#1a1008", .8).opacity(.6)};
}

Symbol bridge() {
    Symbol fixed;
    fixed.add(Picture(bridgeBar())).passive();
    for (int ring = 0; ring < 3; ++ring) {
        Symbol window;
        window.add(windowFrame()).passive();
        fixed.add("d" + std::to_string(3 - ring), window).at(windowAt(ring)).passive();
    }
    return fixed;
}

/// The plate at the bridge's head: four lamps for the stages passed, and a tab with the current stage's
/// notches.
Picture stagePlate(int passed) {
    const Rect p = plateArea;
    Node lamps;
    for (int k = 0; k < 4; ++k) {
        const Point at{p.x + 34 + k * 40, p.y + p.height / 2};
        const bool lit = k < passed;
        lamps += {dot(at, 13, metal(brassy, {.5, 1})),
                  dot(at, 9,
                      lit ? radial({{0, "#fff4c8"}, {.5, "#ffb040"}, {1, "#a05010"}})
                          : radial({{0, "#4a3010"}, {1, "#1a1008"}})),
                  lit ? dot(at, 24, radial({{0, "#fff0c0", .9}, {.5, "#ffb040", .45}, {1, "#ffb040", 0}}))
                      : Node{}};
    }
    // A brass tongue standing proud of the plate, its top edge cut with the stage's notches like a ring's.
    const int showing = std::min(passed + 1, 4);
    const Rect tongue{p.right() - 84, p.y + 10, 72, p.height - 20};
    Node tab{rect(tongue.inset(-2), "#2a1a08", 4).opacity(.7),
             rect(tongue, metal(tone(brassy, -.1), {.3, 1}), 3)};
    for (int k = 0; k < showing; ++k)
        tab += {rect({tongue.x + 12 + k * 15, tongue.y, 6.4, 15}, "#0e0a06", 1),
                rect({tongue.x + 12 + k * 15, tongue.y + 13, 6.4, 2}, tone(brassy, .5)).opacity(.6)};
    return Node{rect(p.inset(-4).inset(0), "#0a0810", 8).opacity(.5).at(6, 8).filtered(blur(5)),
                rect(p, metal(brassy, {.3, 1}), 8).filtered(relief({.softness = 1, .depth = 2, .shine = .8})),
                rectLine(p.inset(5), engraving, 1.2, 5).opacity(.6), lamps, tab};
}

// ---- The knobs and the light

Picture knob(int ring) {
    Node knurl;
    for (int k = 0; k < 36; ++k)
        knurl +=
            line(Path(segment(polar({knobRadius - 6}, k * 10), polar({knobRadius}, k * 10))), engraving, 1.6)
                .opacity(.7);
    const Colour c = jewelColour[size_t(ring)];
    return Node{dot({6, 9}, knobRadius + 6, "#0a0810").opacity(.55).filtered(blur(6)),
                dot({}, knobRadius + 8, metal(tone(ironDoor, .2), {.6, 1})),
                dot({}, knobRadius,
                    radial({{0, tone(brassy, .4)}, {.7, brassy}, {1, tone(brassy, -.5)}}, {{.35, .3}, .8})),
                knurl,
                dot({}, knobRadius - 14, metal(tone(brassy, .1), {.5, 1})),
                dot({}, 10, radial({{0, tone(c, .4)}, {.8, tone(c, -.3)}, {1, "#100808"}}, {{.35, .3}, .7})),
                dot({-3, -3}, 2.4, white).opacity(.6)};
}

/// The cast bracket that carries the three knobs, bolted to the leaf, its edge in the wave.
Node knobBracket() {
    const Path outline = polygon({{920, 180}, {1060, 200}, {1060, 640}, {920, 660}, {900, 560}, {900, 280}});
    Node bolts;
    for (Point at : {Point{930, 200}, Point{1044, 216}, Point{1044, 624}, Point{930, 640}})
        bolts += {dot(at + Point{1, 2}, 8, "#0a0810").opacity(.6), dot(at, 7, ball("#6a6e74")),
                  line(Path(segment(at + Point{-4, 0}, at + Point{4, 0})), "#1a1c20", 1.6)};
    return {fill(outline, "#0a0810").opacity(.5).at(10, 12).filtered(blur(8)),
            fill(outline, linear({{0, tone(ironDoor, .3)}, {1, tone(ironDoor, -.3)}}, {.6, 1}))
                .filtered(relief({.softness = 2, .depth = 3, .shine = .6})),
            line(outline, "#14181c", 2), bolts};
}

/// The low sun comes in from the left over the door's edge and the sky's cool fill lies on the top: light
/// added over the face, so that it stays put while the rings turn beneath it.
Node sunOver() {
    return {glow({300, 320}, {700, 520}, "#a06030", .5),
            // The bezel's lip catches the sun on its left.
            ovalLine(middle + Point{-3, -2}, {bezel - 2},
                     linear({{0, "#c08040", .9}, {.5, "#c08040", 0}}, {1, .3}), 3),
            glow({560, 0}, {700, 200}, "#202a48", .6)};
}

/// The right falls into shade, and the corners darken.
Node shadeOver() {
    return {rect(stage, linear({{0, "#1a1030", 0}, {.6, "#1a1030", .06}, {1, "#1a1030", .32}}, {1, .4})),
            level_kit::vignette(stage, .55)};
}

Node dust() {
    Random random("tumbler dust");
    Node rays;
    for (double y : {80.0, 200.0, 330.0})
        rays += line(Path(segment({-40, y}, {820, y + 240})), "#ffd890", 26).opacity(.05).filtered(blur(12));
    return {rays, motes(random, {0, 100, 700, 500}, {.count = 60, .colour = "#ffe2a8", .radius = 1.3})};
}

Symbol ringPuzzle() {
    Symbol lock(5);
    for (int stage = 1; stage <= 5; ++stage)
        lock.label("a" + std::to_string(stage), stage);
    for (int number = 0; number < 3; ++number)
        lock.add("n" + std::to_string(number + 1), ring(number))
            .at(middle)
            .rotated(ringStartAngles[size_t(number)]);
    lock.add(Picture(sunOver(), stage)).additive().passive();
    lock.add(Picture(shadeOver(), stage)).passive();
    lock.add("cir1", bridge());
    for (int passed = 0; passed < 5; ++passed)
        lock.add(stagePlate(passed)).frame(passed + 1).passive();
    for (int number = 0; number < 3; ++number)
        lock.add("m" + std::to_string(number + 1),
                 pressable(knob(number), Rect{-knobRadius, -knobRadius, 2 * knobRadius, 2 * knobRadius}))
            .at(knobPlace[size_t(number)]);
    lock.add(Picture(dust(), stage)).passive();

    Symbol screen;
    screen.add(Picture(Node{doorIron(), slateFace(), knobBracket()}, stage));
    screen.add("puz41", lock);
    return screen;
}

const Export zoom51("VRN_2", "zoom51", ringPuzzle);

} // namespace
} // namespace level2::art::puzzles
