// The shading and wear that level 2's items share.
#include "art/level2/items/draw.h"

namespace level2::art::items {

// Builds the shared pieces that the item drawings are layered from: a lit bar, two kinds of
// scattered stain and a highlight. The stains draw from the caller's Random, so their counts and
// the order of the calls decide where later marks fall. The bar and the highlight use no
// randomness.
Node rod(double from, double to, double y, double radius, Colour colour) {
    const Rect body{from, y - radius, to - from, 2 * radius};
    return {rect(body, tube(colour, downwards), radius * .45),
            line(segment({from + radius, y - radius * .45}, {to - radius, y - radius * .45}),
                 tone(colour, .7), radius * .28)
                .opacity(.7)};
}

Node rust(Random& random, Rect area, int count, double size) {
    Node spots;
    for (int spot = 0; spot < count; ++spot) {
        const Point at = random.within(area);
        const double reach = size * random.between(.5, 1.2);
        spots += glow(at, {reach * 1.4, reach}, rustRed, random.between(.5, .9));
        spots += dot(at + Point{random.spread(reach * .3), 0}, reach * .22, "#3a1a10").opacity(.7);
    }
    return spots;
}

Node tarnish(Random& random, Rect area, int count, double size) {
    Node bloom;
    for (int spot = 0; spot < count; ++spot) {
        const Point at = random.within(area);
        bloom += glow(at, {size * random.between(.6, 1.4), size * random.between(.4, 1)},
                      random.chance(.35) ? Colour("#4e7a62") : Colour("#5a3c1c"), random.between(.35, .65));
    }
    return bloom;
}

Node glint(Point at, double size) {
    return {glow(at, {size * 1.6}, white, .55),
            fill(starburst(4, size * .12, size), white).at(at).opacity(.9)};
}

} // namespace level2::art::items
