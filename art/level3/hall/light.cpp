// Noon in the hall. One hard shaft of white sun comes down through the broken roof onto the floor before the
// altar; everything else stands in a warm umber half-dark, lit by what that pool of sun throws back. So the
// light comes from low in the middle of the hall: the altar's front, the underside of the cornices, the door
// and the guardians' faces catch it, and their shadows climb the back wall, away from the pool.
#include "art/kit/document.h"
#include "art/level3/hall/hall.h"

#include <cmath>

namespace level3::art::hall {
namespace {

constexpr Colour ambient = "#221a16", bounce = "#b08058", deep = "#120a08";

/// The pool's outline on the floor: the shape of the hole in the roof, with ragged broken edges.
Path poolOutline(const Sight& s) {
    Random random("sun pool");
    std::vector<Point> edge;
    for (double a = 0; a < 360; a += 12) {
        const double r = 1 + random.spread(.09) - (a > 200 && a < 250 ? .25 : 0);
        edge.push_back(
            s({sunSpot.x + sunSpotSize.x * r * cosine(a), 0, sunSpot.z + sunSpotSize.y * r * sine(a)}));
    }
    return polygon(edge);
}

/// How big a centimetre is near a depth, for glows.
Radii cm(const Sight& s, Radii r, double z) {
    return {r.x * s.scale(z), r.y * s.scale(z)};
}

/// A figure's shadow thrown up the back wall, away from the pool below it.
Node climbingShadow(const Node& figure, Point foot, double lean) {
    const Filter flat = defineFilter(R"(<feColorMatrix in="SourceAlpha" values="0 0 0 0 .07  0 0 0 0 .04  )"
                                     R"(0 0 0 0 .03  0 0 0 .9 0"/><feGaussianBlur stdDeviation="5"/>)",
                                     .2);
    return figure.filtered(flat)
        .at(-foot.x, -foot.y)
        .scaled(1.18, 1.3)
        .rotated(lean)
        .at(foot + Point{lean * 1.4, -6});
}

} // namespace

Node hallLight(const Sight& s) {
    const Point pool = s(sunSpot);
    const double poolK = s.scale(sunSpot.z);
    const Point altarTop = s({0, altarHeight, altarFront});
    const Point warriorFoot = s({-plinthX, plinthTop, plinthZ}),
                huntressFoot = s({plinthX, plinthTop, plinthZ});
    return {
        rect({-400, -400, 2080, 1520}, ambient),
        // The broken tops of the walls and the sky-lit upper courses.
        glow(s({0, wallTop - 60, backZ}), cm(s, {460, 60}, backZ), "#6a5a54", .6).screened(),
        glow(s({-sideX, wallTop - 40, 420}), cm(s, {60, 260}, 420), "#8a7a70", .7).screened(),
        glow(s({sideX, wallTop - 40, 460}), cm(s, {60, 240}, 460), "#8a7a70", .7).screened(),
        // What the pool throws back: broad and warm, strongest low and near it.
        glow(pool + Point{0, -20 * poolK}, cm(s, {260, 160}, sunSpot.z), bounce, .7).screened(),
        glow(pool, cm(s, {200, 90}, sunSpot.z), "#d8a878", .7).screened(),
        glow(s({0, 40, altarFront}), cm(s, {160, 70}, altarFront), "#d09870", .85).screened(),
        // The door, the plinths and the guardians' faces catch it higher up.
        glow(s({0, 170, backZ}), cm(s, {120, 150}, backZ), "#b88050", .75).screened(),
        glow(s({-plinthX + 30, 220, plinthZ}), cm(s, {60, 130}, plinthZ), "#a8744c", .75).screened(),
        glow(s({plinthX - 30, 220, plinthZ}), cm(s, {60, 130}, plinthZ), "#a8744c", .75).screened(),
        // Their faces, turned down to the pool, take the brightest of it.
        glow(s({-plinthX + 6, plinthTop + 200, plinthZ}), cm(s, {22, 26}, plinthZ), "#d8a878", .5).screened(),
        glow(s({plinthX - 6, plinthTop + 200, plinthZ}), cm(s, {22, 26}, plinthZ), "#d8a878", .5).screened(),
        glow(s(bladeAt), cm(s, {80, 40}, bladeAt.z), "#b07a50", .75).screened(),
        glow(s(bushRoot) + Point{-40 * poolK, -60 * poolK}, cm(s, {110, 100}, bushRoot.z), "#8a6040", .7)
            .screened(),
        // Shadows: the altar's climbs the door's foot, the guardians' climb the wall behind them.
        glow({altarTop.x, altarTop.y - 24 * s.scale(backZ)}, cm(s, {110, 40}, backZ), deep, .55),
        climbingShadow(warrior(s), warriorFoot, -7).opacity(.55),
        climbingShadow(huntress(s), huntressFoot, 7).opacity(.55),
        // The hall's far corners and the feet of the walls, which the pool does not reach.
        glow(s({-sideX, 0, 560}), cm(s, {160, 140}, 560), deep, .7),
        glow(s({sideX, 0, 600}), cm(s, {160, 140}, 600), deep, .6),
        glow(s({0, 0, 250}), cm(s, {300, 60}, 250), deep, .5),
        glow(s({-sideX, 200, 350}), cm(s, {120, 300}, 350), deep, .6),
        glow(s({sideX, 200, 380}), cm(s, {120, 300}, 380), deep, .6),
        // The pool itself: hard-edged white sun.
        fill(poolOutline(s), "#fff8f0").filtered(blur(.5 * poolK, .1)),
        vignette({-200, -100, 1680, 920}, .75),
    };
}

Node air(const Sight& s, std::string_view name) {
    Random random(name);
    // Streaks of the one shaft, each its own width and strength, from the hole in the roof to the pool.
    Node streaks;
    const Position hole{sunSpot.x - 70, wallTop + 60, sunSpot.z + 40};
    for (int i = 0; i < 7; ++i) {
        const double u = random.between(-1, 1), v = random.between(-1, 1);
        const double w = random.between(6, 20);
        const Position topA{hole.x + u * sunSpotSize.x * .9, hole.y, hole.z + v * sunSpotSize.y};
        const Position footA{sunSpot.x + u * sunSpotSize.x * .9, 0, sunSpot.z + v * sunSpotSize.y};
        const Point a = s(topA), b = s(footA), c = s({footA.x + w, 0, footA.z}),
                    d = s({topA.x + w, topA.y, topA.z});
        streaks += fill(polygon({a, d, c, b}), linear({{0, sunWhite, random.between(.3, .6)},
                                                       {.7, sunWhite, random.between(.2, .45)},
                                                       {1, sunWhite, .05}}));
    }
    const Point pool = s(sunSpot);
    const double k = s.scale(sunSpot.z);
    const Point top = s(hole);
    const Rect shaft{std::min(top.x, pool.x) - sunSpotSize.x * k, top.y,
                     std::abs(pool.x - top.x) + 2 * sunSpotSize.x * k, pool.y - top.y};
    return {Node{streaks}.filtered(blur(1.6 * k, .1)).opacity(.34).screened(),
            glow(pool, {sunSpotSize.x * k * 1.2, sunSpotSize.y * k * 1.6}, "#fff0d8", .35).screened(),
            motes(random, shaft, {.count = 160, .colour = "#fff4dc", .radius = 1.1 * std::sqrt(k)}),
            motes(random, {shaft.x - 200, shaft.y + 100, shaft.width + 400, shaft.height},
                  {.count = 40, .colour = "#e0b890", .radius = .8})};
}

} // namespace level3::art::hall
