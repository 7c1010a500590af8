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
        band += fill(polygon({{x, middle - half}, {x + half, middle}, {x, middle + half}, {x - half, middle}}),
                     index % 2 ? second : first);
    band += line(segment({strip.x, strip.y + h * .08}, {strip.right(), strip.y + h * .08}), ground, h * .08);
    return band.clipped(Path(strip));
}

Node diamondWeave(Rect area, Colour cane, double pitch) {
    // Canes over two, under two, stepping one along each row: the twill turns into diamonds.
    Node weave{rect(area, tone(cane, -.55))};
    const double w = pitch * .5;
    int row = 0;
    for (double y = area.y; y < area.bottom(); y += w, ++row) {
        int column = 0;
        for (double x = area.x - w * 4; x < area.right(); x += w, ++column) {
            const int phase = (column + (row % 8 < 4 ? row : 8 - row)) % 4;
            const bool over = phase < 2;
            const Colour c = over ? tone(cane, .08 * ((row + column) % 3)) : tone(cane, -.28);
            weave += rect({x + .3, y + .3, w - .6, w - .6}, linear({{0, tone(c, .2)}, {1, tone(c, -.2)}}), w * .2);
        }
    }
    return weave.clipped(Path(area));
}

} // namespace level4::art::store
