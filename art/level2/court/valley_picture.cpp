// The projector's slide: the valley as it was when the water ran, painted on glass. The dam and its lamp room
// stand at the top right, the sluice house at the dam's foot lets the river out, and the river winds down
// past the bridge, the mill and a moored boat to the reeds. Each ninth of it holds one thing of its own, so
// that the beam head's tiles can be told apart.
#include "art/level2/court/court.h"
#include "levels/level2/answers.h"

#include <algorithm>
#include <stdexcept>

namespace level2::art::court {
namespace {

// Drawn on a slide 300 units square; `valleyPicture` stretches it over its area.
constexpr double side = 300;

constexpr Colour meadow = "#7aa04a", deepGreen = "#3e6a3a", river = "#4a8ab8", foam = "#eef6f8";
constexpr Colour damStone = "#b8aa96", roofRed = "#b04a30", haze = "#a8b8d8";

/// The evening sky, the low sun in the top middle and a few birds crossing it.
Node slideSky() {
    Node birds;
    for (Point p : {Point{122, 30}, Point{136, 22}, Point{148, 34}})
        birds += line(
            Path(p).curveTo(p + Point{3, -3}, p + Point{6, 0}).curveTo(p + Point{9, -3}, p + Point{12, 0}),
            "#3a3050", 1.1);
    return {rect({0, 0, side, 130}, linear({{0, "#5a7ec0"}, {.55, "#a8c0e0"}, {1, "#f4d8a0"}})),
            glow({150, 60}, {70, 46}, "#fff0b8", .8),
            dot({150, 60}, 14, radial({{0, "#fffbe8"}, {1, "#ffd878"}})),
            fill("M64 44 C84 34 110 38 120 48 C100 52 80 52 64 44Z", "#ffe8d0"),
            fill("M168 20 C190 10 224 14 240 24 C214 28 190 28 168 20Z", "#f8e0d0"),
            birds};
}

/// The far mountains: a snow peak over the left, the ridge falling away in haze towards the dam.
Node mountains() {
    const Path ridge("M0 110 L0 58 L22 30 L40 14 L52 24 L64 18 L88 52 L120 70 L160 80 L200 70 L200 110 Z");
    const Path snow("M22 30 L40 14 L52 24 L64 18 L74 32 L62 34 L54 30 L46 38 L36 32 L28 40Z");
    return {fill(ridge, linear({{0, "#8a8ab8"}, {1, haze}})),
            fill(snow, linear({{0, white}, {1, "#d8e0f0"}})),
            line("M40 14 L36 60 M64 18 L70 58", "#6a6a98", 1).opacity(.5)};
}

/// The valley floor in meadow green, darker near the eye, with the switchback road climbing the left slope.
Node hills() {
    const Path ground("M0 106 C40 98 100 102 140 112 C170 118 190 112 210 106 L300 106 L300 300 L0 300Z");
    const Path slope("M0 106 C40 98 80 100 104 110 C96 150 70 190 0 200Z");
    const Path road("M10 192 L80 176 L24 158 L86 142 L34 126 L90 114");
    // The low sun lights the near sides of the slopes and leaves the valley floor in their shade.
    const Node shade =
        fill("M104 110 C96 150 70 190 0 200 L0 214 C80 206 110 170 118 112Z", "#4a6a38").opacity(.35);
    return {fill(ground, linear({{0, "#a0c068"}, {.5, meadow}, {1, deepGreen}})),
            fill(slope, linear({{0, "#b0c878"}, {1, "#84a850"}}, rightwards)), shade,
            line(road, "#d8c08a", 3.2), line(road, "#a89060", 1).opacity(.7)};
}

/// A pine: a dark cone of boughs on a short trunk, standing on its foot.
Node pine(Point foot, double height) {
    const double w = height * .32;
    return {oval(foot + Point{w * .6, 0}, {w, w * .25}, "#1e3a22"),
            line(segment(foot, foot + Point{0, -height * .2}), "#4a3020", height * .06),
            fill(polygon({foot + Point{-w, -height * .15}, foot + Point{0, -height},
                          foot + Point{w, -height * .15}}),
                 linear({{0, "#2e5a36"}, {1, "#1e3e28"}}, rightwards))};
}

Node pines() {
    Node wood;
    for (Point p : {Point{14, 120}, Point{26, 128}, Point{60, 196}, Point{72, 198}, Point{6, 160},
                    Point{108, 132}, Point{120, 138}})
        wood += pine(p, 22);
    return wood;
}

/// The dam's curved wall closes the valley's head; the lamp room's lantern stands on its crest.
Node dam() {
    const Path face("M196 62 C236 56 272 56 300 58 L300 170 C276 164 250 162 212 166 Z");
    Node courses;
    for (double y = 74; y < 166; y += 11)
        courses += line(Path(Point{202, y}).curveTo({250, y - 6}, {300, y - 3}), "#8a7c6a", .7);
    const Node lantern{rect({258, 46, 28, 12}, tone(damStone, -.1)), rect({262, 38, 20, 8}, damStone),
                       rect({264, 26, 16, 12}, "#ffe8a0"),
                       line("M268 26 V38 M272 26 V38 M276 26 V38", "#5a4a3a", .8),
                       fill("M262 26 L272 16 L282 26Z", "#7a4a30")};
    return {fill(face, linear({{0, "#d8cab4"}, {1, "#98886e"}}, rightwards)), courses,
            rect({194, 56, 106, 7}, tone(damStone, .2)), lantern};
}

/// The sluice house at the dam's foot, its two arches pouring white water into the river.
Node sluiceHouse() {
    return {rect({218, 132, 42, 34}, linear({{0, "#c8b89e"}, {1, "#9a8a70"}}, rightwards)),
            fill("M214 134 L239 116 L264 134Z", roofRed),
            fill("M224 166 V156 C224 149 233 149 233 156 V166Z", "#1e2630"),
            fill("M245 166 V156 C245 149 254 149 254 156 V166Z", "#1e2630"),
            fill("M224 160 C222 170 216 176 206 182 L246 184 C252 176 254 168 254 160Z", foam),
            rect({235, 138, 8, 8}, "#ffe8a0")};
}

/// The river, from the sluice house winding left, turning under the bridge and widening to the near bank.
Node riverBed() {
    const Path water(
        "M250 170 C220 160 184 150 158 152 C138 154 130 168 132 186 C136 214 128 250 104 300 L236 300 "
        "C214 262 186 224 176 196 C172 184 178 178 196 178 C214 178 232 184 252 188Z");
    const Path glints("M200 164 L214 168 M148 160 L160 158 M150 220 L164 226 M160 276 L184 282");
    // Darker grass and alders line both banks, and the water darkens under them.
    Node alders;
    for (Point p : {Point{126, 214}, Point{120, 236}, Point{190, 216}, Point{206, 236}, Point{112, 262}})
        alders += Node{oval(p + Point{0, 4}, {9, 3}, "#1e3a22"),
                       dot(p, 7, radial({{0, "#5a8a3a"}, {1, "#2e5a2a"}}))};
    return {line(water, "#4a7a34", 9).opacity(.6), fill(water, linear({{0, "#8ac0e0"}, {1, river}})),
            line(water, "#2a5a7a", 3).opacity(.35), line(glints, foam, 1.4).opacity(.8), alders};
}

/// The old stone bridge over the bend, three arches with the water under them.
Node bridge() {
    Node arches;
    for (double x : {122.0, 140.0, 158.0})
        arches += fill(Path(Point{x, 196})
                           .lineTo({x, 190})
                           .curveTo({x, 184}, {x + 8, 184})
                           .curveTo({x + 16, 184}, {x + 16, 190})
                           .lineTo({x + 16, 196})
                           .close(),
                       "#2a4a62");
    return {rect({114, 176, 70, 20}, linear({{0, "#d0c0a0"}, {1, "#a08a6a"}})), arches,
            line("M114 176 H184", "#f0e0c0", 1.2), line("M116 199 H182", "#d0c0a0", 1).opacity(.35)};
}

/// The mill at the lower left: two houses with red roofs, the water wheel in its leat, striped fields.
Node village() {
    Node fields;
    for (double y = 262; y < 304; y += 6)
        fields += line(segment({0, y}, {90, y - 12}), "#c8b050", 2.2).opacity(.8);
    Node spokes;
    for (double d = 0; d < 180; d += 30)
        spokes += line(segment(Point{84, 238} + polar({9}, d), Point{84, 238} + polar({9}, d + 180)),
                       "#5a3a20", .9);
    return {fields,
            oval({50, 244}, {34, 5}, "#1e3a22"),
            rect({24, 222, 30, 20}, "#e8dcc0"),
            fill("M20 224 L39 208 L58 224Z", roofRed),
            rect({54, 228, 20, 16}, "#dccfae"),
            fill("M51 230 L64 218 L77 230Z", tone(roofRed, -.15)),
            rect({32, 230, 6, 6}, "#3a3040"),
            rect({60, 234, 5, 5}, "#3a3040"),
            ovalLine({84, 238}, {10}, "#5a3a20", 1.6),
            spokes,
            line("M90 248 C100 248 108 244 126 236", river, 2.4)};
}

/// A rowing boat moored on the water, upright and afloat, its painter tied to a post on the bank.
Node boat() {
    return {fill("M146 256 L186 256 C182 267 154 267 146 256Z", "#8a3a2a"),
            line("M148 257 H184", "#e8c890", 1.2), line("M186 256 L212 246", "#d8c8a0", .7),
            rect({211, 238, 3, 12}, "#5a3a20"),
            line("M144 269 C160 273 176 273 190 267", foam, 1).opacity(.6)};
}

/// Near the eye at the lower right: tall reeds and a heron standing among them.
Node reeds() {
    Random random("valley reeds");
    Node stems;
    for (int i = 0; i < 22; ++i) {
        const Point foot{random.between(232, 300), 300};
        const Point tip = foot + Point{random.spread(10), -random.between(36, 66)};
        stems += line(Path(foot).curveTo(between(foot, tip) + Point{4, 0}, tip), "#4a6a2a", 1.4);
        if (random.chance(.4))
            stems += oval(tip + Point{0, 6}, {1.8, 6}, "#6a4a2a");
    }
    const Node heron{fill("M262 250 C256 240 262 230 272 232 C280 234 282 246 272 254Z", "#c8ccd8"),
                     line("M272 234 C270 222 276 214 282 216", "#c8ccd8", 2.4),
                     line("M282 216 L292 218", "#d8a040", 1.4),
                     line("M266 254 L264 276 M272 254 L272 276", "#6a6050", 1.1)};
    return {stems, heron};
}

Node slide() {
    return Node{slideSky(),    mountains(), hills(),   dam(),  pines(), riverBed(),
                sluiceHouse(), bridge(),    village(), boat(), reeds()}
        .clipped(Path(Rect{0, 0, side, side}))
        .filtered(grain({.frequency = {.9, .9}, .strength = .12, .octaves = 1}));
}

} // namespace

Node valleyPicture(Rect area) {
    return slide().scaled(area.width / side, area.height / side).at(area.x, area.y);
}

Rect valleyFragment(Rect area, int frame) {
    const auto place = std::ranges::find(beamTiles, frame);
    if (place == beamTiles.end())
        throw std::invalid_argument("no beam tile shows frame " + std::to_string(frame));
    const int cell = int(place - beamTiles.begin());
    const double w = area.width / 3, h = area.height / 3;
    return {area.x + w * (cell % 3), area.y + h * (cell / 3), w, h};
}

} // namespace level2::art::court
