// The garden's own ornament: a fan of straight rays cut round a round centre.
#include "art/level3/gate/gate.h"

#include <algorithm>

namespace level3::art::gate {

namespace {

/// A ray as a wedge from the centre's rim outwards, a little broader at its tip than at its foot.
Path ray(double inner, double outer, double degrees, double footHalf, double tipHalf) {
    return polygon({polar({inner}, degrees - footHalf), polar({outer}, degrees - tipHalf),
                    polar({outer}, degrees + tipHalf), polar({inner}, degrees + footHalf)});
}

} // namespace

Node sunburst(double inner, double outer, int rays, Colour colour, double fromDegrees, double toDegrees) {
    const bool whole = toDegrees - fromDegrees >= 359;
    const double spanned = toDegrees - fromDegrees, pitch = spanned / (whole ? rays : rays - 1);
    const double half = std::min(pitch, spanned / rays) * .5;
    Path raised, long_;
    for (int i = 0; i < rays; ++i) {
        const double degrees = fromDegrees + pitch * (i + (whole ? .5 : 0));
        // Long and short rays by turns, as the masons cut them.
        const double reach = i % 2 ? inner + (outer - inner) * .72 : outer;
        raised += ray(inner * 1.18, reach, degrees, half * .5, half * .62);
    }
    // The rays stand proud of the face: lit on their upper sides, shadowed below; the centre's rim is a
    // bevelled ring cut back into the stone.
    return Node{
        fill(raised, tone(colour, -.5)).at(inner * .05, inner * .09).opacity(.6).filtered(blur(inner * .04)),
        fill(raised, linear({{0, tone(colour, .14)}, {1, tone(colour, -.12)}}))
            .filtered(relief({.softness = inner * .05, .depth = inner * .08, .shine = .45})),
        ovalLine({}, {inner * 1.06}, tone(colour, .3), inner * .08),
        ovalLine({}, {inner * 1.0}, tone(colour, -.55), inner * .06)};
}

Node sunburstCut(double inner, double outer, int rays, Colour colour) {
    Path grooves;
    const double half = 180.0 / rays;
    for (int i = 0; i < rays; ++i)
        grooves +=
            ray(inner, i % 2 ? inner + (outer - inner) * .7 : outer, 360.0 * i / rays, half * .35, half * .5);
    return Node{fill(grooves, tone(colour, -.5)), line(grooves, tone(colour, .35), inner * .04).at(.3, .5)};
}

} // namespace level3::art::gate
