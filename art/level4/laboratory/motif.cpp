// The laboratory's own ornament: a serpent curled into a ring, biting its tail.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

#include <algorithm>

namespace level4::art::laboratory {

Colour brewColour(int ingredients) {
    static constexpr Colour colours[] = {"#2a2018", "#6a4a2a", "#6a7a6a", "#b0802a", "#d09a20",
                                         "#c8b8a0", "#a8b0c0", "#7a5a3a", "#f0c040"};
    return colours[std::clamp(ingredients, 0, 8)];
}

namespace {

// The head lies near the top, the body runs clockwise from it and thins to the tail in its jaws.
constexpr double headAt = -58, tailAt = -88, sweep = 360 - (headAt - tailAt);

} // namespace

Node ringSerpent(double radius, Colour colour, double thickness) {
    Node body, belly;
    constexpr int pieces = 40;
    for (int i = 0; i < pieces; ++i) {
        const double from = headAt + i * sweep / pieces, to = from + sweep / pieces + 1.5;
        const double width = thickness * (1 - .7 * i / pieces);
        body += line(segment(polar({radius}, from), polar({radius}, to)), tone(colour, -.55), width + 1.2)
                    .squareEnded();
        body += line(segment(polar({radius}, from), polar({radius}, to)), tube(colour, {0, 1}), width)
                    .squareEnded();
        // A ridge of the spine, catching the light on the outside of the curl.
        belly += line(segment(polar({radius + width * .22}, from), polar({radius + width * .22}, to)),
                      tone(colour, .45), width * .14);
    }
    // The head, pointing back along the ring at the tail, its jaw closed over the tip.
    const double h = thickness;
    const Node head{shape(Path(Point{-h * .4, -h * .75})
                              .curveTo({h * .9, -h * .85}, {h * 1.9, -h * .2})
                              .lineTo({h * 1.95, h * .15})
                              .curveTo({h * 1.0, h * .8}, {-h * .4, h * .75})
                              .close(),
                          tube(tone(colour, .08), {0, 1}), .6),
                    dot({h * .9, -h * .32}, h * .17, ink), dot({h * .86, -h * .36}, h * .05, white),
                    line(Path(Point{h * 1.95, h * .05}).lineTo({h * .8, h * .22}), ink, h * .09)};
    const double toward = headAt - 90; // along the ring, towards the tail
    return {body, belly, head.rotated(toward).at(polar({radius}, headAt - 4))};
}

Node serpentRelief(double radius, Colour colour, double thickness) {
    return ringSerpent(radius, colour, thickness)
        .filtered(relief({.softness = thickness * .1, .depth = thickness * .18, .shine = .7}));
}

Node serpentInlay(Position middle, double radius) {
    // Brass let into the flags, drawn flat and laid on the floor; the head lies nearest the eye.
    const Plane ground = camera.level(0);
    const Node flat{ringSerpent(radius, "#b08a44", 22), ovalLine({}, {radius - 34}, "#8a6a34", 2),
                    ovalLine({}, {radius + 34}, "#8a6a34", 2)};
    const double reach = radius + 50;
    return projected(flat.at(middle.x, middle.z), {middle.x - reach, middle.z - reach, 2 * reach, 2 * reach},
                     ground, 14)
        .opacity(.9);
}

} // namespace level4::art::laboratory
