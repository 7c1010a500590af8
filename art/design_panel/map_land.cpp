// The level map's country: from the house past a churchyard, a village and the coast to the mountains.
#include "art/design_panel/map_land.h"

#include "art/shell/countryside.h"

#include <algorithm>
#include <cmath>

namespace menu_art {
namespace {

// Paints the land of the map one stretch at a time, in coordinates that run across the whole map.
// Skylines are plain functions of x, and random details are seeded by their own x, so two
// neighbouring stretches draw the same thing at their common edge. One bell-shaped function for
// the bay lowers mountains, woods and meadow together and so opens the view to the sea. The layers
// are stacked from the far water to the near thicket.
constexpr double seaLevel = 338, bayMiddle = 4440, bayReach = 620;
/// The turf at the left edge of each stretch, and at the end of the last.
constexpr Colour turf[] = {"#27525c", "#2a4c58", "#34466a", "#3a5a58", "#3c5272", "#55689a"};

/// 1 in the middle of the bay, falling to 0 at its ends.
double bay(double x) {
    // The factor 2.2 with the clamp makes a flat top: the value stays 1 up to about 338 units from
    // the middle, is .5 at about 479 and reaches 0 at 620.
    return std::clamp(2.2 * (1 - std::abs(x - bayMiddle) / bayReach), 0., 1.);
}

// The weights add up to 1, so the result stays between 0 and 1. The absolute values turn the zero
// crossings into sharp points, which become the summits.
double jagged(double x) {
    return std::abs(sine(x * .43)) * .6 + std::abs(sine(x * 1.13 + 40)) * .28 +
           std::abs(sine(x * 3.1)) * .09 + std::abs(sine(x * 7.7)) * .03;
}

// Summits rise from x = 4850 to 5350, where the height goes from 90 to 215. The highest possible
// point is then y = 117. In the middle of the bay the result is 440, below the sea level of 338,
// so the water shows.
double peaks(double x) {
    const double height = 90 + 125 * std::clamp((x - 4850) / 500, 0., 1.);
    return 440 - (108 + height * (1 - jagged(x))) * (1 - bay(x));
}

double woods(double x) {
    return 362 + 13 * sine(x * .5) + 6 * sine(x * 1.4) + 80 * bay(x);
}

// Samples the crest every 4 units and closes the shape 4 below the stage. The first and last
// samples must still be at the ends when the corners are added.
Path landBelow(Span span, double (*crest)(double)) {
    std::vector<Point> outline;
    for (double x : span.every(4))
        outline.push_back({x, crest(x)});
    outline.push_back({outline.back().x, stage.height + 4});
    outline.push_back({outline.front().x, stage.height + 4});
    return polygon(outline);
}

Node mountains(Span span) {
    // y grows downwards, so the test picks slopes that fall to the right, and only these are lit.
    Path moonlitSlopes;
    for (double x : span.every(4))
        if (peaks(x + 4) > peaks(x)) {
            const double fall =
                (350 - peaks(x)) * (randomAt("gully", x).between(.4, .56) + .22 * sine(x * 9));
            moonlitSlopes +=
                polygon({{x, peaks(x)}, {x + 9, peaks(x + 9)}, {x - fall * .3, peaks(x) + fall}});
        }
    const Paint rock = linear({{0, "#8fa8cc"}, {.35, "#3c5484"}, {.7, "#30507c"}, {1, "#5c88a8"}});
    return Node{rect(span.band(110, 440), rock), fill(moonlitSlopes, moonlight).opacity(.2)}.clipped(
        landBelow(span, peaks));
}

Node sea(Span span) {
    Node water = rect(span.band(seaLevel, 450), linear({{0, "#5c90b0"}, {.3, "#27507c"}, {1, "#142c54"}}));
    for (double x : span.every(4)) {
        Random random = randomAt("ripple", x);
        // Squaring crowds the ripples towards the horizon: a draw of .5 lands 22.5 lower, not 45.
        // Nearer ripples are also longer and thicker.
        const double down = random.between(0, 1);
        const Point start{x, seaLevel + 2 + down * down * 90};
        water += line(segment(start, start + Point{5 + down * 26, 0}), moonlight, .5 + down)
                     .opacity(random.between(.1, .55));
    }
    // Limits the water to x from 3820 to 5060, so stretches away from the bay get none.
    return water.clipped(Rect{bayMiddle - bayReach, 0, 2 * bayReach, 450});
}

Node woodedHills(Span span) {
    constexpr Colour distantFirs = "#1b3358";
    Path trees;
    for (double x : span.every(6)) {
        Random random = randomAt("fir", x);
        // No trees where the bay has lowered the hills. Elsewhere the chance swings with x, which
        // gives groves and clearings.
        if (bay(x) < .2 && random.chance(.6 + .45 * sine(x * .8)))
            trees += fir(random, {x, woods(x) + 6}, random.between(20, 52));
    }
    const Node slope = rect(span.band(340, 450), linear({{.15, distantFirs}, {.6, "#47708f"}}));
    // Painted over the trees, whose feet are 6 units below the crest, so they seem to stand behind
    // the hill.
    return {fill(trees, distantFirs), slope.clipped(landBelow(span, woods))};
}

Node ground(Span span) {
    const Rect area = span.band(380, stage.height + 4);
    // Ends in the colour with which the next stretch begins, so `turf` needs one entry more than
    // there are stretches.
    Node land = rect(area, linear({{0, turf[span.stretch]}, {1, turf[span.stretch + 1]}}, rightwards));
    Path darkTufts, paleTufts;
    Node fireflies;
    for (double x : span.every(40)) {
        Random random = randomAt("turf", x);
        const Point knoll = random.within({x, 410, 40, 280});
        land += Node{glow(knoll, {110, 20}, "#7cc0c0", .16),
                     glow(knoll + Point{-10, 24}, {110, 18}, nightfall, .3)};
        if (random.chance(.5))
            fireflies += firefly().at(random.within({x, 420, 40, 240}));
        darkTufts += grass(random, {x, 400, 40, 320}, 26, 9);
        paleTufts += grass(random, {x, 400, 40, 300}, 12, 8);
    }
    land +=
        Node{fill(darkTufts, nightfall).opacity(.35), fill(paleTufts, "#8fd0d0").opacity(.22),
             rect(area, linear({{0, nightfall, 0}, {.5, nightfall, .3}, {1, nightfall, .85}})), fireflies};
    return land.clipped(landBelow(span, meadow));
}

Node foreground(Span span) {
    Node thicket;
    for (double x : span.every(80)) {
        Random random = randomAt("thicket", x);
        thicket += foliage(random, {x, 722}, {60, random.between(24, 50)}, "#050b18");
        thicket += fill(grass(random, {x, 722, 80, 4}, 4, 60), "#04060f");
    }
    return thicket;
}

} // namespace

double meadow(double x) {
    return 398 + 9 * sine(x * .31 + 150) + 4 * sine(x * .9) + 22 * bay(x);
}

// Starts from a multiple of the stride, not from the edge, so neighbours visit the same x. With a
// stage 1280 wide and a stride of 40, stretch 1 runs from 1160 to 2680 and stretch 2 starts at
// 2440.
std::vector<double> Span::every(double stride) const {
    return steps(std::floor((left() - 120) / stride) * stride, left() + stage.width + 120, stride);
}

// The fraction of x is dropped, so strides should be whole numbers. A separate feature name keeps
// a new draw in one layer from changing another.
Random randomAt(const std::string& feature, double x) {
    return Random(feature + std::to_string(int(x)));
}

// The order is the depth: streams cut the turf, the road covers the streams, and the thicket
// closes the front. The picture starts at y = 90, above the highest summit.
Picture mapStretch(int stretch) {
    const Span span{stretch};
    const Node land{sea(span),    mountains(span), woodedHills(span), ground(span),    streams(span),
                    places(span), road(span),      wayside(span),     foreground(span)};
    return {land, span.band(90, stage.height)};
}

} // namespace menu_art
