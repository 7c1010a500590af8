// The signs on books and tiles. They differ in silhouette, never only in colour.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {

// Supplies small one-colour signs, drawn round the origin and reaching about 11 units from it, so
// callers can swap one for another and choose size and place themselves. paintedTulip() is the
// exception in colour: it layers tinted copies and parts of the same tulip outline that
// tileEmblem() returns.
Node crescent(Colour colour) {
    return level_kit::emblem(level_kit::Emblem::Moon, colour).scaled(.48);
}

Path star(int points, double waist) {
    // The waist sets the inner radius as a share of the outer: .5 would put the notches at 5.5.
    return starburst(points, 11 * waist, 11);
}

Node sun(Colour colour) {
    Node disc = dot({0, 0}, 4.9, colour);
    for (double angle : steps(0, 359, 45)) {
        // Long rays start 1 unit outside the disc, so a gap keeps them distinct in silhouette. The
        // short ones fall halfway between, at 22.5 degrees.
        disc += fill("M-1.7 -5.9 L0 -11.6 L1.7 -5.9Z", colour).rotated(angle);
        disc += fill("M-.7 -6.2 L0 -9 L.7 -6.2Z", colour).rotated(angle + 22.5);
    }
    return disc;
}

Node tileEmblem(int picture, Colour colour) {
    const Path acorn = "M-7.6 -1.6 Q-8 -7.4 -1 -7.8 Q-1 -10 1 -11 L2.2 -9.8 Q1 -9 1.2 -7.8 Q8 -7.4 7.6 -1.6Z "
                       "M-6 -.4 H6 Q6.6 7.4 1.2 9.2 L0 11 L-1.2 9.2 Q-6.6 7.4 -6 -.4Z";
    const Path fish =
        "M-11 0 Q-7 -5.4 -2 -5.4 L2 -8.4 L2.4 -4 Q4.6 -3 6 -1.4 L11 -6 Q9 0 11 6 L6 1.4 Q4.6 3 2 4.2 "
        "L1.4 7.4 L-2 5.2 Q-7 5.4 -11 0Z M-7.6 -1 a1.1 1.1 0 1 0 2.2 0 a1.1 1.1 0 1 0 -2.2 0Z";
    const Path butterfly =
        "M-1.4 -1.6 Q-5 -10 -10.6 -8 Q-11.6 -1 -5 .8 Q-10 3 -7.6 8 Q-2.4 9.6 -1.4 2.6Z "
        "M1.4 -1.6 Q5 -10 10.6 -8 Q11.6 -1 5 .8 Q10 3 7.6 8 Q2.4 9.6 1.4 2.6Z "
        "M0 7 Q-1.5 0 -.7 -4.4 L-3 -9 L-2.4 -9.3 L0 -5.4 L2.4 -9.3 L3 -9 L.7 -4.4 Q1.5 0 0 7Z";
    const Path tulip =
        "M-5.6 -9.6 L-2.4 -6.4 L0 -11 L2.4 -6.4 L5.6 -9.6 Q7.4 0 .8 1 V7.6 Q3.6 2.6 9 2.4 Q7.4 9.6 0 11 "
        "Q-7.4 9.6 -9 2.4 Q-3.6 2.6 -.8 7.6 V1 Q-7.4 0 -5.6 -9.6Z";
    const Path bird =
        "M-11 -4.6 L-8 -6 Q-6 -9.6 -2.6 -7.6 Q-1 -6.4 -.4 -3.6 Q4 -2.4 6 -1 L11 -4.6 L10 1 Q7 6 1.6 6.4 "
        "V9 H4 V10 H-4.4 V9 H-2 V6.2 Q-8.6 4 -8.2 -3.6Z M-6.2 -5.4 a.9 .9 0 1 0 1.8 0 a.9 .9 0 1 0 -1.8 0Z";
    const Path emblems[] = {acorn, fish, butterfly, tulip, bird};
    // Pictures count from 1 in this order, and a number outside 1 to 5 would read past the array.
    // Piercing leaves the inner circles of fish and bird open as eyes.
    return fill(emblems[picture - 1], colour).pierced();
}

Node paintedTulip() {
    const Node bloom = tileEmblem(tulipTile, "#b02c4c");
    // The whole tulip is laid down in green, then its red copy covers it down to y .8, just above
    // where the petals end at 1. Stem and leaves stay green below. This works while tulipTile
    // names the tulip in the array above.
    return {tileEmblem(tulipTile, "#4a7444"), bloom.clipped(Rect{-8, -12, 16, 12.8}),
            fill("M0 .6 Q-4 -3 -2.4 -6.4 L0 -10.4 L2.4 -6.4 Q4 -3 0 .6Z", "#dc6478"),
            line("M-7.4 3.6 Q-4 6 -1 10 M7.4 3.6 Q4 6 1 10", "#a0c080", .35)};
}

} // namespace level1::art::things
