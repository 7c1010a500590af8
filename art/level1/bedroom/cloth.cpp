// Hangings, trimmings and cushions.
#include "art/level1/bedroom/finishes.h"

#include <cmath>

namespace level1::art::bedroom {
namespace {

/// A drape as a surface: `across` counts folds from its left edge and `down` runs from 0 to 1.
struct Hanging {
    Drape cloth;
    // Offsets the sideways wander of the folds, so that hangings of the same shape need not fall
    // alike.
    double phase;

    // Finds the two edges at a height by moving from the waist towards the top or the hem. The
    // power makes the cloth widen quickly next to the waist and then hang nearly straight. For the
    // dress skirt, waist -102 and hem -2, halfway down gives 1 - .5^3.5 = .91, so a left edge of
    // about -33.9 between -12 and -36.
    Reach reachAt(double y) const {
        const bool above = y < cloth.waist.y;
        const Reach end = above ? cloth.top : cloth.hem;
        // Capped at 1 because rounding could otherwise make 1 - away negative, and a fractional
        // power of that is not a number. The hem must lie below the waist, or this divides by
        // zero.
        const double away = std::min(1., (y - cloth.waist.y) / (end.y - cloth.waist.y));
        const double spread = 1 - std::pow(1 - away, above ? 2.6 : 3.5);
        return {y, std::lerp(cloth.waist.left, end.left, spread),
                std::lerp(cloth.waist.right, end.right, spread)};
    }

    Point operator()(double across, double down) const {
        const Reach reach = reachAt(std::lerp(cloth.top.y, cloth.hem.y, down));
        const double share = across / cloth.folds;
        // std::sin takes radians and sine takes degrees. The second factor is zero at both outer
        // edges, so the folds wander by up to .3 of a fold while the sides of the cloth stay put.
        const double wander = .3 * std::sin(across * 1.7 + phase + 3.5 * down) * sine(180 * share);
        // Nothing at the fold lines and most in mid-fold, growing with the square of the way down:
        // the hem hangs in scallops up to 1.6 deep.
        const double sag = 1.6 * down * down * sine(180 * (across - std::floor(across)));
        return {std::lerp(reach.left, reach.right, share + wander / cloth.folds), reach.y + sag};
    }

    Path band(double from, double to, double top = 0, double bottom = 1) const {
        // A full-length strip is cut into 32 steps to follow the curve. One that starts lower
        // down, such as the trimming, takes a single step and has straight sides.
        const double stride = (bottom - top) / (top > 0 ? 1 : 32);
        std::vector<Point> outline;
        for (double down : steps(top, bottom, stride))
            outline.push_back((*this)(from, down));
        // Returns up the far side by counting from 0 and subtracting, which closes the outline
        // without crossing itself.
        for (double up : steps(0, bottom - top, stride))
            outline.push_back((*this)(to, bottom - up));
        return polygon(outline);
    }
};

/// The tone of velvet a share of the way across one fold.
double sheen(double share) {
    // Close to -.68 in the creases, with a narrow highlight at .3 of the fold, where the sum is
    // about +.14. The .8 power moves the broad light left of the middle as well.
    return -.68 + .66 * std::pow(sine(180 * std::pow(share, .8)), .9) +
           .2 * std::exp(-std::pow((share - .3) / .13, 2));
}

} // namespace

// The random source is taken by value, so the draws made here do not advance the caller's.
Node drape(Random random, const Drape& cloth) {
    constexpr int strips = 18;
    const Hanging hanging{cloth, random.between(0, 6)};
    // One unit of length as a share of the height. The skirt is 101 high, so trimming 4 units deep
    // would start at about .96.
    const double centimetre = 1 / (cloth.hem.y - cloth.top.y);
    Node folds, trim;
    for (int fold = 0; fold < cloth.folds; ++fold) {
        const double depth = random.between(.7, 1.1), shift = random.between(-.12, .02);
        for (int strip = 0; strip < strips; ++strip) {
            const double from = fold + double(strip) / strips;
            // A strip is 2.5 times as wide as its step, and the next one paints over the excess,
            // so no gaps show between neighbours. The cap keeps the last strips inside the cloth's
            // edge.
            const double to = std::min(from + 2.5 / strips, double(cloth.folds));
            const double light = depth * sheen((strip + .5) / strips) + shift;
            folds += fill(hanging.band(from, to), tone(cloth.colour, light));
            if (cloth.trimmed)
                trim += fill(hanging.band(from, to, 1 - 4 * centimetre, 1), tone(gold, light));
        }
    }
    // The trimming is gathered apart so that it lies over the whole cloth; added strip by strip,
    // it would be covered by the next overlapping strip.
    return {folds, trim};
}

Node tassel() {
    Path threads;
    for (double x : steps(-2, 2, .5))
        threads += segment({x * .5, 5.6}, {x * 1.15, 11.8});
    return {fill("M-1.3 5 Q-2.5 8 -2.7 12 Q0 13 2.7 12 Q2.5 8 1.3 5Z", tube(gold)),
            line(threads, tone(gold, -.6), .14), line("M0 0 V2", gold, .6), dot({0, 3.2}, 1.8, ball(gold)),
            rect({-1.4, 4.6, 2.8, 1}, tube(tone(gold, -.2)), .4)};
}

Node tieBack(Reach waist) {
    const Point left{waist.left - .5, waist.y - 1}, right{waist.right + .5, waist.y - 1};
    const Point middle = between(left, right) + Point{0, 2};
    // The control point is 4 below the line between the ends, and a quadratic curve comes half as
    // near, 2 below. That is `middle`, so the tassel's cord starts exactly on the curve.
    const Path cord = Path(left).curveTo(middle + Point{0, 2}, right);
    return {line(cord, tone(gold, -.5), 2), line(cord, gold, 1.5).dotted(1.3),
            line(segment(middle, middle + Point{0, 8}), gold, .7), tassel().at(middle + Point{0, 7})};
}

Node lace(const Path& course, double width) {
    const Colour eyelet = tone(linen, -.5);
    // The five runs share one spacing, so their beads fall on the same centres and the smaller
    // ones, painted later, make rings and eyelets.
    const auto beads = [&](Colour colour, double size) {
        return line(course, colour, width * size).dotted(width * .8);
    };
    return {beads(tone(linen, -.3), 1.08), beads(linen, 1), beads(eyelet, .66), beads(linen, .54),
            beads(eyelet, .2)};
}

Node cushion(Radii half, Colour colour, const Node& embroidery, bool frilled) {
    // Stretches outlines drawn between about -1 and 1 to the half sizes given. The embroidery does
    // not pass through it and must come at its final size.
    const Plane sized = Plane::oblique({{half.x, 0}, {0, half.y}, {}});
    const Path outline =
        sized(Path("M-1 -.95 C-.6 -.82 -.5 -1.08 0 -1 C.5 -1.04 .6 -.84 .98 -.98 C.9 -.5 1.04 -.3 1 .1 "
                   "C1 .5 .94 .6 1.02 .92 C.6 .9 .5 1.06 0 1.02 C-.5 1.06 -.6 .9 -1.02 .94 "
                   "C-.94 .6 -1.02 .4 -1 0 C-1.02 -.4 -.9 -.5 -1 -.95Z"));
    const Path creases =
        sized(Path("M-.98 -.92 Q-.7 -.62 -.5 -.56 Q-.78 -.56 -.98 -.92Z "
                   "M.96 -.94 Q.7 -.5 .46 -.42 Q.8 -.44 .96 -.94Z "
                   "M-1 .9 Q-.7 .5 -.44 .44 Q-.66 .66 -1 .9Z M1 .9 Q.76 .5 .52 .36 Q.7 .66 1 .9Z"));
    const Paint plump = radial({{0, white, .16}, {.4, plum, .04}, {.68, plum, .34}, {.9, plum, .62}},
                               {.centre = {.42, .38}, .radius = .74});
    // The edging goes under the fill, so its outer half shows. The rounded shading comes last, to
    // darken the embroidery and creases along with the cloth.
    return {glow({1, half.y * .8}, {half.x * 1.45, half.y * .7}, black, .85),
            frilled ? lace(outline, 5) : line(outline, tone(gold, -.2), 1.3).dotted(1),
            fill(outline, colour),
            embroidery,
            fill(creases, plum).opacity(.3).filtered(blur(.45, .1)),
            fill(outline, plump)};
}

} // namespace level1::art::bedroom
