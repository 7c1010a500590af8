// Woodwork and metalwork fine enough for a close-up.
#include "art/level1/house/craft.h"

#include <algorithm>
#include <cmath>

namespace level1::art::house {
namespace {

/// Rounds a profile's corners, and leaves so many points that no step shows between them.
std::vector<Point> finelyRounded(Profile profile) {
    std::vector<Point> corners;
    for (Girth girth : profile)
        corners.push_back({girth.radius, girth.height});
    // The last height sets the stride, which is a divisor below, so a profile needs at least one
    // entry and must end above zero.
    const double stride = corners.back().y / 170;
    std::vector<Point> edge;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point corner = corners[index];
        // A corner becomes a curve between the middles of its two sides, pulled towards the
        // corner. Neighbouring curves share a middle and a direction there, so they join without a
        // kink. At the two ends the corner stands in for the missing middle, which keeps the
        // profile's full height.
        const Point from = index ? between(corners[index - 1], corner) : corner;
        const Point to = index + 1 < corners.size() ? between(corner, corners[index + 1]) : corner;
        // For a leg 72 high the stride is about .42, and a stretch of 11 takes 26 pieces.
        const double pieces = std::ceil(distance(from, to) / stride);
        // Piece 0 would repeat the point that ended the previous corner, so counting starts at 1.
        for (double piece : steps(1, pieces, 1))
            edge.push_back(between(between(from, corner, piece / pieces), between(corner, to, piece / pieces),
                                   piece / pieces));
    }
    return edge;
}

} // namespace

Node graining(Random& random, Rect area) {
    constexpr double fineness = 7;
    const double length = std::max(area.width, area.height), breadth = std::min(area.width, area.height);
    // Drawn seven times too large and then shrunk, which makes the lines finer. A board of 20 by
    // 88 gets 32 lines over 616 by 140; the + 2 leaves some grain on the thinnest strips.
    const Node lines = figure(random, {0, 0, length * fineness, breadth * fineness}, int(breadth * 1.5) + 2)
                           .scaled(1 / fineness);
    // A quarter turn swings the lines to the left of their origin, so an upright area is filled
    // from its top right corner.
    const Node laid =
        area.height > area.width ? lines.rotated(90).at(area.point(1, 0)) : lines.at(area.point(0, 0));
    return laid.clipped(area);
}

Node plank(Random& random, Rect area, Colour colour) {
    const Rect inner = area.inset(.3);
    return {
        rect(area, face(colour)),
        graining(random, area),
        line(polyline({inner.point(0, 1), inner.point(0, 0), inner.point(1, 0)}), tone(colour, .5), .3)
            .opacity(.55),
        rectLine(area, ink, .25).opacity(.7),
    };
}

Node fieldedPanel(Random& random, Rect area, Colour colour, double bevel) {
    const Rect field = area.inset(2.4 * bevel);
    return {
        panel(area, colour, bevel),
        graining(random, area),
        rectLine(area, ink, .25).opacity(.6),
        rectLine(area.inset(bevel), ink, .3).opacity(.5),
        line(polyline({field.point(0, 1), field.point(0, 0), field.point(1, 0)}), tone(colour, .55), .22)
            .opacity(.6),
    };
}

// Draws the motif three times: dark and shifted down to the right, light and shifted up to the
// left, then in its own colour, which hides all but the rims. A height of .3 moves the shadow by
// .24 and .39.
Node embossed(const std::function<Node(Colour)>& motif, Colour colour, double height) {
    return {motif(tone(colour, -.85)).at(height * .8, height * 1.3),
            motif(tone(colour, .7)).at(-height * .4, -height * .5), motif(colour)};
}

// The parameters match Finish, so that lathed() can take this as its default and turn the
// reflections across the piece.
Paint burnished(Colour colour, Point direction) {
    return linear({{0, tone(colour, -.7)},
                   {.1, tone(colour, -.15)},
                   {.2, tone(colour, .2)},
                   {.25, mix(colour, white, .9)},
                   {.3, tone(colour, .3)},
                   {.42, tone(colour, -.2)},
                   {.52, tone(colour, -.72)},
                   {.68, tone(colour, -.82)},
                   {.8, tone(colour, -.2)},
                   {.87, tone(colour, .25)},
                   {1, tone(colour, -.7)}},
                  direction);
}

Paint sheen(Colour colour) {
    return linear({{0, tone(colour, .45)},
                   {.26, tone(colour, -.12)},
                   {.4, tone(colour, .4)},
                   {.56, tone(colour, -.15)},
                   {1, tone(colour, -.62)}},
                  {.7, 1});
}

Node escutcheon(Colour colour) {
    const Path outline =
        "M0 -9 C1 -7 2.6 -7.4 3 -5.6 C5.6 -5 5.4 -2.4 4.2 -1 C5.6 1 5.4 4 3.2 5.4 C3 7.4 1 7.4 0 9.6 "
        "C-1 7.4 -3 7.4 -3.2 5.4 C-5.4 4 -5.6 1 -4.2 -1 C-5.4 -2.4 -5.6 -5 -3 -5.6 C-2.6 -7.4 -1 -7 0 -9Z";
    // The shade is a parameter because embossed() calls this once for each of its three tones.
    const auto scrolls = [](Colour shade) {
        return Node{palmette(shade).scaled(.15).at(0, -5.4), palmette(shade).scaled(.13, -.13).at(0, 6.2),
                    ovalLine({0, .4}, {2.7, 3.6}, shade, .45)};
    };
    // The plate surrounds its origin, so shrunken copies of the one outline leave a rim all round.
    return {
        fill(outline, black).opacity(.55).at(.35, .55),
        fill(outline,
             linear({{0, tone(colour, .8)}, {.45, tone(colour, -.2)}, {1, tone(colour, -.8)}}, {.8, 1}))
            .stroked(tone(colour, -.8), .14),
        fill(outline, sheen(tone(colour, -.12))).scaled(.88, .92),
        line(outline, tone(colour, -.5), .3).dotted(.7).scaled(.77, .84),
        embossed(scrolls, tone(colour, .1), .14),
        keyhole().scaled(.55).at(0, .1),
    };
}

Node lathed(Profile profile, Colour colour, double tilt, Finish finish) {
    const std::vector<Point> edge = finelyRounded(profile);
    Node piece;
    // Ovals are stacked from the foot up, and one covers the last except where that shows past its
    // rim. In reverse order the piece would seem to be seen from below.
    for (std::size_t index = 1; index < edge.size(); ++index) {
        const Point rise = edge[index] - edge[index - 1];
        // Near 1 where the radius shrinks with little rise, near -1 where it widens. The tiny
        // addend prevents a division by zero when two points coincide.
        const double facingUp = -rise.x / (distance({}, rise) + 1e-9);
        // Surfaces facing down darken by up to .6, while those facing up lighten by .28 at most.
        // Rounding to fiftieths gives similar rings one tone: a 45 degree slope yields .2 facing
        // up and -.42 facing down.
        const double shade = std::round(facingUp * (facingUp > 0 ? 14 : 30)) / 50;
        const auto [radius, height] = edge[index];
        piece += oval({0, -height}, {radius, radius * tilt}, finish(tone(colour, shade), rightwards));
    }
    return piece;
}

} // namespace level1::art::house
