// The scroll, on a damask runner by candlelight. It unrolls on the order of the puzzle box's tiles.
#include "art/level1/clues.h"
#include "art/level1/house/shell.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"

namespace level1::art::item_views {
namespace {

// Lays a rolled scroll on a candlelit table and unrolls it: the ribbon falls away by frame 8, the
// roll turns straight by 13, and from then to 32 two rolls move apart over a sheet that a widening
// mask uncovers. parted gives half the width of the gap for a frame and drives both the mask and
// the rolls, so the cut edge of the sheet stays under a roll. Layers go on from back to front:
// table, sheet, rolls, ribbon.
constexpr int unsealed = 8, upright = 13, unrolled = 32;
constexpr double scrollScale = 5.3, halfWidth = 272, halfHeight = 226;
constexpr Point candlePlace{236, 176};

Node runner() {
    constexpr Colour silk = "#24505a";
    constexpr Rect cloth{-620, -205, 1240, 410};
    const Node motif = stamp(house::damask(tone(silk, .2)).scaled(1.7));
    Node weave = rect(cloth, silk);
    // Odd columns drop by half the spacing of 110. column & 1 is 1 for -7 as well, where -7 % 2
    // would give -1 and lift the column instead.
    for (int column = -8; column <= 8; ++column)
        for (double y : steps(-220, 220, 110))
            weave += motif.at(column * 76, y + 55 * (column & 1));
    for (double y : {cloth.y + 14, cloth.bottom() - 14})
        weave += Node{rect({-620, -14, 1240, 28}, tone(silk, -.35)),
                      line("M-620 -11 H620 M-620 11 H620", things::gold, 2.4),
                      line("M-620 0 H620", things::gold, 7).dotted(15)}
                     .at(0, y);
    return lying(weave.clipped(cloth)
                     .filtered(grain({.frequency = {.7}, .strength = .25, .octaves = 1}))
                     .rotated(9)
                     .at(middle),
                 3);
}

Node table() {
    Random random("scroll table");
    const Node wood{rect(window, "#7a4a2a"), figure(random, window.inset(-20), 120)};
    return {
        wood.filtered(grain({.frequency = {.006, .3}, .strength = .35, .octaves = 2})),
        scuffs(random, window, {.count = 90, .length = 20}),
        runner(),
        lying(chamberstick().at(candlePlace), 9),
        lying(inkwell().at(1010, 600), 13),
        lying(quill().rotated(4).at(1000, 452), 6),
        lying(sealingWax().rotated(52).at(254, 590), 6),
    };
}

Node lightMap() {
    return {rect(stage, "#2a2c44"), glow({1120, 640}, {420, 420}, "#44548c", .8),
            glow({300, 200}, {820, 680}, "#b87a38", .85).screened(),
            glow(middle + Point{40, 20}, {520, 400}, "#7c6850", .8).screened(),
            level_kit::vignette(window, .7)};
}

Node candlelight() {
    return Node{glow({0, 0}, {220}, "#ffa840", .16), glow({0, -10}, {40}, "#ffd080", .55),
                flame().scaled(2.8, 2.3).at(0, 6)}
        .at(candlePlace);
}

Node sheet() {
    Random random("scroll sheet");
    std::vector<Point> edge;
    // The first side runs along the top from left to right and the second along the bottom from
    // right to left, so the points go once round without crossing. About one in ten may be a
    // deeper nick, up to 13 instead of 3.
    for (double side : {-1, 1})
        for (double x : steps(-halfWidth, halfWidth, halfWidth / 24))
            edge.push_back({-side * x, side * (halfHeight - random.between(0, random.chance(.1) ? 13 : 3))});
    const Path outline = polygon(edge);
    Node age = line(outline, "#8a5620", 26).opacity(.35).filtered(blur(9, .1));
    for (int stain = 0; stain < 9; ++stain)
        age += glow(random.within({-260, -210, 520, 420}), {20. + 7 * stain}, "#9a6a2c", .16);
    const Paint curling =
        linear({{0, "#7a5c34"}, {.14, "#e2cc9c"}, {.5, "#f4e4bc"}, {.88, paper}, {1, "#8a6c40"}}, rightwards);
    const Node skin = Node{fill(outline, curling), age.clipped(outline)}.filtered(
        grain({.frequency = {.08}, .strength = .12}));
    return {lying(skin, 5), ringClue().scaled(1.2).opacity(.88),
            line(things::handwriting(random, {-190, -184, 390, 0}, 20), "#5a3c20", 1.2),
            line(things::handwriting(random, {-190, 196, 330, 0}, 20), "#5a3c20", 1.2)};
}

Symbol scrollView() {
    const View view{lightMap()};
    Symbol clip(unrolled);
    clip.label("a1", 1).label("a2", unrolled);
    clip.add(view.backdrop(table(), candlelight()));

    // The cast keeps the division from being done in whole numbers, which would hold the gap at 0
    // until the last frame and then throw it open.
    const auto parted = [](int frame) {
        return halfWidth * level_kit::smooth(double(frame - upright) / (unrolled - upright));
    };
    Symbol parchment;
    parchment.add(view.sprite(sheet().at(middle)));
    // The sheet itself stays put while its mask widens. Frame 13 is left out because the mask
    // would have no width there.
    for (int frame = upright + 1; frame <= unrolled; ++frame)
        clip.add(parchment).frame(frame).masked(
            {middle.x - parted(frame), window.y, 2 * parted(frame), window.height});

    const Node roll = lying(things::bareScroll().scaled(scrollScale).rotated(-90), 12);
    constexpr Key askew{.scale = 1.12, .rotation = 62};
    // The right roll stands for the whole scroll until frame 13, when the left one joins it in the
    // same place and the two part. Each narrows as it gives up paper: with parted at 136 scaleX is
    // .79, and at 272 it is .58.
    for (double side : {-1, 1}) {
        const Layer layer =
            clip.add(loose(view, roll, middle + Point{side * 60, 0})).at(middle).from(side < 0 ? upright : 1);
        layer.key(4, askew).key(upright, {});
        for (int frame = upright + 1; frame <= unrolled; ++frame)
            layer.key(frame, {.x = side * parted(frame), .scaleX = 1 - .42 * parted(frame) / halfWidth});
    }
    // It starts in the same pose as the roll beneath, so the two look tied together.
    clip.add(loose(view, lying(things::scrollRibbon().scaled(scrollScale).rotated(-90), 5), middle))
        .at(middle)
        .until(unsealed)
        .key(1, askew)
        .key(unsealed, {.x = 70, .y = 170, .scale = 1.25, .rotation = 84, .alpha = 0, .ease = Ease::QuadIn});
    clip.touch({middle.x - 260, middle.y - 170, 520, 340}).frame(1);
    return clip;
}

const Export exportView{"VRN_1", "iner1", scrollView};

} // namespace
} // namespace level1::art::item_views
