// The court's own ornament: a twisted rope moulding with small water creatures carved among it.
#include "art/level2/court/court.h"

namespace level2::art::court {

// Draws the court's ornament in two separate parts. For a creature, the enum picks a closed
// outline around the origin, which is then filled, sized and given a raised look. The rope needs
// no outline: it is strokes laid along a list of points, with short slanting strands repeated over
// a round core.
Path creatureOutline(Creature creature) {
    switch (creature) {
    case Creature::Heron: // standing in the shallows, neck drawn back
        return "M-4 4 C-14 2 -18 -6 -12 -10 C-8 -13 -2 -12 2 -9 C4 -14 0 -18 2 -22 C4 -26 10 -26 12 -23 "
               "L22 -21 L12 -19 C8 -18 7 -14 8 -10 C10 -4 6 2 0 4 L1 18 L-1 18 L-2 5 L-5 18 L-7 18 Z";
    case Creature::Frog: // crouched, seen from above
        return "M0 -12 C6 -12 8 -8 8 -4 L16 -10 L18 -7 L10 0 C12 4 12 8 10 10 L18 16 L15 18 L6 12 "
               "C3 14 -3 14 -6 12 L-15 18 L-18 16 L-10 10 C-12 8 -12 4 -10 0 L-18 -7 L-16 -10 L-8 -4 "
               "C-8 -8 -6 -12 0 -12 Z";
    case Creature::Carp: // leaping, tail flicked up
        return "M-20 2 C-14 -8 0 -10 10 -5 L18 -12 C19 -6 18 -2 20 2 C17 3 15 6 14 10 L9 4 "
               "C0 8 -12 8 -20 2 Z M-4 -8 L2 -14 L6 -7 Z";
    case Creature::Otter: // swimming on its back with a shell
        return "M-22 0 C-20 -6 -14 -8 -10 -6 C-2 -10 8 -9 14 -4 C18 -2 22 2 24 6 C18 4 14 4 10 6 "
               "C2 9 -8 8 -14 5 C-18 6 -22 4 -22 0 Z M-2 -9 C0 -13 4 -13 6 -9 Z";
    case Creature::Dragonfly: // wings spread
        return "M-1 -16 C-1 -18 1 -18 1 -16 L1 18 L-1 18 Z M1 -10 C8 -16 20 -15 21 -11 C20 -8 8 -7 1 -8 Z "
               "M-1 -10 C-8 -16 -20 -15 -21 -11 C-20 -8 -8 -7 -1 -8 Z M1 -5 C8 -7 18 -4 18 -1 "
               "C16 2 7 0 1 -3 Z M-1 -5 C-8 -7 -18 -4 -18 -1 C-16 2 -7 0 -1 -3 Z";
    }
    // Reached only by a value outside the five cases, which then gets an empty path.
    return {};
}

Node creatureRelief(Creature creature, Colour colour, double scale) {
    // The relief is applied after scaling, so its softness and depth must grow with the scale: at
    // 2 they are 1.6 and 3.2.
    return fill(creatureOutline(creature), colour)
        .scaled(scale)
        .filtered(relief({.softness = .8 * scale, .depth = 1.6 * scale, .shine = .6}));
}

Node rope(const std::vector<Point>& course, double thickness, Colour colour) {
    Node strands;
    const double pitch = thickness * .9;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point from = course[i - 1], to = course[i];
        const double length = distance(from, to);
        // Repeated points would otherwise divide by zero just below.
        if (length < .1)
            continue;
        const Point along = (to - from) * (1 / length), across{-along.y, along.x};
        // Spacing starts afresh at each course point. A 20-long stretch at thickness 10 has a
        // pitch of 9, so strands sit at 0, 9 and 18, and the last reaches about 3 past the end.
        for (double s = 0; s < length; s += pitch) {
            const Point middle = from + along * s;
            // Each strand leans across the rope, lit on its upper edge.
            const Point a = middle + across * (thickness * .45) + along * (-pitch * .55);
            const Point b = middle - across * (thickness * .45) + along * (pitch * .55);
            strands += line(Path(a).curveTo(middle + across * (thickness * .1) + along * pitch * .25, b),
                            tone(colour, -.45), thickness * .2);
            strands += line(segment(a + along * (pitch * .25), middle + along * (pitch * .2)),
                            tone(colour, .35), thickness * .12);
        }
    }
    // The dark line is 15% wider than the core, leaving a thin rim on both sides; the strands go
    // last, over both.
    return {line(polyline(course), tone(colour, -.55), thickness * 1.15),
            line(polyline(course), tube(colour, {0, 1}), thickness), strands};
}

} // namespace level2::art::court
