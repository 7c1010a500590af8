// The six weather signs of the keeper's log and of the strongbox's dials, drawn round the origin, about ten
// across.
#include "art/level2/office/office.h"

namespace level2::art::office {
namespace {

Node sun(Colour colour) {
    Node rays;
    // The last ray is at 315 because one at 360 would fall on the ray at 0.
    for (double angle : steps(0, 315, 45))
        rays += line(segment(polar({3.4}, angle), polar({5}, angle)), colour, .9);
    return {dot({}, 2.4, colour), rays};
}

// Only the top is curved: close() draws the flat base from x 4.4 back to -4.6, at 1.4 below the
// given point. cloud() and rain() share this shape and differ in where they put it.
Path cloudOutline(Point at) {
    return Path(at + Point{-4.6, 1.4})
        .curveTo(at + Point{-5.4, -1.6}, at + Point{-2.4, -2.2})
        .curveTo(at + Point{-1.4, -4.6}, at + Point{2, -3.8})
        .curveTo(at + Point{4.8, -3.8}, at + Point{4.6, -.6})
        .curveTo(at + Point{5.8, .4}, at + Point{4.4, 1.4})
        .close();
}

Node cloud(Colour colour) {
    return fill(cloudOutline({0, .8}), colour);
}

Node rain(Colour colour) {
    // Raised so that the base lies at -1.6 + 1.4 = -.2, clear of the streaks, which start at 1.2.
    Node drops = fill(cloudOutline({0, -1.6}), colour);
    // Each streak slants down to the left: x = -2.6 runs from (-2, 1.2) to (-3, 4.4).
    for (double x : {-2.6, 0., 2.6})
        drops += line(segment({x + .6, 1.2}, {x - .4, 4.4}), colour, .9);
    return drops;
}

Node wind(Colour colour) {
    return line(Path("M-5 -2 H2.2 C4.6 -2 4.6 -4.8 2.6 -4.8 M-5 .6 H3.6 C6 .6 6 3.6 3.8 3.6 M-4 3.2 H0.4"),
                colour, .9);
}

Node snow(Colour colour) {
    Node flake;
    // Each line crosses the centre to its opposite side, so three angles make six arms; the dots
    // below need all six tips.
    for (double angle : {0., 60., 120.})
        flake += line(segment(polar({4.6}, angle), polar({4.6}, angle + 180)), colour, .9);
    for (double angle : steps(0, 300, 60))
        flake += dot(polar({4.6}, angle), .8, colour);
    return flake;
}

Node lightning(Colour colour) {
    return fill("M1.4 -5.2 L-2.6 .6 H.2 L-1.4 5.4 L3 -1 H.2Z", colour);
}

} // namespace

// Signs count from 1, and dial() and ringedDay() both draw through here, so a code number looks
// the same on the dials and in the log. A number outside 1 to 5 falls through to lightning, so a
// seventh sign needs its own case.
Node weatherSign(int sign, Colour colour) {
    switch (sign) {
    case 1:
        return sun(colour);
    case 2:
        return cloud(colour);
    case 3:
        return rain(colour);
    case 4:
        return wind(colour);
    case 5:
        return snow(colour);
    default:
        return lightning(colour);
    }
}

} // namespace level2::art::office
