// The laboratory's own ornament: a serpent curled into a ring, biting its tail.
#include "art/level4/laboratory/laboratory.h"

#include <algorithm>

namespace level4::art::laboratory {

Colour brewColour(int ingredients) {
    static constexpr Colour colours[] = {"#2a2018", "#6a4a2a", "#6a7a6a", "#b0802a", "#d09a20",
                                         "#c8b8a0", "#a8b0c0", "#7a5a3a", "#f0c040"};
    return colours[std::clamp(ingredients, 0, 8)];
}

Node ringSerpent(double radius, Colour colour, double thickness) {
    // The body thins from the head round to the tail, which the jaws close on at the top.
    Node body;
    constexpr int pieces = 36;
    for (int i = 0; i < pieces; ++i) {
        const double from = -70 + i * 330.0 / pieces, to = from + 330.0 / pieces + 1;
        const double width = thickness * (1 - .65 * i / pieces);
        body += line(segment(polar({radius}, from), polar({radius}, to)), tube(colour, {0, 1}), width)
                    .squareEnded();
    }
    Node spine;
    for (int i = 0; i < pieces; i += 2) {
        const double at = -70 + i * 330.0 / pieces;
        spine += dot(polar({radius}, at), thickness * .12 * (1 - .5 * i / pieces), tone(colour, -.5));
    }
    const Point head = polar({radius}, -75);
    const double h = thickness;
    const Node jaws{shape(Path(head + Point{-h * 1.1, -h * .6})
                              .lineTo(head + Point{h * .7, -h * .45})
                              .curveTo(head + Point{h * 1.2, 0}, head + Point{h * .7, h * .5})
                              .lineTo(head + Point{-h * 1.1, h * .6})
                              .close(),
                          face(tone(colour, .1)), .5),
                    dot(head + Point{h * .1, -h * .22}, h * .16, ink),
                    line(segment(head + Point{h * .6, 0}, head + Point{-h * .4, 0}), ink, h * .1)};
    return {line(Path(ring({}, {radius})), tone(colour, -.6), thickness * .2).opacity(.5), body, spine,
            jaws.rotated(0)};
}

Node serpentRelief(double radius, Colour colour, double thickness) {
    return ringSerpent(radius, colour, thickness)
        .filtered(relief({.softness = thickness * .12, .depth = thickness * .2, .shine = .7}));
}

Node serpentInlay(Position middle, double radius) {
    const Plane ground = camera.level(0);
    Node inlay;
    constexpr int pieces = 48;
    for (int i = 0; i < pieces; ++i) {
        const double a = -70 + i * 330.0 / pieces, b = a + 330.0 / pieces + .5;
        const double width = 26 * (1 - .6 * i / pieces);
        const auto at = [&](double degrees, double r) {
            return ground(Point{middle.x + r * cosine(degrees), middle.z + r * sine(degrees)});
        };
        inlay += fill(polygon({at(a, radius - width / 2), at(b, radius - width / 2),
                               at(b, radius + width / 2), at(a, radius + width / 2)}),
                      i % 2 ? Colour("#b88a40") : Colour("#a87a34"));
    }
    const auto at = [&](double degrees, double r) {
        return ground(Point{middle.x + r * cosine(degrees), middle.z + r * sine(degrees)});
    };
    inlay += line(polyline({at(-76, radius - 24), at(-66, radius - 30), at(-60, radius), at(-66, radius + 30),
                            at(-76, radius + 24)}),
                  "#b88a40", 3);
    Node rim;
    for (double r : {radius - 40, radius + 40}) {
        std::vector<Point> course;
        for (double d = 0; d <= 360; d += 8)
            course.push_back(at(d, r));
        rim += line(polyline(course), "#8a6a34", 1.4);
    }
    return Node{rim, inlay}.opacity(.85);
}

} // namespace level4::art::laboratory
