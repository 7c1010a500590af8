// The coin, and what shows a price or a balance.
#include "art/interface/coin.h"

namespace ui {
using namespace kit;

Node coin(double radius) {
    constexpr double drawn = 40;
    // The dark disc set off to the lower right shows as the coin's thickness. The ring at radius
    // 31 runs from dark to light, against the rim's light to dark, so the middle looks sunken.
    const Node struck{
        dot({1.5, 2.5}, drawn, "#5e3a10").stroked(ink, 1.5, .8),
        dot({}, drawn, linear({{0, "#fff2b4"}, {.35, "#ecbc4e"}, {1, "#9a6418"}}, {.7, 1})),
        ovalLine({}, {35.2}, "#7c4e14", 2).dotted(5.53).opacity(.8),
        dot({}, 31, linear({{0, "#6e4210"}, {1, "#ffeaa0"}}, {.7, 1})),
        dot({}, 29, radial({{0, "#f6cf62"}, {.6, "#d9a032"}, {1, "#b0761e"}}, {{.4, .35}, .7})),
        leaf("#ffe9a0")
            .scaled(1.85)
            .filtered(relief({.softness = 1.1, .depth = 1.8}))
            .filtered(castShadow({.offset = {1, 1.5}, .softness = .7, .strength = .55})),
        line("M-34 -15 A37 37 0 0 1 -8 -36.5", white, 2).opacity(.75),
    };
    return struck.scaled(radius / drawn);
}

Node coinHeap(int count) {
    // The front coins come first, so a small count still makes a compact heap. There are ten
    // places, and count must not exceed that.
    constexpr Point places[] = {{0, 14},   {-30, 18}, {30, 18}, {-16, -6}, {17, -8},
                                {-52, 22}, {53, 22},  {-40, 0}, {41, -1},  {0, -26}};
    const Node one = stamp(coin(23));
    Node heap = glow({0, 36}, {40. + 6 * count, 12}, black, .6);
    // Counting down draws the rear coins first. The turn comes from the index alone, so a heap
    // looks the same each time: index 3 gives 141 % 50 - 20, or 21 degrees.
    for (int index = count - 1; index >= 0; --index)
        heap += one.rotated(index * 47 % 50 - 20).at(places[index]);
    return heap;
}

Node coinPill(double width, double height) {
    const Path outline = rounded(centred(width, height), height / 2);
    return {
        fill(outline, linear({{0, "#0c0809"}, {1, "#2a1c1a"}})).filtered(castShadow({.offset = {0, 2}})),
        giltRim(outline, height * .05),
        coin(height * .58).at((height * .9 - width) / 2, -height * .02),
    };
}

Field coinPillField(double width, double height, std::string text) {
    // Starts just right of the coin in coinPill, so both must be given the same size. At 68 by 28
    // the coin ends at -5.16 and the box runs from -4.6 to 27, 7 short of the pill's end.
    const Rect box{height * 1.05 - width / 2, -height / 2, width - height * 1.3, height};
    return {.box = box, .style = labelText(height * .3 + 10), .text = std::move(text)};
}

Symbol priceTag(std::string price, std::string fieldName) {
    constexpr double width = 68, height = 28;
    Symbol tag;
    tag.add(coinPill(width, height));
    tag.add(std::move(fieldName), coinPillField(width, height, std::move(price)));
    return tag;
}

} // namespace ui
