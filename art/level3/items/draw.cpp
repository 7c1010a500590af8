// The materials that level 3's items share.
#include "art/level3/items/draw.h"

#include <algorithm>

namespace level3::art::items {

// The corner radius is .45 of the bar's radius, so the ends stay blunt: a radius of 3.4 gives a
// bar 6.8 high with corners of 1.53. `from` must not exceed `to`, because the width is their
// difference.
Node rod(double from, double to, double y, double radius, const Paint& paint) {
    return rect({from, y - radius, to - from, 2 * radius}, paint, radius * .45);
}

Node patina(Random& random, Rect area, int count, double size) {
    Node bloom;
    for (int spot = 0; spot < count; ++spot) {
        const Point at = random.within(area);
        const bool green = random.chance(.6);
        // The area bounds only the spot's middle; its glow reaches up to 1.5 times `size` further,
        // so a caller that needs a sharp edge clips the result.
        const Radii reach{size * random.between(.6, 1.5), size * random.between(.4, 1)};
        bloom += glow(at, reach, green ? verdigris : Colour("#4a2e16"), random.between(.4, .75));
    }
    return bloom;
}

Node stoneFlecks(Random& random, Rect area, int count, Colour colour) {
    Node flecks;
    for (int fleck = 0; fleck < count; ++fleck) {
        const Point at = random.within(area);
        const bool pale = random.chance(.5);
        flecks += dot(at, random.between(.3, .8), pale ? tone(colour, .5) : tone(colour, -.55))
                      .opacity(random.between(.4, .8));
    }
    return flecks;
}

} // namespace level3::art::items
