// What stands on the skyline of each stretch of the level map.
#include "art/design_panel/landmarks.h"
#include "art/design_panel/map_land.h"
#include "art/shell/manor.h"

namespace menu_art {
namespace {

// Sets buildings, trees and rocks along the line of the meadow, with one function for each
// stretch, chosen from a table. A thing is scaled about its foot and then moved to the meadow's
// height at its x; a larger `nearer` puts it lower and closer, a negative one behind the line.
// Each function gets its own generator and uses it from item to item, so an added or reordered
// random thing changes those after it.
Node onMeadow(const Node& thing, double x, double scale = 1, double nearer = 10) {
    return thing.scaled(scale).at(x, meadow(x) + nearer);
}

// Three in five are firs, the rest bare trees. The foliage goes outside the rim light and covers
// the foot.
Node copse(Random& random, std::initializer_list<double> places) {
    Node trees;
    for (double x : places) {
        const Path outline = random.chance(.6) ? fir(random, {}, random.between(100, 160))
                                               : bareTree(random, {{}, -90, 46, 13});
        trees += onMeadow(Node{fill(outline, "#0c1832").filtered(rimLight({.8, -.8}, .4)),
                               foliage(random, {}, {26, 12}, "#0d2232")},
                          x);
    }
    return trees;
}

Node hedge(Random& random, double left, double right) {
    Node bushes;
    // Bushes are 48 wide and 34 apart, so they overlap into one hedge.
    for (double x : steps(left, right, 34))
        bushes += onMeadow(foliage(random, {}, {24, random.between(8, 14)}, "#0d2232"), x, 1, 12);
    return bushes;
}

Node crag(Random& random, double x, Radii size) {
    Node rocks = onMeadow(boulder(random, size), x);
    // Offsets are shares of the main rock's width. For 110 at x = 4850 the first small rock stands
    // at 4751. They are set nearer and painted later, so they cover its foot.
    for (double side : {-.9, .85, -.45, .4})
        rocks += onMeadow(boulder(random, {size.x * .42, size.y * random.between(.4, .7)}), x + side * size.x,
                          1, 16);
    return rocks;
}

Node grounds(Random random) {
    return {copse(random, {60, 110, 500, 548, 700, 1090, 1140, 1190}), onMeadow(manor(), 300, .6),
            hedge(random, 130, 250), hedge(random, 360, 480)};
}

Node churchyard(Random random) {
    Node yard{copse(random, {1380, 1440, 1520, 1930, 2330, 2390, 2460}), onMeadow(chapel(), 1720, 1.1),
              hedge(random, 1600, 1870)};
    for (double x : steps(1960, 2290, 33)) {
        // One draw sets both depth and size, so nearer stones are larger: 6 gives a scale of about
        // .89, and 34 about 1.29.
        const double nearer = random.between(6, 34);
        yard += onMeadow(gravestone(random), x, .8 + nearer / 70, nearer);
    }
    yard += mist(random, {1800, 410, 500, 30}, 8, .22);
    return yard;
}

Node village(Random random) {
    Node street{copse(random, {2650, 3400, 3730}), onMeadow(windmill(), 3590, 1.1)};
    for (double x : {2830, 3010, 3200})
        street += onMeadow(cottage(random), x, .85, -8);
    // The front row must come after the back one, which is smaller, higher and partly covered by
    // it.
    for (double x : {2750, 2920, 3110, 3300})
        street += onMeadow(cottage(random), x, 1.1, 16);
    street += hedge(random, 3500, 3690);
    return street;
}

Node coast(Random random) {
    // The ships float, so they get a fixed y below the sea level of 338 instead of the meadow's
    // height. The smaller one is closer to the horizon.
    return {ship().scaled(1.2).at(4230, 376),
            ship().scaled(.45).at(4470, 348),
            onMeadow(lighthouse(), 4850, 1.08, -34),
            crag(random, 4850, {110, 58}),
            crag(random, 3990, {70, 50}),
            crag(random, 4560, {34, 26})};
}

Node highlands(Random random) {
    // The castle's foot is 36 above the meadow line. The crags come after it and cover the slope
    // on both sides.
    return {copse(random, {5200, 5250, 5790, 5840, 6330}), onMeadow(castle(), 5520, 1.05, -36),
            crag(random, 5430, {90, 62}), crag(random, 5610, {90, 60}), onMeadow(portal(), 6090, 1.1, 16)};
}

// The order is that of the stretches. A missing entry would be a null pointer, and `places` would
// call it.
constexpr Node (*skylines[stretchCount])(Random) = {grounds, churchyard, village, coast, highlands};

} // namespace

// Draws the things of this stretch alone, so whatever crosses an edge is cut off there. The
// lighthouse's right beam ends near x = 5099, short of 5120 on a stage 1280 wide.
Node places(Span span) {
    return skylines[span.stretch](randomAt("place", span.stretch));
}

} // namespace menu_art
