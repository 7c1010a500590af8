// The wallet, on a marble washstand under a slatted shutter. A card slides out with the dials' numerals.
#include "art/level1/clues.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"

namespace level1::art::item_views {
namespace {

using things::gold;
using things::walletArea;

constexpr int open = 22, drawnOut = 32, shown = 46;
constexpr double walletScale = 4.5, pocketTop = -12;
constexpr Colour lining = "#b07a48";

Node veins(Random& random, int count, Colour colour, double width) {
    Node marks;
    for (int vein = 0; vein < count; ++vein) {
        Point point = random.within({-100, -60, 1100, 500});
        double heading = random.between(15, 60);
        for (int piece = 0; piece < 60; ++piece) {
            const Point next = point + polar({13}, heading + random.spread(45));
            heading += random.spread(9);
            marks += line(segment(point, next), colour, width * sine(3 * piece) * random.between(.4, 1));
            point = next;
        }
    }
    return marks.clipped(window);
}

Node marble() {
    constexpr Colour ground = "#a9aca8";
    Random random("marble");
    return {rect(window, ground).filtered(grain({.frequency = {.008, .014}, .strength = .4, .octaves = 4})),
            veins(random, 9, "#4c5860", 20).filtered(blur(8, 0)).opacity(.45),
            veins(random, 16, "#38404a", 2.6).opacity(.55), veins(random, 7, "#f4f0e4", 2.4).opacity(.6)};
}

Node washstand() {
    const Path chainCourse = "M296 150 C330 80 450 96 470 130 C500 180 560 110 640 116 S760 150 820 70";
    const Node chain{line(chainCourse, tone(gold, -.4), 3), line(chainCourse, gold, 8).dashed({5, 11})};
    return {
        marble(),
        lying(chain.filtered(relief({.softness = 1.2})), 3),
        lying(pocketWatch().rotated(24).at(256, 240), 9),
        lying({coin(things::silver).rotated(30).at(1016, 540),
               coin(things::copper).scaled(1.15).rotated(-50).at(950, 636)},
              3),
        lying(coin(gold).rotated(-14).at(1032, 574), 4),

    };
}

Node lightMap() {
    Node slats;
    for (double y : steps(-420, 420, 84))
        slats += rect({-420, y, 840, 46}, linear({{0, "#6c84bc", 0}, {.6, "#6c84bc"}}, rightwards));
    return {rect(stage, "#262a42"), slats.rotated(-24).at(860, 360).filtered(blur(6, .05)).opacity(.6),
            glow({200, 180}, {560, 480}, "#a0682c", .7).screened(),
            glow(middle, {560, 400}, "#98784c", .95).screened(), house::vignette(window, .75)};
}

Node pocket(double top) {
    const Path lip = Path(Point{-33, top}).curveTo({0, top + 7}, {33, top});
    const Path outline = Path(lip).lineTo({33, 43}).lineTo({-33, 43}).close();
    return {shape(outline, face(lining), .3), line(lip, tone(lining, .5), .5).at(0, .4),
            line(lip, "#f0dcb0", .45).dashed({1.6, 1.5}).at(0, 2.2)};
}

Facing inside(const Node& contents, double foldSide) {
    const Paint fold = linear({{0, plum, .7}, {.1, plum, 0}}, rightwards);
    return {.ground = {rect(walletArea, face(tone(things::walletLeather, -.15))),
                       rect(walletArea.inset(3), face("#5c2a2c")), contents,
                       rectLine(walletArea.inset(1.7), "#ecd09a", .5, 2).dashed({1.8, 1.6}),
                       rect(walletArea, fold).scaled(foldSide, 1)},
            .grain = things::leatherGrain};
}

Node keepsakes() {
    const Node banknote{shape(Rect{-27, -16, 54, 32}, face("#a9bf9a"), .3),
                        rectLine({-24.6, -13.6, 49.2, 28}, "#47664a", 1.4).dashed({.4, .9}).squareEnded(),
                        ovalLine({0, -2}, {8}, "#47664a", .6),
                        level_kit::emblem(level_kit::Emblem::Crown, "#47664a").scaled(.22).at(0, -2),
                        mirrored(curl("#47664a").scaled(.28).at(9, -4))};
    const Node ticket{shape(Rect{-13, -8, 26, 16}, face("#d89a78"), .3),
                      line("M-7 -8 V8", ink, .5).dotted(1.4), line("M-4 -4.6 H10 M-4 -2 H6", wine, .8),
                      dot({-10, -4}, 1.1, ink)};
    return {banknote.rotated(-4).at(0, -23), pocket(pocketTop), ticket.rotated(7).at(-8, 11), pocket(12),
            flourish(tone(lining, -.4)).scaled(.42).at(0, 30)};
}

/// 580 by 400 units, as large as it is shown in the end.
Node card() {
    constexpr Rect edge{-290, -200, 580, 400};
    const Node board{rect(edge, linear({{0, "#faf0d4"}, {1, "#e2cfa2"}}, {.5, 1}), 16).stroked(gold, 4),
                     glow({230, 150}, {70, 50}, "#9a6a2c", .2), glow({-240, -150}, {60}, "#9a6a2c", .16)};
    return {lying(board.filtered(grain({.frequency = {.2}, .strength = .08})), 12),
            rectLine(edge.inset(14), tone(gold, -.3), 1.6, 8),
            cornerMounts(edge.inset(20), tone(gold, -.3), 1.2), dialsClue().scaled(1.28).at(0, 6)};
}

Node cardPocket() {
    return Node{pocket(pocketTop), leaf(tone(lining, -.4)).scaled(1.1).at(0, 18)}.filtered(
        grain({.frequency = things::leatherGrain, .strength = .2, .octaves = 2}));
}

Symbol walletView() {
    const View view{lightMap()};
    const Folder wallet{walletArea, walletScale, things::walletCover(), inside(keepsakes(), -1),
                        inside({}, 1)};
    Symbol clip(shown);
    clip.label("a1", 1).label("a2", open).label("a3", shown);
    clip.add(view.backdrop(washstand()));

    constexpr Key tucked{.x = 162, .y = -32, .scale = .48},
        clear{.x = 166, .y = -150, .scale = .48, .rotation = -4};
    Symbol loneCard;
    loneCard.add(loose(view, card(), middle));
    addUnfolding(clip, view, wallet, open, [&](int firstSeen) {
        clip.add(loneCard).at(middle).frames(firstSeen, drawnOut).key(open, tucked).key(drawnOut, clear);
        clip.add(view.sprite(cardPocket().at(wallet.onRight()))).from(firstSeen);
    });
    clip.add(loneCard).at(middle).from(drawnOut + 1).key(drawnOut, clear).key(shown, {.rotation = -2});
    clip.touch({middle.x + 20, middle.y - 150, 284, 170}).frame(open);
    return clip;
}

const Export exportView{"VRN_1", "iner6", walletView};

} // namespace
} // namespace level1::art::item_views
