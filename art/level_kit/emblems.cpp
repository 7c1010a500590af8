// The outlines of the emblems.
#include "art/level_kit/emblems.h"

namespace level_kit {
namespace {

using namespace kit;

// Both circles join the rays as further outlines of the same path, so the sun takes one paint in
// emblem() like the other signs. Their radii, 12 and 9, stay inside the rays' inner radius of 15,
// clear of the notches between the points.
Path sun() {
    Path rays = starburst(12, 15, 24);
    rays += ring({}, {12});
    rays += ring({}, {9});
    return rays;
}

/// Inner outlines are holes.
Path outline(Emblem sign) {
    switch (sign) {
    case Emblem::Moon:
        // The 21-unit arc goes the long way round from (8, -20) to (19, 10), and the 17-unit arc
        // returns by the short way, which bites out the crescent.
        return "M8 -20 A21 21 0 1 0 19 10 A17 17 0 0 1 8 -20Z";
    case Emblem::Star:
        return starburst(5, 9.5, 23, {0, 2});
    case Emblem::Eye:
        // Each circle is two half arcs, since an SVG arc that ends where it began draws nothing.
        // The lids' controls at 27 make them peak at half that, 13.5, which leaves room for the
        // circle of radius 10.
        return "M-24 0 Q0 -27 24 0 Q0 27 -24 0Z M-10 0 a10 10 0 1 0 20 0 a10 10 0 1 0 -20 0Z "
               "M-5 0 a5 5 0 1 0 10 0 a5 5 0 1 0 -10 0Z";
    case Emblem::Crown:
        return "M-18 9 L-22 -14 L-9 -3 L0 -20 L9 -3 L22 -14 L18 9Z M-18 12 H18 V18 H-18Z";
    case Emblem::Key:
        return "M-3 -1.5 A11 11 0 1 1 3 -1.5 V8 H13 V13 H8 V17 H13 V23 H-3Z "
               "M-5 -12 a5 5 0 1 0 10 0 a5 5 0 1 0 -10 0Z";
    case Emblem::Heart:
        return "M0 20 C-8 11 -21 4 -21 -8 C-21 -21 -4 -22 0 -10 C4 -22 21 -21 21 -8 C21 4 8 11 0 20Z";
    case Emblem::Bell:
        return "M-21 14 V11 C-8 3 -18 -15 -3 -18 A3.6 3.6 0 1 1 3 -18 C18 -15 8 3 21 11 V14Z "
               "M-6 16.5 H6 A6 6 0 0 1 -6 16.5Z";
    case Emblem::Anchor:
        return "M-2.6 -12 A6.2 6.2 0 1 1 2.6 -12 V-9.5 H11 V-5 H2.6 V15 Q11 14 14 8 L10 6 L21 0 L22 12 L18.5 "
               "10 "
               "Q13 19 0 23 Q-13 19 -18.5 10 L-22 12 L-21 0 L-10 6 L-14 8 Q-11 14 -2.6 15 V-5 H-11 V-9.5 "
               "H-2.6Z "
               "M-2.6 -17.6 a2.6 2.6 0 1 0 5.2 0 a2.6 2.6 0 1 0 -5.2 0Z";
    case Emblem::Sun:
        return sun();
    case Emblem::Drop:
        return "M0 -23 C4 -12 15 -3 15 7 A15 15 0 0 1 -15 7 C-15 -3 -4 -12 0 -23Z";
    case Emblem::Clover:
        return "M-6 -4 A10 10 0 1 1 6 -4 A10 10 0 1 1 2 8 Q2 17 8 22 H-8 Q-2 17 -2 8 A10 10 0 1 1 -6 -4Z";
    case Emblem::Diamond:
        return "M0 -23 Q7 -9 18 0 Q7 9 0 23 Q-7 9 -18 0 Q-7 -9 0 -23Z";
    case Emblem::Moth:
        return "M0 -8 C8 -20 20 -21 23 -17 C24 -8 18 -1 11 1 C21 6 19 19 11 19 C6 18 3 13 2 8 L0 16 L-2 8 "
               "C-3 13 -6 18 -11 19 C-19 19 -21 6 -11 1 C-18 -1 -24 -8 -23 -17 C-20 -21 -8 -20 0 -8Z "
               "M10 -10 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0Z M-16 -10 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0Z";
    case Emblem::Fish:
        return "M-24 0 C-14 -17 4 -15 13 -3 L24 -13 Q20 0 24 13 L13 3 C4 15 -14 17 -24 0Z "
               "M-16 -2 a2.4 2.4 0 1 0 4.8 0 a2.4 2.4 0 1 0 -4.8 0Z";
    }
    // Reached only by a value that is no enumerator, and then the path is empty. Without a default
    // case, a compiler can warn when a new emblem has no outline.
    return {};
}

} // namespace

Node emblem(Emblem sign, const Paint& paint) {
    return fill(outline(sign), paint).pierced();
}

Node engraved(Emblem sign) {
    // The order matters: the dark copy covers the bright one except for a sliver at the lower
    // right, where the offset lets it show.
    return {emblem(sign, "#fff0bc").at(.8, 1.6), emblem(sign, "#2a160c")};
}

} // namespace level_kit
