// The study's rug, drawn flat in (x, z) and projected.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Colour rugGold = "#b8935a";

Node rugFringe(Random& random, const Plane& floor) {
    Path threads;
    // Rectangles on the rug hold depth in y, so this walks along the two short ends. Each pair of
    // threads points outwards by 5 to 9 units, and the whole path is projected once at the end.
    for (double z : steps(rugArea.y, rugArea.bottom() - 1, 2)) {
        const Point left{rugArea.x, z};
        const Point right{rugArea.right(), z};
        threads += segment(left, left - Point{random.between(5, 9), random.spread(2)});
        threads += segment(right, right + Point{random.between(5, 9), random.spread(2)});
    }
    return line(floor(threads), paper, 1).opacity(.6);
}

/// A lozenge whose edges climb in `steps` square knots, as a weaver builds a diagonal.
Path steppedLozenge(Point centre, Point half, int steps) {
    // The count must be at least 1, since with 0 there are no points at all. Within this function
    // the parameter hides the steps() helper that other functions here loop with.
    const Point step{half.x / steps, half.y / steps};
    // With half {2, 2} and 2 steps this gives (0, -2), (1, -2), (1, -1), (2, -1). With 1 step the
    // mirrored result is a plain rectangle, which serves as the smallest knot.
    std::vector<Point> climb; // from the top point to the right one
    for (int index = 0; index < steps; ++index) {
        climb.push_back({index * step.x, (index - steps) * step.y});
        climb.push_back({(index + 1) * step.x, (index - steps) * step.y});
    }
    std::vector<Point> points;
    for (Point flip : {Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}}) {
        // The quarters run top to right, right to bottom, bottom to left and left to top.
        // Mirroring on one axis reverses the direction of travel, so those two quarters are read
        // backwards; otherwise the outline would jump across the shape and cross itself.
        const bool backwards = flip.x * flip.y < 0;
        for (std::size_t index = 0; index < climb.size(); ++index) {
            const Point corner = climb[backwards ? climb.size() - 1 - index : index];
            points.push_back(centre + Point{corner.x * flip.x, corner.y * flip.y});
        }
    }
    return polygon(points);
}

/// An eight-pointed star of two squares, the knot at the heart of each small medallion.
Node knotStar(const Plane& floor, Point centre, double radius, Colour colour, Colour heart) {
    // The range ends at 271 so that the corner at 270 is included and 360, which would repeat the
    // first, is not.
    const auto square = [&](double turn) {
        std::vector<Point> corners;
        for (double angle : steps(turn, turn + 271, 90))
            corners.push_back(centre + polar({radius, radius}, angle));
        return polygon(corners);
    };
    return {fill(floor(square(0)), colour), fill(floor(square(45)), colour),
            fill(floor(steppedLozenge(centre, {radius * .5, radius * .5}, 2)), heart),
            fill(floor(steppedLozenge(centre, {radius * .18, radius * .18}, 1)), colour)};
}

Node rugBorder(const Plane& floor) {
    // Each smaller rectangle covers the middle of the one before, so what shows is a 3-wide edge,
    // a 2-wide gold line, a blue band from 5 to 21 and another gold line.
    Node border{
        fill(floor(rugArea), "#5c2229"),           fill(floor(rugArea.inset(3)), rugGold),
        fill(floor(rugArea.inset(5)), "#2c3850"),  fill(floor(rugArea.inset(21)), rugGold),
        fill(floor(rugArea.inset(23)), "#4c1c24"),
    };
    // A running chain of hooked lozenges, joined by a knotted cord.
    const Rect track = rugArea.inset(13);
    std::vector<Point> stations;
    for (double x : steps(track.x + 8, track.right() - 4, 16))
        for (double z : {track.y, track.bottom()})
            stations.push_back({x, z});
    for (double z : steps(track.y + 16, track.bottom() - 8, 16))
        for (double x : {track.x, track.right()})
            stations.push_back({x, z});
    // Drawn before the lozenges so that they cover the cord and appear threaded on it.
    border += line(floor(Path(track.point(0, 0))
                             .lineTo(track.point(1, 0))
                             .lineTo(track.point(1, 1))
                             .lineTo(track.point(0, 1))
                             .close()),
                   "#9a5040", 1.4);
    for (Point station : stations)
        border += {fill(floor(steppedLozenge(station, {6, 6}, 3)), rugGold),
                   fill(floor(steppedLozenge(station, {3.6, 3.6}, 2)), "#8a3030"),
                   fill(floor(steppedLozenge(station, {1.2, 1.2}, 1)), rugGold)};
    return border;
}

/// A lattice of stepped diagonals, a small knotted star in each diamond.
Node rugField(const Plane& floor) {
    const Rect area = rugArea.inset(26);
    Node field = fill(floor(area), "#7a282c");
    // The spacing of 22 by 26 is twice the diamond's half size of 11 by 13, so neighbours touch at
    // their points. The gaps between them are diamonds too, centred at {x + 11, z + 13}, and take
    // the small red lozenge.
    for (double x : steps(area.x + 11, area.right() + 11, 22))
        for (double z : steps(area.y + 13, area.bottom() + 13, 26)) {
            field +=
                line(floor(polygon({{x, z - 13}, {x + 11, z}, {x, z + 13}, {x - 11, z}})), "#3a1418", 2.2);
            field += knotStar(floor, {x, z}, 4.2, rugGold, "#2c3850");
            field += fill(floor(steppedLozenge({x + 11, z + 13}, {3, 3}, 2)), "#b86a48");
        }
    // The loops run past the edge to leave no bare strip, and the excess is cut here. The clip has
    // to be projected as well, because the pattern already is.
    return field.clipped(floor(area));
}

Node rugMedallion(const Plane& floor) {
    const Point centre = rugArea.centre();
    const auto lozenge = [&](double scale) {
        return floor(steppedLozenge(centre, Point{86, 52} * scale, 8));
    };
    // Largest first, each covering the middle of the last. A drop of .04 in scale leaves a rim
    // about 3.4 wide at the side points, as 86 * .04 = 3.44.
    Node medallion{
        fill(lozenge(1), "#8d7050"),   fill(lozenge(.96), "#40181c"), fill(lozenge(.92), "#8d7050"),
        fill(lozenge(.88), "#2e3340"), fill(lozenge(.5), "#6a503c"),  fill(lozenge(.45), "#40181c"),
    };
    // Hooks off the outer points, and a ring of knots about the heart.
    for (Point tip : {Point{86, 0}, {-86, 0}, {0, 52}, {0, -52}})
        medallion += fill(floor(steppedLozenge(centre + tip * 1.08, {7, 7}, 2)), "#8d7050");
    for (double angle : steps(0, 330, 30))
        medallion += knotStar(floor, centre + polar({60, 34}, angle), 4, "#9a5040", rugGold);
    medallion += knotStar(floor, centre, 14, rugGold, "#5c2229");
    return medallion;
}

/// Dust and bald patches, which keep the pattern from swallowing props.
Node rugWear(Random& random, const Plane& floor) {
    constexpr Colour patchColours[] = {"#a08c74", ink};
    Node wear = fill(floor(rugArea), "#4a3a30").opacity(.34);
    for (int index = 0; index < 14; ++index) {
        // The inset keeps the middle of each patch 40 units in from the edge, so the wear gathers
        // over the pattern.
        const Point centre = random.within(rugArea.inset(40));
        const double length = random.between(20, 38);
        wear += glow({}, {length, 16}, random.pick(patchColours), .35).at(floor.at(centre));
    }
    return wear;
}

} // namespace

Node rug(const Plane& floor) {
    Random random("study rug");
    // The negative inset grows the shape by 2 units, so that a dark rim shows round the rug.
    const Node shadow = fill(floor(rugArea.inset(-2)), black).opacity(.5);
    // Painted in this order, with the wear over the finished pattern. The fringe and the wear
    // share one random sequence, and the braces guarantee that the fringe draws first.
    const Node weave{shadow,          rugFringe(random, floor), rugBorder(floor),
                     rugField(floor), rugMedallion(floor),      rugWear(random, floor)};
    return weave.filtered(grain({.frequency = {.4, .9}, .strength = .35, .octaves = 1}));
}

} // namespace level1::art::study
