// The icon of the window and the desktop: a gilt keyhole with candlelight behind it.
#include "art/interface/style.h"

namespace {

using namespace kit;

/// 256 pixels each way.
constexpr Rect tile{0, 0, 256 / 1.5, 256 / 1.5};

Node escutcheon() {
    // The large arc runs over the top from one side of the slot to the other; the slot then flares
    // from 20 to 34 units wide.
    const Path opening = "M-10 2 A20 20 0 1 1 10 2 L17 42 H-17Z";
    const Paint candlelight =
        radial({{0, "#fffbe0"}, {.45, "#ffc860"}, {1, "#c8541c"}}, {.centre = {.5, .35}, .radius = .7});
    const Node scrolls = mirrored(curl(ui::gold).rotated(-62).at(24, 44));
    return {glow({0, 0}, {70, 74}, "#ffb050", .5),
            ui::gilded({scrolls, flourish(ui::gold).scaled(1.05).at(0, -46)}), fill(opening, candlelight),
            ui::giltRim(opening, 6)};
}

Symbol icon() {
    const Path plate = ui::rounded(tile.inset(7), 32);
    const Node night = fill(plate, radial({{0, "#2b4470"}, {1, "#0c1128"}}, {.radius = .7}));
    // The plate stops 7 units short of the tile. The almost invisible black square makes the
    // painted extent reach the tile's own edges all the same.
    return faces({Picture(
        {rect(tile, black).opacity(.01), night, escutcheon().at(tile.point(.5, .54)), ui::giltRim(plate, 6)},
        tile)});
}

const Export iconExport{"Desktop", "icon", icon};

} // namespace
