// Dusk in the court: the sun is down behind the left wall, and its last rays rake in low from the west over
// it. They warm the top of the back wall above the left wall's slanting shadow, the upper right wall and
// the water-carrier's head and jar, which throws its shadow on the right wall. Below, everything lies in cool
// lavender shade, with soft shadows cast eastwards by the bright western sky, and the workshop's lamp spills
// through the archway.
#include "art/kit/document.h"
#include "art/level2/court/figure.h"

namespace level2::art::court {
namespace {

/// How far the sun's rays drop for each centimetre they travel east.
constexpr double sunSlope = .25;

double sunLineOnBack(double x) {
    return wallHeight - (x + sideX) * sunSlope;
}

// The key is warm and strong; the sky's fill is cool but grey, so stone keeps its own colour in shade.
constexpr Colour sunWarm = "#f09850", shadeCool = "#5e6274", skyShadow = "#141620";

/// The sunlit upper parts of the back and right walls; the left wall's shadow edge is slightly soft.
Node sunOnWalls() {
    const double rightLine = sunLineOnBack(sideX);
    const Path back =
        polygon({camera({-sideX, wallHeight + 20, backWallZ}), camera({sideX, wallHeight + 20, backWallZ}),
                 camera({sideX, rightLine, backWallZ})});
    const Path right =
        polygon({camera({sideX, wallHeight + 20, 200}), camera({sideX, wallHeight + 20, backWallZ}),
                 camera({sideX, rightLine, backWallZ}), camera({sideX, rightLine, 200})});
    return Node{fill(back, sunWarm), fill(right, tone(sunWarm, -.12))}.filtered(blur(2.5)).screened();
}

/// The water-carrier's own outline, thrown on the right wall by the low sun: the sun sees it side-on, so
/// its shadow is its profile, the jar and the raised arm clear above the shoulder.
Node carrierShadow() {
    const Plane wall = camera.side(sideX);
    const double run = sideX - basinMiddle.x, foot = plinthHeight + 28 - run * sunSlope;
    // The rays also run a little away from us, which carries the shadow deeper along the wall.
    const Point onWall{basinMiddle.z + 170, -foot};
    const Filter flat = defineFilter(R"(<feColorMatrix in="SourceAlpha" values="0 0 0 0 .08  0 0 0 0 .09  )"
                                     R"(0 0 0 0 .13  0 0 0 1 0"/><feGaussianBlur stdDeviation="1.2"/>)");
    const Node profile =
        waterCarrierFigure(restingYaw + 90, {.lit = black, .body = black, .shade = black, .recess = black});
    return profile.filtered(flat)
        .scaled(.8)
        .at(wall.at(onWall))
        .clipped(polygon({camera({sideX, sunLineOnBack(sideX), 200}),
                          camera({sideX, sunLineOnBack(sideX), backWallZ}),
                          camera({sideX, wallHeight, backWallZ}), camera({sideX, wallHeight, 200})}))
        .opacity(.85);
}

/// A soft shadow on the paving, stretched east from a footprint by `reach` centimetres.
Node eastShadow(Position middle, double radius, double reach, double strength) {
    // From the footprint's east side, so the thing itself is not darkened by its own shadow.
    std::vector<Point> hull;
    for (double degrees = 90; degrees >= -90; degrees -= 15)
        hull.push_back(
            camera({middle.x + radius * cosine(degrees), middle.y, middle.z + radius * sine(degrees)}));
    for (double degrees = -90; degrees <= 90; degrees += 15)
        hull.push_back(camera({middle.x + reach + radius * .7 * cosine(degrees), middle.y,
                               middle.z + radius * .6 * sine(degrees)}));
    return fill(polygon(hull), skyShadow).opacity(strength).filtered(blur(4));
}

/// The sunlit right wall and the top of the back wall throw a little of the sun back down into the shade.
Node warmBounce() {
    return Node{
        glow(camera({sideX - 40, 0, 520}), {170, 70}, "#8a5a40", .7),  // paving by the right wall
        glow(camera({sideX - 10, 90, 560}), {70, 150}, "#7a5040", .6), // foot of the right wall
        glow(camera({200, terraceHeight, terraceZ}), {320, 40}, "#6a4a3a",
             .5),                                                      // terrace under the bright wall
        glow(camera({-60, 230, backWallZ}), {420, 70}, "#5a4036", .5), // back wall below the line
    }
        .screened();
}

Node shadowsOnPaving() {
    return {
        eastShadow({basinMiddle.x, 0, basinMiddle.z}, basinRadius + 6, 300, .9),
        eastShadow(projectorFoot, 22, 300, .92),
        eastShadow({-380, 0, 250}, 60, 160, .6), // the urn
        eastShadow({90, 0, 262}, 24, 60, .5),    // the toppled jar
        eastShadow(boxFoot, 28, 70, .75),        // the almanac box on its step
        eastShadow({210, 0, 300}, 15, 50, .6),   // the keeper's bucket
        // The foot of every wall, where the sky's light cannot reach.
        fill(polygon({camera({-sideX, 0, 230}), camera({-sideX, 0, terraceZ}),
                      camera({-sideX + 90, 0, terraceZ}), camera({-sideX + 90, 0, 230})}),
             skyShadow)
            .opacity(.45)
            .filtered(blur(14)),
        glow(camera({0, 0, terraceZ - stepCount * stepDepth - 10}), {520, 14}, skyShadow, .5),
    };
}

} // namespace

Node roomLight() {
    const Point archFoot = camera({sideX, 0, (archNear + archFar) / 2});
    return {
        rect(stage, "#2a2c36"), glow({640, 330}, {820, 420}, shadeCool, .95), // the sky's cool fill
        glow({300, 200}, {420, 260}, "#6c6670", .6),                          // the west sky's glow
        sunOnWalls(), carrierShadow(),
        glow(camera({0, 0, 420}), {560, 110}, "#8a7c7c",
             .8), // the open sky over the paving, warm from the west
        warmBounce(), shadowsOnPaving(),
        glow(archFoot + Point{-30, -90}, {140, 220}, "#a05a30", .8).screened(), // the workshop's lamp
        glow(archFoot + Point{-120, 10}, {200, 50}, "#804830", .6).screened(), vignette(stage, .8),
        // Just enough of the west sky on the near things to keep them out of the vignette.
        glow({110, 650}, {190, 110}, "#6a5448", .7).screened(), // the urn
        glow(camera({basinMiddle.x - 60, 20, basinMiddle.z - basinRadius}), {230, 50}, "#4a4448", .25)
            .screened(), // the basin's rim
    };
}

Node statueLight() {
    const double line = sunLineOnBack(basinMiddle.x) - 8;
    const Point edge = camera({basinMiddle.x, line, basinMiddle.z});
    return {rect(stage, "#34363e"), glow(edge + Point{0, 140}, {200, 220}, "#6c6e7a", .9),
            fill(Path(Rect{0, 0, 1280, edge.y}), "#d8a070").filtered(blur(6)).screened()};
}

/// Shafts of the last sun in the dusty air, slanting down from over the west wall at the rays' own slope.
Node sunShafts(Random& random) {
    const Point from = camera({-sideX, wallHeight, backWallZ}),
                to = camera({sideX, sunLineOnBack(sideX), backWallZ});
    const Point along = (to - from) * (1 / distance(from, to)), across{-along.y, along.x};
    Node shafts;
    for (int i = 0; i < 6; ++i) {
        const Point start = from + across * random.between(-160, 140) + along * random.between(-200, 0);
        const double width = random.between(18, 60), length = random.between(700, 1100);
        const Point end = start + along * length;
        shafts += fill(
            polygon({start, end, end + across * width, start + across * width}),
            linear({{0, "#ffc890", 0}, {.3, "#ffc890", random.between(.5, 1)}, {1, "#ffc890", 0}}, along));
    }
    return shafts.filtered(blur(7)).opacity(.5).screened();
}

Node air() {
    Random random("court air");
    return {sunShafts(random),
            glow(camera({200, 300, backWallZ}), {520, 90}, "#f0a070", .2), // haze in the last rays
            glow({640, 460}, {720, 120}, "#8a80c0", .1),                   // cool mist low over the paving
            motes(random, {420, 80, 800, 260}, {.count = 140, .colour = "#ffd0a0", .radius = 1.3})};
}

} // namespace level2::art::court
