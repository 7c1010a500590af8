// The store room's diamond lattice: the window grille, the cabinet's fretted doors, the painted shelf edges
// and the baskets' weave all repeat it.
#include "art/level4/store/store.h"

namespace level4::art::store {

Node lattice(Rect area, double pitch, const Paint& bar, double width) {
    const double reach = area.width + area.height;
    Path rising, falling;
    for (double along = -reach; along <= reach; along += pitch) {
        rising += segment({area.x + along, area.bottom()}, {area.x + along + reach, area.bottom() - reach});
        falling += segment({area.x + along, area.y}, {area.x + along + reach, area.y + reach});
    }
    // Shadow first, so the bars stand off what lies behind them.
    return Node{line(rising, black, width).opacity(.35).at(width * .5, width * .6),
                line(falling, black, width).opacity(.35).at(width * .5, width * .6), line(rising, bar, width),
                line(falling, bar, width)}
        .clipped(Path(area));
}

Node diamondBorder(Rect strip, Colour first, Colour second, Colour ground) {
    Node band{rect(strip, ground)};
    const double h = strip.height, half = h * .42, middle = strip.y + h / 2;
    int index = 0;
    for (double x = strip.x + h * .5; x < strip.right(); x += h, ++index)
        band +=
            fill(polygon({{x, middle - half}, {x + half, middle}, {x, middle + half}, {x - half, middle}}),
                 index % 2 ? second : first);
    band += line(segment({strip.x, strip.y + h * .08}, {strip.right(), strip.y + h * .08}), ground, h * .08);
    return band.clipped(Path(strip));
}

Node diamondWeave(Rect area, Colour cane, double pitch) {
    // Flat canes run on both diagonals, over one and under the next, so that the gaps between them are
    // diamonds; each cane is lit along its upper edge.
    Node weave{rect(area, tone(cane, -.6))};
    const double reach = area.width + area.height, w = pitch * .38;
    for (int sense : {1, -1}) {
        int index = 0;
        for (double along = -reach; along <= reach; along += pitch, ++index) {
            const Point from{area.x + along, sense > 0 ? area.bottom() : area.y};
            const Point to = from + Point{reach, -sense * reach};
            const Colour c = tone(cane, (index % 3) * .06 - (sense > 0 ? 0 : .12));
            weave += line(segment(from, to), c, w);
            weave += line(segment(from + Point{0, -w * .3}, to + Point{0, -w * .3}), tone(c, .3), w * .25)
                         .opacity(.6);
        }
    }
    // Where a rising cane passes under a falling one, a short shadow.
    for (double y = area.y; y < area.bottom(); y += pitch / 2)
        for (double x = area.x + (int((y - area.y) / (pitch / 2)) % 2) * pitch / 2; x < area.right();
             x += pitch)
            weave += dot({x, y}, w * .35, tone(cane, -.7)).opacity(.5);
    return weave.clipped(Path(area));
}

} // namespace level4::art::store
