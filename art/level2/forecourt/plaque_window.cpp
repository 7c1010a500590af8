// The water board's plaque, close (a4): an empty lens window in its red enamel. The red filter slides in
// along the groove from the rim and clicks home; through the red glass the red speckle of the disc behind
// melts away and only the dark dots stay, in five groups: the office door's code.
#include "art/level2/forecourt/forecourt.h"
#include "levels/level2/answers.h"

#include <algorithm>
#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr int home = 15, shown = 17;
constexpr Rect p = plaqueArea;
/// The window, in centimetres from the plaque's middle (up is negative).
constexpr Point window{0, -6};
constexpr double windowRadius = 7.5, glassRadius = 6.8;
/// The filter starts beyond the rim and slides along the groove to the window.
constexpr double slideFrom = 26;
constexpr Colour enamel = "#b8302a", cream = "#f0e2c4", chipIron = "#2a1e1c";

Placement onPlaque(double out) {
    return frontFace(out).at({p.x + p.width / 2, -p.y - p.height / 2});
}

/// The five groups of the code, as pip positions in a cell of one unit, left to right.
std::vector<Point> pips(int face) {
    constexpr double l = -.32, m = 0, r = .32;
    switch (face) {
    case 1:
        return {{m, m}};
    case 2:
        return {{l, l}, {r, r}};
    case 3:
        return {{l, l}, {m, m}, {r, r}};
    case 4:
        return {{l, l}, {r, l}, {l, r}, {r, r}};
    case 5:
        return {{l, l}, {r, l}, {m, m}, {l, r}, {r, r}};
    default:
        return {{l, l}, {r, l}, {l, m}, {r, m}, {l, r}, {r, r}};
    }
}

/// Where the code's dots lie on the disc behind the window, in centimetres.
std::vector<Point> codeDots() {
    std::vector<Point> dots;
    constexpr double cell = 2.4;
    for (int k = 0; k < 5; ++k) {
        const Point middle = window + Point{(k - 2) * cell, .4};
        for (Point pip : pips(level2::officeDoorCode[k]))
            dots.push_back(middle + pip * (cell * .6));
    }
    return dots;
}

/// The speckled disc behind the window: the code's dots hide among red ones of the same size.
Node disc(bool throughRed) {
    Random random("plaque disc");
    Node speckle;
    for (int i = 0; i < 430; ++i) {
        const Point at =
            window + polar({std::sqrt(random.between(0, 1)) * windowRadius}, random.between(0, 360));
        const Colour red = mix("#d02a2a", "#5a1616", random.between(0, 1));
        speckle += dot(at, random.between(.2, .32), red);
    }
    // In daylight the code's dots wear the same reds as the rest; only red glass tells them apart.
    Node code, hidden;
    for (Point dot_ : codeDots()) {
        code += dot(dot_, .25, "#3a1010");
        hidden += dot(dot_, random.between(.2, .32), mix("#d02a2a", "#5a1616", random.between(0, 1)));
    }
    if (!throughRed)
        return {dot(window, windowRadius, "#e8dcc8"), speckle, hidden};
    return {dot(window, windowRadius, "#d83a2c"), Node{speckle}.opacity(.08), code};
}

/// The filter: red glass in a brass bezel with a thumb tab, `along` centimetres right of the window.
Node filter(double along) {
    const Point at = window + Point{along, 0};
    // Home, its glass lies over the disc: only its sheen and a faint warmth of its own show.
    const bool home = along < .01;
    return {
        home ? Node{} : dot(at + Point{.5, .6}, glassRadius + .8, "#1a0a0a").opacity(.4).filtered(blur(.4)),
        rect({at.x + glassRadius + .6, at.y - 1.6, 2.4, 3.2}, metal("#b08838", downwards), .6),
        ovalLine(at, {glassRadius + .1}, metal("#b48a3a", {.6, .8}), 1.1),
        ovalLine(at, {glassRadius + .6}, "#e8c878", .2),
        dot(at, glassRadius,
            radial({{0, "#ff6a50", .55}, {.6, "#c8202a", .6}, {1, "#6a0a14", .75}},
                   {.centre = {.35, .3}, .radius = .9}))
            .opacity(home ? .25 : 1),
        line(Path(at + Point{-4.4, -2.4}).curveTo(at + Point{-3, -4.6}, at + Point{-.6, -5.4}), "#ffe8e0", .5)
            .opacity(.7)};
}

/// Three bands of ripples in cream enamel, the water board's running water, across the plate's foot.
Node ripples(double y, double width) {
    Path wave(Point{-width, y});
    for (double x = -width; x < width - .1; x += 5)
        wave.curveTo({x + 1.25, y - 1.3}, {x + 3.75, y + 1.3}, {x + 5, y});
    return {line(wave, "#5a1010", 1.3).at(.2, .3), line(wave, cream, 1)};
}

Node runners(double rim) {
    Node rails;
    const double from = window.x + windowRadius - .5, length = rim + 1 - from;
    for (double y : {window.y - glassRadius - 1.5, window.y + glassRadius + .3}) {
        rails += {rect({from, y + .5, length, 1.4}, "#2a0a08").opacity(.5).filtered(blur(.3)),
                  rect({from, y, length, 1.2}, metal("#b08838", downwards)),
                  line(Path(Point{from, y + .15}).lineTo({from + length, y + .15}), "#f0d488", .15),
                  dot({from + length - 1.6, y + .6}, .4, metal("#6a5030"))};
    }
    // The enamel between them is worn dull where the filter has run.
    return {rect({from, window.y - glassRadius - .3, length, 2 * glassRadius + .6},
                 linear({{0, "#3a0a08", .45}, {.3, "#3a0a08", .15}, {1, "#3a0a08", .2}})),
            rails};
}

/// The enamel plate itself: its rim, chips to the iron, the wave across its foot, the window and groove.
Node plate() {
    Random random("plaque close");
    const Radii outer{p.width / 2, p.height / 2};
    Node chips;
    for (int i = 0; i < 22; ++i) {
        const double angle = random.between(0, 360);
        // The enamel has chipped mostly near the rim, where it was knocked.
        const Point at = polar({outer.x - random.between(3, 6), outer.y - random.between(3, 6)}, angle);
        const double size = random.between(.4, 1.8);
        chips += {fill(polygon({at, at + Point{size, size * .3}, at + Point{size * .6, size},
                                at + Point{-size * .2, size * .7}}),
                       chipIron),
                  dot(at + Point{size * .3, size * 1.4}, size * .4, rust).opacity(.6)};
    }
    Node craze;
    for (int i = 0; i < 9; ++i) {
        const Point from = polar({random.between(4, 18), random.between(4, 24)}, random.between(0, 360));
        craze += line(Path(from).lineTo(from + Point{random.spread(5), random.spread(5)}), "#5a1010", .12);
    }
    return {
        oval({.9, 1.4}, {outer.x + .6, outer.y + .6}, "#2a1810").opacity(.6).filtered(blur(.6)),
        oval({0, 0}, outer, metal("#b08838", {.6, 1})),
        ovalLine({0, 0}, {outer.x - .5, outer.y - .5}, "#f0d488", .35),
        ovalLine({0, 0}, {outer.x - 2.6, outer.y - 2.6}, "#5a3a10", .4),
        oval({0, 0}, {outer.x - 3, outer.y - 3},
             radial({{0, tone(enamel, .15)}, {1, tone(enamel, -.35)}}, {.centre = {.35, .3}, .radius = .8}))
            .filtered(grain({.frequency = {1.4, 1.4}, .strength = .12, .octaves = 2})),
        // The board's running wave in cream enamel across the foot.
        ripples(10.5, 15),
        ripples(13.2, 12),
        Node{craze}.opacity(.6),
        Node{chips},
        // The brass runners the filter slides along, from the window out over the rim.
        runners(outer.x),
        // The window's brass bezel, its inner lip in the sun's shade on the left.
        dot(window, windowRadius + 1.4, metal("#b08838", {.6, .8})),
        ovalLine(window, {windowRadius + 1}, "#f0d488", .25),
        // Two fixing screws, their slots rusted.
        dot({0, -outer.y + 5.4}, 1.3, metal("#8a7050")),
        dot({0, outer.y - 5.4}, 1.3, metal("#8a7050")),
        line(Path(Point{-1, -outer.y + 5.8}).lineTo({1, -outer.y + 5}), "#2a1a10", .4),
        line(Path(Point{-1, outer.y - 5.2}).lineTo({1, outer.y - 5.8}), "#2a1a10", .4),
    };
}

/// The recess inside the window: the disc lies deep, in the bezel's shade.
Node windowDepth() {
    return {
        dot(window, windowRadius, radial({{.6, "#1a0a0a", 0}, {1, "#1a0a0a", .7}})),
        fill(Path(window + Point{-windowRadius, 0})
                 .curveTo(window + Point{-windowRadius, -windowRadius * 1.2},
                          window + Point{windowRadius, -windowRadius * 1.2}, window + Point{windowRadius, 0})
                 .curveTo(window + Point{windowRadius * .6, -windowRadius * .9},
                          window + Point{-windowRadius * .6, -windowRadius * .9},
                          window + Point{-windowRadius, 0}),
             "#1a0a0a")
            .opacity(.35)
            .filtered(blur(.6))};
}

/// Sunlit limestone round the plate, the office door's oak edge at the right.
Node wallAbout() {
    Random random("plaque wall");
    Node pits;
    for (int i = 0; i < 260; ++i)
        pits += dot({random.between(-60, 60), random.between(-50, 50)}, random.between(.1, .5),
                    random.chance(.5) ? Colour("#a08050") : Colour("#f8e8c0"));
    return Node{rect({-70, -60, 140, 120}, limestone),
                rect({-70, -60, 140, 120}, linear({{0, "#ffffff", .1}, {1, "#6a5030", .2}}, {1, 1})),
                line(Path(Point{-70, -31}).lineTo({70, -31}), "#9a7a50", .6),
                line(Path(Point{-70, 31}).lineTo({70, 31}), "#9a7a50", .6),
                line(Path(Point{-34, -60}).lineTo({-34, -31}), "#9a7a50", .6),
                line(Path(Point{40, -31}).lineTo({40, 31}), "#9a7a50", .6),
                Node{pits}.opacity(.5)}
        .filtered(grain({.frequency = {.6, .9}, .strength = .3, .octaves = 3}));
}

Shot shot() {
    const Point middle = frontFace(1.5)({p.x + p.width / 2 + 4, -p.y - p.height / 2 - 5});
    return {middle, 25};
}

Node plaqueAt(double along, bool throughRed) {
    const Placement at = onPlaque(1.5);
    Node drawn{Node{plate(), disc(throughRed), windowDepth()}.at(at)};
    if (along < slideFrom + 1)
        drawn += filter(along).at(at);
    return drawn;
}

Symbol closeUpOfPlaque() {
    const Shot view = shot();
    const View light = closeUpView(view);
    Symbol stages(shown);
    stages.label("a1", 1).label("a2", shown);
    const Node wall{wallShadow({p.x + 4, p.y + 4, p.width - 8, p.height - 8}, 1.5, .5),
                    Node{wallAbout()}.at(frontFace().at({p.x + p.width / 2, -p.y - p.height / 2}))};
    stages.add(light.backdrop(Node{roomBehind(view, 1), enlarged(wall, view)}, enlarged(air(), view)));
    stages.add(light.sprite(enlarged(plaqueAt(slideFrom + 2, false), view))).frame(1);
    stages.flipbook(2, home, 10, [&](double share) {
        // It comes to the rim, then runs home along the groove.
        const double along = slideFrom * (1 - std::pow(share, .8));
        return light.sprite(enlarged(plaqueAt(along, share > .98), view));
    });
    stages.add(light.sprite(enlarged(plaqueAt(0, true), view))).from(home + 1);
    const Point w =
        enlarged(frontFace(1.5)({p.x + p.width / 2 + window.x, -p.y - p.height / 2 + window.y}), view);
    const double reach = std::max(88.0, windowRadius * 2 * view.zoom);
    level_kit::addLockedSpot(stages, 1, {w.x - reach / 2, w.y - reach / 2, reach, reach}, w);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc4", stages);
    return panel;
}

const Export a4("VRN_2", "a4", closeUpOfPlaque);

} // namespace
} // namespace level2::art::forecourt
