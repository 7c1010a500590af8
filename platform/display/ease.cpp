// The curve of each ease.
#include "platform/display/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Maps the share of time that has passed to the share of the way covered, with one formula for
// each ease. eased() settles both ends first, so the formulas only see shares strictly between 0
// and 1.
double square(double value) {
    return value * value;
}

/// Four arcs of a ball that drops on to 1.
double bounced(double share) {
    // Time runs to 2.75, and the arcs touch 1 at 1, 2 and 2.5. A share of .5 gives 1.375, in the
    // second arc: .125 squared + .75 = .765625.
    const double time = share * 2.75;
    if (time < 1)
        return square(time);
    if (time < 2)
        return square(time - 1.5) + .75;
    return time < 2.5 ? square(time - 2.25) + .9375 : square(time - 2.625) + .984375;
}

} // namespace

double eased(Ease ease, double share) {
    // ExpoOut would stop at about .999 without this, and Hold would never leave 0.
    if (share <= 0 || share >= 1)
        return share <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        return share;
    case Ease::Hold:
        return 0;
    case Ease::QuadIn:
        return square(share);
    case Ease::QuadOut:
        return 1 - square(1 - share);
    case Ease::QuadInOut:
        return share < .5 ? 2 * square(share) : 1 - 2 * square(1 - share);
    case Ease::BackOut:
        // Overshoots before it settles: a share of .5 gives 1 + .25 * .35 = 1.0875.
        return 1 + square(share - 1) * (2.7 * (share - 1) + 1.7);
    case Ease::BounceOut:
        return bounced(share);
    case Ease::ElasticOut:
        return 1 - std::exp2(-10 * share) * std::cos(share * 2 * std::numbers::pi / .3);
    case Ease::ExpoOut:
        return 1 - std::exp2(-10 * share);
    }
    return share;
}

} // namespace platform
