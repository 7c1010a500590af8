// Figured wood, gilt and painted roses.
#include "art/level1/bedroom/finishes.h"

namespace level1::art::bedroom {

// An upright run swaps the plane's axes and the area's sides together, so the same spot is
// covered, then calls itself once more with run left at its default, Across.
Node figuring(Random& random, const Plane& surface, Rect area, Run run) {
    if (run == Run::Upright)
        return figuring(random, {surface.yAxis, surface.xAxis, surface.origin},
                        {area.y, area.x, area.height, area.width});
    constexpr double spacing = 5;
    // Counts lines by the area's height as seen on the stage, so distant wood gets fewer: 48 high
    // there gives int(9.6) = 9 lines, under 5 gives none.
    const int lines = int(distance(surface(area.point(.5, 0)), surface(area.point(.5, 1))) / spacing);
    return figure(random, area, lines, surface).clipped(surface(area));
}

Node board(Random& random, const Plane& surface, Rect area, Colour colour, Run run) {
    const Rect inner = area.inset(.3);
    const Path litEdges = polyline({inner.point(0, 1), inner.point(0, 0), inner.point(1, 0)});
    return {shape(surface(area), face(colour), 1), figuring(random, surface, area, run),
            line(surface(litEdges), tone(colour, .6), 1).opacity(.5)};
}

Filter pores(Run run) {
    return grain({.frequency = run == Run::Across ? Radii{.012, .45} : Radii{.45, .012},
                  .strength = .28,
                  .octaves = 2});
}

Filter weave() {
    return grain({.frequency = {.7}, .strength = .1, .octaves = 1});
}

Node raised(const Node& silhouette, double shine) {
    // The relief comes first; cast earlier, the shadow would be raised along with the silhouette.
    return silhouette.filtered(relief({.softness = .28, .depth = 2.4, .shine = shine}))
        .filtered(castShadow({.offset = {.25, .4}, .softness = .25}));
}

Node knob(double radius) {
    return {glow({radius * .3, radius * .6}, {radius * 1.9}, black, .8),
            dot({}, radius * 1.25, tone(gold, -.45)), dot({}, radius, ball(gold))};
}

Node overhang(const Plane& surface, Rect area, double strength) {
    return fill(surface(area), linear({{0, plum, strength}, {.4, plum, strength * .35}, {1, plum, 0}}));
}

Node rose(Colour colour) {
    const Paint shaded = linear({{0, tone(colour, .4)}, {.45, colour}, {1, tone(colour, -.5)}});
    const Node petal = fill("M0 0 C-4.6 -1.6 -3.8 -5.4 -.8 -5 Q0 -5.4 .8 -5 C3.8 -5.4 4.6 -1.6 0 0Z", shaded)
                           .stroked(tone(colour, -.5), .12);
    Node bloom;
    double turn = 0;
    // The turn carries on between sizes: the outer petals stand at 0, 83, 166 and 249 degrees and
    // the next four start at 332, so they lie across the gaps.
    for (double size : {1., .74, .5, .28})
        for (int index = 0; index < 4; ++index, turn += 83)
            bloom += petal.scaled(size).rotated(turn);
    // The extra petal goes beneath, filling the wide gap between 249 and 360 degrees.
    return {petal.rotated(-45), bloom};
}

Node posy(Colour bloom, Colour leaves) {
    const Node blade{fill("M4 0 Q8 -4.4 15 0 Q8 4 4 0Z", face(leaves)),
                     line("M4 0 H13", tone(leaves, .4), .25)};
    Node bunch;
    // Leaves shorten by up to a quarter near the vertical: 15 long becomes about 11.3 at 88
    // degrees, which keeps the posy wider than tall.
    for (double angle : {-8, 32, 88, 150, 192, 236, 300})
        bunch += blade.scaled(1 - .25 * sine(angle) * sine(angle)).rotated(angle);
    const Node flower = stamp(rose(bloom));
    return {bunch, stamp(rose(tone(bloom, .3))).scaled(.62).at(-6.4, 2),
            flower.scaled(.66).rotated(70).at(6.2, 2.4), flower.at(0, -1)};
}

} // namespace level1::art::bedroom
