// The drawstring bag and the wallet.
#include "art/level1/props/things.h"

#include <cmath>

using namespace kit;

namespace level1::art::things {
namespace {

constexpr Colour sacking = "#b08a52";

/// Half the width and the height of the neck and the frill above it.
struct Gathering {
    // The opening is an ellipse with frill as its half-width and gape as its half-height. Y grows
    // downwards, so frillY has to stay less than neckY for the frill to stand above the neck.
    double neck, neckY, frill, frillY, gape;
};

Gathering gathering(double loosened) {
    return {std::lerp(10, 28, loosened), std::lerp(-19, -7, loosened), std::lerp(24, 37, loosened),
            std::lerp(-40, -21, loosened), std::lerp(4.5, 9, loosened)};
}

Filter weave() {
    return grain({.frequency = {.9, 1.8}, .strength = .3, .octaves = 1});
}

/// A dark crease with a pale ridge beside it.
Node crease(Point from, Point tip) {
    // The control point is the middle of the fold, moved a quarter of its sideways travel towards
    // the tip and raised by 3. From (0, 0) to (8, 20) it is (6, 7). The path goes out and back, 2
    // wide at the start and pointed at the tip.
    const Point belly = between(from, tip) + Point{(tip.x - from.x) * .25, -3};
    const Path course = Path(from)
                            .curveTo(belly - Point{2, 0}, tip)
                            .curveTo(belly + Point{2.6, 0}, from + Point{2, 0})
                            .close();
    // The pale copy is drawn first, 2.8 to the left, so the dark one covers their overlap and
    // leaves a ridge.
    return {fill(course, cream).opacity(.42).at(-2.8, 0), fill(course, "#2c1a10").opacity(.7)};
}

// The outline starts and ends at the neck, so it follows the gathering, while the bottom stays at
// y 47. Opening the bag only widens the sides from 39 to 43.
Node belly(Gathering top, double loosened) {
    const double girth = 39 + 4 * loosened;
    const Path outline = Path(Point{-top.neck, top.neckY})
                             .curveTo({-top.neck - 10, top.neckY + 10}, {-girth - 3, 8}, {-girth, 29})
                             .curveTo({-girth + 2, 45}, {-14, 47}, {2, 47})
                             .curveTo({22, 47}, {girth + 1, 43}, {girth, 26})
                             .curveTo({girth - 1, 6}, {top.neck + 10, top.neckY + 10}, {top.neck, top.neckY})
                             .close();
    Node folds = line("M-30 36 q12 7 26 5 M10 41 q14 0 22 -7", ink, 1.6).opacity(.4);
    // The folds start within the narrow neck and fan out to the wider belly. The sine only makes
    // their lengths uneven: at .9 it is -1, so that tip is at y 19.8 instead of 26.8.
    for (double across : {-.92, -.64, -.35, -.1, .16, .45, .7, .9})
        folds += crease({top.neck * across, top.neckY + 1},
                        {across * 38, 16 + 12 * std::abs(across) + 7 * sine(across * 700)});
    constexpr Rect patch{-9, -8, 18, 16};
    const Node mend{
        rect(patch, ink).opacity(.4).at(.5, .6),
        shape("M-9 -8 Q0 -6.6 9 -8.4 Q8 0 9.4 8 Q0 9.4 -9 7.6 Q-10 0 -9 -8Z", face("#5f6444"), .3),
        rectLine(patch.inset(1.6), paper, .6).dashed({1.4, 1.8})};
    for (double side : {-1, 1})
        folds += Node{crease({side * girth, 30}, {side * 20, 38}),
                      crease({side * (girth - 2), 39}, {side * 12, 45})}
                     .opacity(.5);
    const Node seam =
        line(Path(Point{top.neck * .6, top.neckY}).curveTo({girth + 2, 20}, {22, 47}), "#3a2414", .7)
            .dashed({1.6, 1.4});
    // The folds are blurred before they are clipped, so the softness does not spill past the
    // outline. The dark glow then shades the cloth under the neck, and the patch goes over
    // everything.
    return {shape(outline, ball(sacking), .4), seam.opacity(.7).clipped(outline),
            folds.filtered(blur(.7)).clipped(outline),
            glow({0, top.neckY}, {top.neck * 1.8, 11}, ink, .7).clipped(outline),
            mend.rotated(12).at(-15, 29)};
}

/// A point of the wavy hem; angles from 0 to 180 are its near side.
Point hem(Gathering top, double angle) {
    // The last factor calms the waves to nothing at 0 and 180 degrees, so the hem meets its side
    // points at exactly frillY. At 90 it hangs lowest, at frillY + gape + 1.7.
    return polar({top.frill, top.gape}, angle) +
           Point{0, top.frillY + 1.7 * sine(angle * 9) * std::abs(sine(angle))};
}

// Takes the hem all the way round, far side included. The near side is covered later by the frill,
// which uses the same hem points and so matches this rim.
Node mouth(Gathering top) {
    std::vector<Point> rim;
    for (double angle : steps(0, 359, 4))
        rim.push_back(hem(top, angle));
    return fill(polygon(rim), linear({{0, tone(sacking, -.3)}, {.7, "#1e100c"}}))
        .stroked(tone(sacking, .2), 1.4);
}

Node frill(Gathering top) {
    std::vector<Point> rim;
    for (double angle : steps(0, 180, 4))
        rim.push_back(hem(top, angle));
    // From the left end of the rim the outline drops to the neck, crosses it in a sagging curve
    // and climbs back to the first rim point on the right.
    const Path outline = polyline(rim)
                             .curveTo({-top.neck - 2, top.neckY - 9}, {-top.neck, top.neckY})
                             .curveTo({0, top.neckY + top.gape}, {top.neck, top.neckY})
                             .curveTo({top.neck + 2, top.neckY - 9}, rim.front());
    Node pleats;
    for (double angle : {32, 60, 90, 120, 148})
        pleats += crease({top.neck * cosine(angle), top.neckY + 3}, hem(top, angle));
    return {shape(outline, tube(sacking), .4), pleats.filtered(blur(.6)).clipped(outline),
            line(polyline(rim), tone(sacking, .45), 1.2)};
}

Node drawstring(Gathering top, double loosened) {
    // A quadratic curve passes halfway to its control point, so the neck line sags by gape / 2 in
    // the middle. The knot sits 1 below that, between the two turns of cord.
    const Point knot{4, top.neckY + top.gape / 2 + 1};
    // The bow is full at 0 and gone from about .56 onwards. At .25 it is .55 of its size. The fmin
    // keeps it from turning negative, which would flip the loops over.
    const double loop = 1 - std::fmin(1, loosened * 1.8);
    const Point ends[] = {between({17, 9}, {30, 36}, loosened), between({1, 13}, {3, 39}, loosened)};
    Path cord;
    for (double drop : {-1.4, 1.8})
        cord.moveTo({-top.neck - 1, top.neckY + drop})
            .curveTo({0, top.neckY + top.gape + drop}, {top.neck + 1, top.neckY + drop});
    for (double side : {-1, 1})
        cord.moveTo(knot).curveTo(knot + Point{20 * side, -10} * loop, knot + Point{25 * side, 11} * loop,
                                  knot);
    Node beads;
    for (Point end : ends) {
        cord.moveTo(knot).curveTo({(knot.x + end.x) / 2 - 6, (knot.y + end.y) / 2 + 3}, end);
        beads += dot(end, 2.8, ball(gold));
    }
    // A dark, wider pass leaves an edge, the red goes inside it, and short dark dashes across the
    // red give the twist. The beads are shaded already, so they skip the relief and share only the
    // shadow.
    const Node twisted{line(cord, "#3a1214", 3), line(cord, "#a02c2c", 2.4),
                       line(cord, "#5c1418", 2.4).dashed({.35, 1.25}).squareEnded(),
                       dot(knot, 1.8 + loop, ball("#a02c2c"))};
    return Node{twisted.filtered(relief({.softness = .7, .depth = 2.5, .shine = .25})), beads}.filtered(
        castShadow({.offset = {.7, 1.2}, .softness = .7}));
}

} // namespace

// The inside is separate from bagBody() because it belongs behind it. Both need the same loosened
// value, or the rims will not meet.
Node bagMouth(double loosened) {
    return mouth(gathering(loosened)).filtered(weave());
}

// The string is left out of the weave filter, so it stays smooth against the cloth.
Node bagBody(double loosened) {
    const Gathering top = gathering(loosened);
    return {Node{belly(top, loosened), frill(top)}.filtered(weave()), drawstring(top, loosened)};
}

Node bag() {
    return {bagMouth(0), bagBody(0)};
}

Facing walletCover() {
    Random random("wallet");
    Node scales;
    for (double y : steps(-46, 46, 5.4))
        for (double x = -38 + random.between(0, 3), width = 0; x < 36; x += width) {
            // Scales narrow towards the sides: the factor is 1 at the middle and .525 at x -38.
            // The narrowest is about 2.6, so x always advances and the .6 gap never uses up a
            // scale.
            width = random.between(5, 11) * (1 - std::abs(x) / 80);
            scales += rect({x, y, width - .6, 4.8}, tone(walletLeather, random.between(-.12, .14)), 1.6);
        }
    const Path tab = "M37 -10 H14 Q4 -10 4 0 Q4 10 14 10 H37Z";
    const Node corner = fill("M36 -46 V-33 Q33 -35 31 -41 Q25 -43 23 -46Z", gold);
    // In the ground the dark base shows through the gaps between scales, and the light and shade
    // lie over both. The tab and its stitching come last, with the stitches 2.4 inside the tab's
    // edge.
    return {
        .ground =
            {rect(walletArea, tone(walletLeather, -.35)), scales,
             rect(walletArea,
                  linear({{0, cream, .2}, {.4, cream, 0}, {.5, plum, 0}, {1, plum, .4}}, {.6, 1})),
             rect({-36, -46, 6, 92}, tube(walletLeather)), rectLine(walletArea, tone(walletLeather, -.3), 7),
             rectLine(walletArea.inset(2), "#ecd09a", .6, 2).dashed({1.8, 1.6}),
             fill(tab, ink).opacity(.5).at(-.6, 1.4), shape(tab, face(tone(walletLeather, -.25)), .4),
             line("M36 -7.6 H14 Q6.4 -7.6 6.4 0 Q6.4 7.6 14 7.6 H36", "#ecd09a", .6).dashed({1.8, 1.6})},
        .mounts = {corner, corner.scaled(1, -1), dot({15, 0}, 4.8, gold)},
        .details = ovalLine({15, 0}, {2.6}, tone(gold, -.5), .5),
        .grain = leatherGrain,
    };
}

// Drawn before the cover so that only the margins show. The paper goes over the banknote and
// leaves about 7 of it peeping out at the top.
Node walletEdges() {
    const Node banknote{shape(Rect{-24, -10, 48, 20}, face("#a9bf9a"), .3),
                        rectLine({-22, -8, 44, 16}, "#47664a", .7)};
    return {rect({-35, -43, 74.6, 92}, tone(walletLeather, -.4), 3), banknote.rotated(-5).at(2, -41),
            rect({-32, -44, 69.4, 91}, tone(paper, -.2), 1)};
}

Node wallet() {
    return Node{walletEdges(), faced(walletCover(), walletArea, {}, 1)}.scaled(.96).at(-2, 2);
}

} // namespace level1::art::things
