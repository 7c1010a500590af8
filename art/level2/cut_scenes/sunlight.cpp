// The low western sun of the dry valley.
#include "art/level2/cut_scenes/sunlight.h"

#include <cmath>

namespace level2::art::cut_scenes {

using namespace kit;

namespace {

// Builds sunlit scenery from geometry and chance: shafts and haze, foreground ground with grass, a
// forking tree, and a vignette. Directions are in degrees and pass through heading; y grows
// downwards on the stage, so -90 points up. The randomised pieces draw from the caller's generator
// by reference, so adding or moving a draw changes what is drawn after it.
Point heading(double degrees, double length) {
    const double radians = degrees * 3.14159265 / 180;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

/// One shaft, drawn as lengths that thin out with distance so that its light falls off.
Node shaft(Point sun, double angle, double width, double reach, Colour colour) {
    Node lengths;
    constexpr int pieces = 5;
    for (int i = 0; i < pieces; ++i) {
        // Width is an angle, so the shaft widens as it travels. The first piece has near = 0,
        // which brings a and b together at the sun and makes it a triangle.
        const double near = reach * i / pieces, far = reach * (i + 1) / pieces, half = width / 2;
        const Point a = sun + heading(angle - half, near), b = sun + heading(angle + half, near);
        const Point c = sun + heading(angle + half, far), d = sun + heading(angle - half, far);
        // The cast keeps i / pieces from becoming integer zero. The five opacities run about .42,
        // .29, .19, .10 and .03.
        lengths += fill(polygon({a, b, c, d}), colour).opacity(.42 * std::pow(1 - double(i) / pieces, 1.6));
    }
    return lengths;
}

/// Dry grass blades along the crest, bent a little by the wind, each tip lit.
Node grassAlong(Random& random, const std::vector<Point>& crest, Colour dark) {
    Node blades, tips;
    // Starting at 1 means a crest of fewer than two points grows nothing. Steps are shares of a
    // segment, so a long segment carries no more blades than a short one, roughly 17 to 50.
    for (std::size_t i = 1; i < crest.size(); ++i)
        for (double share = 0; share < 1; share += random.between(.02, .06)) {
            const Point root = between(crest[i - 1], crest[i], share);
            const double height = random.between(10, 34), lean = random.spread(8) + 4;
            const Path blade =
                Path(root).curveTo(root + Point{lean * .3, -height * .6}, root + Point{lean, -height});
            blades += line(blade, dark, random.between(1.2, 2.4));
            // The same blade is redrawn thinner and shifted left, towards the light.
            tips += line(blade, "#ffd890", .8).at(-.8, 0).opacity(random.between(.3, .8));
        }
    return {blades, tips};
}

/// A limb and the limbs that fork from it, thinning as they go, each bent a little.
void limb(Random& random, Node& bark, Node& rim, Point from, double angle, double length, double width,
          int depth) {
    const Point to = from + heading(angle, length);
    const Point bend = between(from, to) + Point{random.spread(length * .12), random.spread(length * .12)};
    const Path course = Path(from).curveTo(bend, to);
    bark += line(course, "#2a1c1c", width);
    // Thin limbs get no rim. A tree of height 100 has widths of 7, 4.3, 2.7, 1.7 and 1, so the rim
    // stops after the third level.
    if (width > 2.5)
        rim += line(course, "#ffcf80", width * .12).at(-width * .32, 0);
    if (depth == 0)
        return;
    // Gives two or three forks. The chance is drawn again at each test of the loop, so storing the
    // count first would alter the later draws.
    for (int fork = 0; fork < 2 + int(random.chance(.4)); ++fork)
        limb(random, bark, rim, between(from, to, random.between(.6, 1)), angle + random.spread(38),
             length * random.between(.55, .75), width * .62, depth - 1);
}

} // namespace

Node vignette(Colour colour, double strength) {
    return rect(stage,
                radial({{0, colour, 0}, {.4, colour, 0}, {.7, colour, strength * .55}, {1, colour, strength}},
                       {.centre = {.5, .45}, .radius = .72}));
}

Node nearTree(Random& random, double height) {
    // Bark and rim gather separately so that the light lies over all the bark, whichever limb was
    // drawn first.
    Node bark, rim;
    limb(random, bark, rim, {0, 0}, -90 + random.spread(6), height * .45, height * .07, 4);
    return {contactShadow({height * .12, height * .03}), bark, rim.opacity(.6)};
}

Node sunShafts(Random& random, Shafts settings) {
    Node shafts;
    for (int i = 0; i < settings.count; ++i) {
        const double angle = settings.aim + random.spread(settings.fan / 2), width = random.between(.6, 2.6);
        shafts += shaft(settings.sun, angle, width, settings.reach * random.between(.6, 1), settings.colour);
    }
    // Blurring the whole group once softens the seams between pieces along with the edges.
    return shafts.filtered(blur(6)).screened();
}

Node hazeBand(double y, double thickness, Colour colour, double strength) {
    return Node{glow({640, y}, {900, thickness}, colour, strength),
                glow({300, y - thickness * .2}, {500, thickness * .6}, colour, strength * .6)}
        .filtered(blur(4));
}

Node nearGround(Random& random, const std::vector<Point>& crest, double bottom, Colour dark) {
    // The crest must hold at least one point, as its front and back are read below. The two added
    // corners go right then left, so the outline closes without crossing itself.
    std::vector<Point> outline = crest;
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    Node pebbles;
    for (int i = 0; i < 40; ++i) {
        // The box starts at the height of the first crest point and may reach above the ground
        // where the crest dips; the clip to the ground below trims those pebbles.
        const Point at = random.within(
            {crest.front().x, crest.front().y, crest.back().x - crest.front().x, bottom - crest.front().y});
        pebbles += oval(at, {random.between(2, 7), random.between(1, 3)}, "#ffd8a0").opacity(.18);
    }
    const Path ground = polygon(outline);
    return {fill(ground, linear({{0, tone(dark, .25)}, {.3, dark}, {1, tone(dark, -.3)}})),
            Node{pebbles}.clipped(ground), line(polyline(crest), "#ffc878", 2.5).opacity(.7),
            grassAlong(random, crest, dark)};
}

} // namespace level2::art::cut_scenes
