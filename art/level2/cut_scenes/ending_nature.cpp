/*
 * Builds scenery as kit nodes from simple strokes, fills and glows, each function standing alone
 * and handing its finished node back to the caller. Each call makes its own generator, so no state
 * passes between calls. Within a call the draws come from one sequence, so adding or reordering a
 * draw shifts the values of everything drawn after it.
 */
#include "art/level2/cut_scenes/ending_nature.h"

#include <cmath>
#include <numbers>

namespace level2::art::cut_scenes {
using namespace kit;

Node nearReeds(const std::string& seed, Point foot, double tall, int count, Colour rim, double rimSide) {
    Random random(seed);
    Node stems, rims, heads;
    for (int i = 0; i < count; ++i) {
        const double height = tall * random.between(.45, 1), lean = random.spread(.45) * height;
        const Point base = foot + Point{random.spread(tall * .3), random.between(0, tall * .08)};
        // Y grows downwards, so a negative offset climbs. The bend takes only a fifth of the lean
        // at 55% of the height, which keeps the stem steep low down and tips it over near the top.
        const Point bend = base + Point{lean * .2, -height * .55}, tip = base + Point{lean, -height};
        const double width = random.between(.012, .03) * tall;
        stems += line(Path(base).curveTo(bend, tip), "#140e0c", width);
        // Offset by .45 of the width and .3 wide, the rim covers .3 to .6 from the stem's centre,
        // straddling its edge at .5.
        const Point side{rimSide * width * .45, 0};
        rims +=
            line(Path(base + side + Point{0, -height * .3}).curveTo(bend + side, tip + side), rim, width * .3)
                .opacity(random.between(.15, .4));
        if (random.chance(.4)) // a seed head, thickening the stem's last stretch
            heads += line(Path(between(bend, tip, .75)).curveTo(between(bend, tip, .9), tip), "#1e1410",
                          width * 2.4);
    }
    return {stems, heads, rims};
}

Node birds(const std::string& seed, Rect area, int count, double beat, Colour colour) {
    Random random(seed);
    Node flock;
    for (int i = 0; i < count; ++i) {
        const Point at{area.x + random.between(0, area.width), area.y + random.between(0, area.height)};
        // Beats 0 and 1 give the same pose, so the flap loops. Each bird runs .37 of a beat ahead
        // of the one before; at beat .25 the first, with span 8, has its wingtips raised 4.4.
        const double span = random.between(4, 8),
                     lift = span * .55 * std::sin((beat + i * .37) * 2 * std::numbers::pi);
        flock +=
            line(Path(at + Point{-span, -lift}).curveTo(at + Point{-span * .4, -span * .2}, at), colour, 1.3);
        flock +=
            line(Path(at).curveTo(at + Point{span * .4, -span * .2}, at + Point{span, -lift}), colour, 1.3);
    }
    return flock;
}

Node hazeBand(const std::string& seed, Rect band, Colour colour, double strength) {
    Random random(seed);
    // The colour fades to nothing at both ends of the gradient, so the band shows no hard border.
    Node haze{rect(band, linear({{0, colour, 0}, {.5, colour, .45 * strength}, {1, colour, 0}}))};
    for (int i = 0; i < 14; ++i) {
        const Point at{band.x + random.between(0, band.width), band.y + random.between(.2, .8) * band.height};
        haze += glow(at, {random.between(90, 240), band.height * random.between(.15, .35)}, colour,
                     strength * random.between(.3, .7));
    }
    return haze;
}

Node shafts(Point source, double reach, double fromDegrees, double toDegrees, int count, Colour colour,
            double strength) {
    // The seed is fixed, so calls differ only through their arguments.
    Random random("light shafts");
    Node rays;
    for (int i = 0; i < count; ++i) {
        // Each shaft stays inside its own slice of the fan: with three over 0 to 90 degrees, the
        // first falls between 6 and 24. The spread applies to either side, making a shaft 2.4 to 6
        // degrees wide.
        const double angle = fromDegrees + (toDegrees - fromDegrees) * (i + random.between(.2, .8)) / count,
                     spread = random.between(1.2, 3);
        rays +=
            fill(polygon({source, source + polar({reach}, angle - spread),
                          source + polar({reach}, angle + spread)}),
                 linear({{0, colour, strength * random.between(.5, 1)}, {1, colour, 0}}, polar({1}, angle)));
    }
    return Node{rays}.filtered(blur(6)).screened();
}

} // namespace level2::art::cut_scenes
