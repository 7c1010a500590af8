// Wet cobbles.
#include "art/level1/cut_scenes/paving.h"

namespace level1::art::cut_scenes {

// Lays stones in rows from far to near, each row 5 percent taller than the last, and scatters
// glints down the reflection of a light. farthestStone must be above zero, or the rows would never
// reach the bottom edge. cobbles() works on its own copy of the random, while wetGleam() advances
// the caller's.
Node cobbles(Random random, double top, double farthestStone, Colour dark, Colour light) {
    Node stones = rect({0, top, stage.width, stage.height - top}, mix(dark, nightfall, .55));
    for (double y = top, height = farthestStone; y < stage.height; y += height * 1.14, height *= 1.05)
        for (double x = -random.between(0, 30), width = 0; x < stage.width; x += width + height * .25) {
            width = height * random.between(2.2, 3.8);
            const Colour colour = mix(dark, light, random.between(0, 1));
            const Rect cobble{x, y + height * (random.spread(.1) + .35 * sine(x * 1.1 + y)), width, height};
            stones += Node{rect(cobble, mix(colour, moonlight, .22), height * .45).at(.3, -.7),
                           rect(cobble, colour, height * .45)};
        }
    return stones;
}

Node wetGleam(Random& random, Point top, Radii size, Colour colour) {
    Node gleam = glow(top + Point{0, size.y * .35}, {size.x * 1.4, size.y * .6}, colour, .34);
    for (double down : steps(0, size.y, 1.6)) {
        const double reach = size.x * random.between(0, 1);
        const Point place = top + Point{random.spread(reach), down};
        const Radii glint{random.between(3, 7 + down * .06), .6 + down * .005};
        // Opacity falls from .7 at the top to .35 halfway and zero at the foot, so size.y must not
        // be zero.
        gleam += oval(place, glint, tone(colour, .3)).opacity(.7 * (1 - down / size.y));
    }
    return gleam;
}

} // namespace level1::art::cut_scenes
