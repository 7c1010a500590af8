// The level map's road, the streams that it crosses and what lies by the wayside.
#include "art/design_panel/landmarks.h"
#include "art/design_panel/map_land.h"

#include <algorithm>
#include <cmath>

namespace menu_art {
namespace {

/// Where the road crosses water: always between two medallions.
constexpr double fords[] = {771, 2303, 3457, 5765};

// At the road's height `below` is 0 and so is the sine, so the stream meets the road exactly at
// the ford, under the bridge. The swing widens towards the viewer. The first two streams start
// their bend one way, the others the opposite way.
double streamMiddle(double ford, double y) {
    const double below = y - roadAt(ford).y;
    const double firstBend = ford < 2 * stage.width ? 1 : -1;
    return ford + (below * .3 + 60) * sine(below * 1.25) * firstBend;
}

// A trickle of 3 down to y = 388, then wider with nearness: about 59 at y = 524.
double streamWidth(double y) {
    return 3 + std::max(y - 388, 0.) * .41;
}

// Takes the middle of a thing and adds 34 on each side for its breadth. At y = 524 that makes
// about 63 units from the middle of the stream.
bool isWet(Point place) {
    return std::ranges::any_of(fords, [place](double ford) {
        return std::abs(place.x - streamMiddle(ford, place.y)) < streamWidth(place.y) / 2 + 34;
    });
}

Node stream(double ford) {
    Random random = randomAt("stream", ford);
    std::vector<Point> banks;
    Node ripples;
    Path reeds;
    for (double y : steps(meadow(ford) - 1, 730, 4)) {
        const Rect across{streamMiddle(ford, y) - streamWidth(y) / 2, y, streamWidth(y), 3};
        // Left points go in at the front and right points at the back, so the list runs up one
        // bank and down the other. Adding both at the back would make the polygon cross itself.
        banks.insert(banks.begin(), {across.x + random.spread(2), y});
        banks.push_back({across.right() + random.spread(2), y});
        // Starts within 75% of the width and is 22% long, so the glint ends inside the water.
        const Point glint = random.within({across.x, y, across.width * .75, 3});
        ripples += line(segment(glint, glint + Point{across.width * .22, 0}), moonlight, .9)
                       .opacity(random.between(.1, .6));
        for (double x : {across.x - 4, across.right() + 2})
            if (random.chance(.45))
                reeds += grass(random, {x, y, 3, 3}, 1, 6 + across.width * .2);
    }
    const Path water = polygon(banks);
    // A glow hides the blunt end where the stream begins at the meadow's edge.
    const Point spring{streamMiddle(ford, meadow(ford)), meadow(ford)};
    return {fill(water, linear({{0, "#6ea0bc"}, {.35, "#2f608c"}, {1, "#0e2040"}})), ripples,
            fill(reeds, "#0b1c2e"), glow(spring, {90, 16}, "#7fa8c4", .8)};
}

/// The near side of a humped bridge, under the road at the origin.
Node bridge(double ford) {
    Random random = randomAt("bridge", ford);
    const Path wall = "M-66 18 Q0 2 66 18 V52 H30 C28 20 -28 20 -30 52 H-66Z";
    // The road's fall across 100 units around the ford.
    const double slope = (roadAt(ford + 50).y - roadAt(ford - 50).y) / 100;
    const Node stone{glow({0, 44}, {50, 22}, nightfall),
                     coursed(random, corners({-66, 4, 132, 50}), {12, 6}, "#414c74").clipped(wall),
                     line("M33 52 C31 17 -31 17 -33 52", "#7080a6", 5).dashed({6, 1.2}).squareEnded(),
                     line("M-67 17 Q0 1 67 17 M-62 -19 Q0 -32 62 -19", "#7f8eb2", 4.5),
                     foliage(random, {-62, 48}, {20, 12}, "#0d2232"),
                     foliage(random, {62, 48}, {20, 12}, "#0d2232")};
    // A shear, not a turn: the deck follows the road while the uprights stay vertical. A slope of
    // .1 lowers the right end, at x = 66, by 6.6.
    return stone.at(Placement{{1, slope}, {0, 1}, roadAt(ford)});
}

/// Leaning posts and two rails, following the road on its near side.
Node fence(Random& random, double left) {
    Node posts;
    std::vector<Point> rail;
    // Six posts, 26 apart. Each post takes its top from the jittered rail point, so rail and post
    // still meet.
    for (double x : steps(left, left + 130, 26)) {
        const Point foot = roadAt(x) + Point{0, 98};
        rail.push_back(foot + Point{random.spread(3), random.spread(2) - 20});
        posts += line(segment(foot, rail.back() - Point{0, 7}), "#141830", 4.4);
    }
    const Node bar = line(polyline(rail), "#1c2240", 2.8);
    // The same rail again 10 units lower, with the posts in front of both.
    return Node{bar, bar.at(0, 10), posts}.filtered(rimLight({.8, -.8}, .45));
}

Node moonflowers(Random& random, Point patch) {
    Node blooms = fill(grass(random, {patch.x - 26, patch.y, 52, 10}, 9, 15), "#0d2232");
    for (int index = 0; index < 11; ++index) {
        const Point head = random.within({patch.x - 26, patch.y - 14, 52, 16});
        blooms += Node{glow(head, {6}, "#a8b8ff", .35), dot(head, 1.5, "#d4dcff")};
    }
    return blooms;
}

Node waysideThing(Random& random, Point place) {
    // From the fourth stretch on, the coast and the highlands, stones are more common.
    const bool rocky = place.x > 3 * stage.width;
    // Half the things are boulders in rocky country, and the rest are split evenly into 25%
    // flowers and 25% bushes. Elsewhere it is 12%, 44% and 44%.
    if (random.chance(rocky ? .5 : .12))
        return Node{contactShadow(22), boulder(random, {random.between(20, 34), 24}),
                    boulder(random, {12, 11}).at(24, 4)}
            .at(place);
    if (random.chance(.5))
        return moonflowers(random, place);
    return {contactShadow(30).at(place),
            foliage(random, place - Point{0, 12}, {random.between(22, 38), 18}, "#0d2232")};
}

} // namespace

// The inner sine shifts the phase of the outer one, so the bends are uneven. y stays between 460
// and 588. Medallions, bridges, fences and lamps all take their place from here, so a change moves
// them together, and the fords may then need a new look.
Point roadAt(double x) {
    return {x, 524 + 40 * sine(x * .62 - 50 + 50 * sine(x * .17)) + 24 * sine(x * .27 + 10)};
}

Node streams(Span span) {
    Node water;
    // A stream belongs to the one stretch that holds its ford and is not repeated next door, so
    // fords must keep well away from the edges. On a stage 1280 wide, 3457 falls in stretch 2, and
    // stretch 3 has none.
    for (double ford : fords)
        if (int(ford / stage.width) == span.stretch)
            water += stream(ford);
    return water;
}

Node road(Span span) {
    std::vector<Point> course;
    Node cobbles;
    Path verges;
    for (double x : span.every(4)) {
        course.push_back(roadAt(x));
        Random random = randomAt("cobble", x);
        for (double side : {-20, 24})
            if (random.chance(.5))
                verges += grass(random, {x, course.back().y + side, 4, 2}, 1, 11);
        for (double across : {-14, -5, 5, 14})
            if (random.chance(.42))
                cobbles += oval(course.back() + Point{random.spread(2), across + random.spread(3)},
                                {random.between(3.5, 6), random.between(2, 3.2)},
                                mix("#46506f", "#7f88a4", random.between(0, 1)));
    }
    // Added after the cobbles, so that the bridge covers them.
    for (double ford : fords)
        if (int(ford / stage.width) == span.stretch)
            cobbles += bridge(ford);
    const Path way = polyline(course);
    // The dark line is 10 wider than the road and leaves a soft border of 5 on each side. The
    // grass comes last and breaks the hard edge.
    return {line(way, nightfall, 50).opacity(.3), line(way, "#363e5c", 40), cobbles, fill(verges, "#12283a")};
}

Node wayside(Span span) {
    Node things;
    for (double x : span.every(64)) {
        Random random = randomAt("wayside", x);
        const double y = roadAt(x).y;
        // Both ranges need their lower bound first. On the near side y + 92 is at most 680, under
        // 690. On the far side meadow(x) + 34 can reach 467, and the test for y > 535 below uses
        // the spot only when y - 62 is above 473.
        const Point farSide{x, random.between(meadow(x) + 34, y - 62)},
            nearSide{x, random.between(y + 92, 690)};
        // y grows downwards, so this is a lowest point among samples 64 apart. The strict test on
        // one side alone lets two equal neighbours count once.
        const bool inDip = y > roadAt(x - 64).y && y >= roadAt(x + 64).y;
        const bool onRise = y < roadAt(x - 64).y && y <= roadAt(x + 64).y;
        // Lamps take the dips and go before other things on the far side. A wet dip falls through
        // to the next test.
        if (inDip && !isWet({x, y - 62}))
            things += lampPost().at(x, y - 62);
        else if (y > 535 && !isWet(farSide))
            things += waysideThing(random, farSide);
        // Checks the ground near both ends of the fence, which runs from x - 64 to x + 66. If
        // either is wet, a smaller thing may still be placed.
        if (onRise && !isWet({x - 64, y + 98}) && !isWet({x + 56, y + 98}))
            things += fence(random, x - 64);
        else if (!isWet(nearSide) && random.chance(.7))
            things += waysideThing(random, nearSide);
    }
    return things;
}

} // namespace menu_art
