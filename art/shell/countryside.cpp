// Trees, grass, masonry and lamps for the outdoor pictures.
#include "art/shell/countryside.h"

#include <algorithm>

namespace menu_art {
namespace {

constexpr double thinnestTwig = .55;
constexpr int kinksPerLimb = 5;
constexpr double taperPerKink = .94;

// Draws one limb as a closed outline, then calls itself for the two limbs that fork from its end.
// The limb is a copy that is moved along and thinned at each kink, while `wood` gathers the whole
// tree. Five kinks leave .73 of the thickness: a limb of 10 ends at 7.3, and its forks start at
// 6.6 and 4.6. This steady thinning is what ends the recursion.
void grow(Random& random, Limb limb, Path& wood) {
    std::vector<Point> left, right;
    for (int kink = 0;; ++kink) {
        const Point across = polar({limb.thickness / 2}, limb.heading + 90);
        left.push_back(limb.base - across);
        right.push_back(limb.base + across);
        // Five kinks need six pairs of edge points, so the loop stops here, after the last pair
        // and before another move.
        if (kink == kinksPerLimb)
            break;
        // Side shoots start from the third pair of points on, clear of the fork below. The random
        // draw comes last in the condition: moving it would change the sequence and with it the
        // shape of the tree.
        if (kink > 1 && limb.thickness > 1.6 && random.chance(.22))
            grow(random, {limb.base, limb.heading + random.spread(75), limb.length * .5, limb.thickness * .3},
                 wood);
        limb.heading += random.spread(15);
        limb.base = limb.base + polar({limb.length / kinksPerLimb}, limb.heading);
        limb.thickness *= taperPerKink;
    }
    // Up the left side and back down the right. Without the reversal the outline would cross
    // itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    wood += polygon(left);
    // Tested after the outline is added, so that the thinnest twigs are still drawn and only their
    // forks are left out.
    if (limb.thickness < thinnestTwig)
        return;
    // The forks begin a little way back inside the limb, which hides the joint when they turn
    // away.
    const Point fork = limb.base - polar({limb.thickness * .4}, limb.heading);
    // The stronger fork bends slightly to one side and the weaker one sharply to the other, so the
    // limb seems to carry on.
    const double side = random.chance(.5) ? 1 : -1;
    grow(random, {fork, limb.heading + side * random.between(6, 22), limb.length * .8, limb.thickness * .9},
         wood);
    grow(random,
         {fork, limb.heading - side * random.between(26, 52), limb.length * .68, limb.thickness * .62}, wood);
}

} // namespace

Path bareTree(Random& random, Limb limb) {
    Path wood;
    grow(random, limb, wood);
    return wood;
}

Path fir(Random& random, Point foot, double height) {
    // A tree 70 units tall gets 10 tiers; one under 35 gets 4, and one of 112 or more gets 16.
    const int tiers = std::clamp(int(height / 7), 4, 16);
    std::vector<Point> outline{foot - Point{0, height}};
    // The right edge is made from the top down. The left is made the same way and then reversed,
    // so that the outline runs on round the foot and back up to the tip.
    for (double side : {1, -1}) {
        std::vector<Point> edge;
        for (int tier = 1; tier <= tiers; ++tier) {
            const double down = double(tier) / tiers;
            const double reach = side * height * .23 * down * random.between(.75, 1.2);
            // The lowest tier ends at .08 of the height above the foot, which leaves a short trunk
            // showing.
            const double y = -height * (1 - down * .92);
            edge.push_back(foot + Point{reach, y});
            // The notch between tiers lies a little higher than the branch tip, so the branches
            // droop.
            edge.push_back(foot + Point{reach * .45, y - height * .012});
        }
        edge.push_back(foot + Point{side * height * .02, 0});
        if (side < 0)
            std::ranges::reverse(edge);
        outline.insert(outline.end(), edge.begin(), edge.end());
    }
    return polygon(outline);
}

Node foliage(Random& random, Point centre, Radii size, Colour colour) {
    constexpr double tones[] = {0, .07, .15, .26};
    // The solid oval is smaller than the spread of the leaves: it closes the gaps in the middle
    // and lets leaves break up the edge.
    Node mound = oval(centre, {size.x * .85, size.y * .85}, colour);
    for (double light : tones) {
        Path leaves;
        // Lighter layers move up and to the right, shrink and hold fewer leaves, so the dark ones
        // stay visible below. For a size of 30 by 32 the darkest layer has 162 leaves and the
        // lightest 42.
        const Point crown = centre + Point{size.x * .7, -size.y * 1.7} * light;
        for (int index = 0; index < size.x * size.y * (.16 - light * .48) + 8; ++index) {
            // The sine crowds leaves towards the rim: half of them lie beyond .77 of the layer's
            // reach.
            const double reach = (1 - light * 1.3) * sine(random.between(10, 90));
            const Point stalk = crown + polar({size.x * reach, size.y * reach}, random.between(0, 360));
            const double heading = random.between(0, 360);
            leaves += polygon({stalk, stalk + polar({3}, heading + 35), stalk + polar({5.5}, heading),
                               stalk + polar({3}, heading - 35)});
        }
        mound += fill(leaves, mix(colour, "#8fd0d0", light));
    }
    return mound;
}

Path grass(Random& random, Rect area, int tufts, double height) {
    Path blades;
    for (int tuft = 0; tuft < tufts; ++tuft) {
        const Point root = random.within(area);
        for (double lean : {-.5, -.2, .1, .45}) {
            const double length = height * random.between(.45, 1);
            const Point foot = root + Point{lean * height * .3, 0};
            const Point bend = foot - Point{0, length * .6};
            // One curve climbs to the tip and the next returns beside it. The added .6 keeps the
            // base of a very short blade from shrinking to nothing.
            blades.moveTo(foot).curveTo(bend, foot + Point{(lean + random.spread(.25)) * length, -length});
            blades.curveTo(bend + Point{height * .05, 0}, foot + Point{height * .05 + .6, 0}).close();
        }
    }
    return blades;
}

Point Quad::point(double across, double down) const {
    // Blends along the top and bottom edges first, then between those two points, so a slanting
    // surface keeps its courses in line with its edges.
    return between(between(topLeft, topRight, across), between(bottomLeft, bottomRight, across), down);
}

Quad corners(Rect area) {
    return {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)};
}

Node coursed(Random& random, const Quad& surface, Radii stone, Colour colour) {
    // The counts are rounded down and the stones stretched to fill the surface. A pier of 60 by
    // 168 with stones of 28 by 17 gets 2 columns and 9 rows, so a stone takes up 30 by 18.7. A
    // surface smaller than one stone still gets one.
    const int rows = std::max(1, int(distance(surface.topLeft, surface.bottomLeft) / stone.y));
    const int columns = std::max(1, int(distance(surface.bottomLeft, surface.bottomRight) / stone.x));
    // This darker fill shows through between the stones as the joints.
    Node stones = fill(surface.outline(), mix(colour, nightfall, .42));
    Path litEdges;
    for (int row = 0; row < rows; ++row)
        for (double column = row % 2 ? -.5 : 0; column < columns; ++column) {
            // Odd rows start half a stone early, and the limits cut the stones that stick out.
            // With 2 columns, such a row has a half stone, a whole one and another half.
            const double left = std::max(column + .03, 0.) / columns,
                         right = std::min((column + .97) / columns, 1.);
            const double top = (row + .06) / rows, bottom = (row + .94) / rows;
            const Quad one{surface.point(left, top), surface.point(right, top), surface.point(right, bottom),
                           surface.point(left, bottom)};
            const double shade = random.spread(1);
            stones += fill(one.outline(),
                           shade < 0 ? mix(colour, nightfall, -shade * .24) : mix(colour, haze, shade * .2));
            if (shade > .2)
                litEdges += segment(one.topLeft, one.topRight);
        }
    stones += line(litEdges, moonlight, .5).opacity(.2);
    return stones;
}

Node woodedRidge(Random& random, Ridge ridge) {
    const double phase = random.between(0, 360);
    // The two bottom corners come first, right then left, so that the crest added from left to
    // right closes the shape without crossing it.
    std::vector<Point> crest{{1290, 720}, {-10, 720}};
    Path trees;
    for (double x : steps(-10, 1290, 5)) {
        crest.push_back(
            {x, ridge.y + ridge.swell * (sine(x * .42 + phase) + .35 * sine(x * 1.3 + phase * 2))});
        // The chance swings between -.05 and .95 along the ridge, which gathers the trees into
        // woods with bare stretches between. With no tree height nothing is drawn from the
        // generator. `crest.back()` is the point just added; the foot goes 5 units below it.
        if (ridge.treeHeight > 0 && random.chance(.45 + .5 * sine(x * .9 + phase)))
            trees += fir(random, crest.back() + Point{0, 5}, ridge.treeHeight * random.between(.55, 1.2));
    }
    // The hill is painted over the trees and hides their feet. Its haze grows with the ridge's
    // height on the stage: at y = 460 the foot is mixed half with haze.
    return {fill(trees, ridge.colour),
            fill(polygon(crest), linear({{0, ridge.colour},
                                         {.1, ridge.colour},
                                         {.32, mix(ridge.colour, haze, (720 - ridge.y) / 520)}}))};
}

Node pier(Random& random, double warmth) {
    // The shaft runs from -152 to 16, so it sinks below the foot, and the moulding sits above its
    // top.
    const Rect shaft{-30, -pierHeight + 16, 60, pierHeight};
    return {
        coursed(random, corners(shaft), {28, 17}, "#2a3050"),
        rect(shaft, linear({{0, lamplight, .3 * warmth}, {.35, nightfall, .1}, {1, nightfall, .85}})),
        moulding({-30, -pierHeight}, 60, {{5, -8}, {8, 9}, {6, 3}}, mix("#2c3658", "#5c5060", warmth)),
        glow({0, -pierHeight + 3}, {44, 9}, lamplight, .7 * warmth),
        foliage(random, {-24, -70}, {14, 26}, "#091a24"),
        foliage(random, {-14, -22}, {30, 32}, "#091a24"),
    };
}

Node railing(Point from, Point to, int bars, double arch) {
    Node iron;
    std::vector<Point> rail;
    for (int bar = 0; bar <= bars; ++bar) {
        const double share = double(bar) / bars;
        // The course rises smoothly by `arch` on top of the straight line: nothing at the first
        // bar, half at the middle, all at the last. `bars` counts the gaps, so there is one more
        // bar than that, and it must not be zero.
        const Point tip = between(from, to, share) - Point{0, arch * share * share * (3 - 2 * share)};
        rail.push_back(tip + Point{0, 20});
        iron += Node{line(segment(tip, {tip.x, 724}), nightfall, 2.8), leaf(nightfall).scaled(.55).at(tip)};
        // The rings hang in the gaps, so the last bar has none after it. Half of the average rise
        // per gap keeps them near the course.
        if (bar < bars)
            iron += ovalLine(tip + Point{(to.x - from.x) / bars / 2, 29 - arch / bars / 2}, {5.5, 7},
                             nightfall, 1.6);
    }
    const Node band = line(polyline(rail), nightfall, 3);
    return {iron, band, band.at(0, 18), band.at(0, 104)};
}

Node lantern() {
    const Path glass = "M-6.5 -7 L-10 -28 H10 L6.5 -7Z";
    return {
        fill(glass, radial({{0, "#fffbe0"}, {.45, "#ffd27a"}, {1, "#e07c28"}}, {.radius = .7})),
        line(glass, nightfall, 1.5),
        line("M-2.6 -7 L-4 -28 M2.6 -7 L4 -28", "#5a2c10", .8),
        fill("M-13 -27 Q-5 -31 -3 -38 H3 Q5 -31 13 -27Z M-8 -8 H8 L3 -3 L6 0 H-6 L-3 -3Z", nightfall),
        ovalLine({0, -41}, {3}, nightfall, 1.4),
    };
}

Node firefly() {
    return {glow({}, {8}, lamplight, .5), dot({}, 1.1, cream)};
}

// The generator is taken by value, so the draws made here don't advance the caller's.
Node fireflies(Random random, Rect area, int count) {
    Node sparks;
    for (int index = 0; index < count; ++index) {
        const Point place = random.within(area);
        sparks += firefly().scaled(random.between(.5, 1.1)).at(place);
    }
    return sparks;
}

Node halo(Point centre, double radius, double strength) {
    return {glow(centre, {radius}, "#ff9a3c", .34 * strength),
            glow(centre, {radius * .36}, "#ffd98c", .6 * strength)};
}

} // namespace menu_art
