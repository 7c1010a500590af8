// The wallet, on a tweed coat under a slatted shutter. A card slides out with the dials' numerals.
#include "art/level1/clues.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"

namespace level1::art::item_views {
namespace {

using things::gold;
using things::walletArea;

// The card leaves its pocket from `open` to `drawnOut` and grows until `shown`, which is also the
// clip's length.
constexpr int open = 22, drawnOut = 32, shown = 46;
constexpr double walletScale = 4.5, pocketTop = -12;
constexpr Colour lining = "#94603a";

Node herringbone() {
    constexpr Colour wool = "#6a6a58";
    constexpr double band = 19, half = 620;
    Path twill;
    // Each row adds one stroke falling to the right and one rising beside it, set 4 lower at their
    // meeting. The pair is 38 wide, the step at which the stripes are repeated below.
    for (double y : steps(-half, half, 9))
        twill += polyline({{0, y}, {band - 2, y + band}})
                     .moveTo({band, y + band + 4})
                     .lineTo({2 * band - 2, y + 4});
    const Node stripe = stamp(line(twill, tone(wool, -.5), 4.2));
    Node cloth = rect({-half, -half, 2 * half, 2 * half}, wool);
    // The outermost strokes run past the square of cloth, so coat() has to clip what it gets from
    // here.
    for (double x : steps(-half, half, 2 * band))
        cloth += stripe.at(x, 0);
    return cloth;
}

Node coatButton() {
    constexpr Colour horn = "#8a5c34";
    return {dot({0, 0}, 32, ball(horn)),
            dot({0, 0}, 23, linear({{0, tone(horn, -.6)}, {1, tone(horn, .2)}}, {1, 1})),
            mirrored({dot({7, -7}, 4, ink), dot({7, 7}, 4, ink), line("M7 -7 V7", tone(horn, .3), 2.4)})};
}

Node coat() {
    const Path lapel = "M1110 60 H900 C960 260 930 480 760 720 H1110Z";
    const Path creases =
        "M150 470 C300 500 420 600 470 720 M380 60 C420 200 300 330 150 380 M620 60 C700 200 760 420 640 720";
    // Order matters: the creases belong to the cloth beneath, then comes the lapel's shadow, then
    // the lapel over both. Its weave is turned the other way, -22 degrees against 14, so that it
    // stands out as a separate piece.
    const Node cloth{
        herringbone().rotated(14).at(middle).clipped(window),
        Node{line(creases, plum, 46).opacity(.55), line(creases, cream, 22).opacity(.25).at(-30, -26)}
            .filtered(blur(15, .1)),
        softShadow(lapel, 9, .9).at(-8, 4),
        herringbone().rotated(-22).at(middle).clipped(lapel),
        line(lapel, cream, 7).opacity(.2).at(3, 0),
        line(lapel, paper, 1.8).dashed({8, 7}).opacity(.6).at(20, 0)};
    return {cloth.clipped(window).filtered(grain({.frequency = {.45}, .strength = .55, .octaves = 2})),
            lying({coatButton().at(1024, 330), coatButton().rotated(20).at(956, 636)}, 5)};
}

Node belongings() {
    // The chain starts inside the watch's ring, which lands near (279, 162) once the watch is
    // scaled, turned and placed. Move the two together.
    const Path chainCourse = "M280 150 C320 80 450 96 470 130 C500 180 560 110 640 116 S760 150 820 70";
    const Node chain{line(chainCourse, tone(gold, -.4), 3), line(chainCourse, gold, 8).dashed({5, 11})};
    // The gold coin is laid down separately and last, because it overlaps the silver one: their
    // centres are about 40 apart and each has a radius of 25.
    return {

        lying(chain.filtered(relief({.softness = 1.2})), 3),
        lying(pocketWatch().scaled(.9).rotated(24).at(246, 236), 9),
        lying({coin(things::silver).rotated(30).at(232, 540),
               coin(things::copper).scaled(1.15).rotated(-50).at(326, 642)},
              3),
        lying(coin(gold).rotated(-14).at(250, 576), 4),

    };
}

Node lightMap() {
    Node slats;
    for (double y : steps(-420, 420, 84))
        slats += rect({-420, y, 840, 46}, linear({{0, "#6c84bc", 0}, {.6, "#6c84bc"}}, rightwards));
    // Screening can only brighten, so the dark glow in the middle has to come before the two warm
    // lights. The vignette is last and darkens them all.
    return {rect(stage, "#262a42"),
            slats.rotated(-24).at(860, 360).filtered(blur(6, .05)).opacity(.55),
            glow(middle + Point{40, 0}, {420, 330}, "#343044"),
            glow({200, 360}, {560, 600}, "#b87c38", .8).screened(),
            glow(middle, {560, 400}, "#98784c", .95).screened(),
            level_kit::vignette(window, .75)};
}

Node pocket(double top) {
    // The lip sags by half the control point's 7, so pocket(12) has its edge at 12 on the sides
    // and 15.5 in the middle.
    const Path lip = Path(Point{-33, top}).curveTo({0, top + 7}, {33, top});
    const Path outline = Path(lip).lineTo({33, 43}).lineTo({-33, 43}).close();
    return {shape(outline, face(lining), .3), line(lip, tone(lining, .5), .5).at(0, .4),
            line(lip, "#f0dcb0", .45).dashed({1.6, 1.5}).at(0, 2.2)};
}

Facing inside(const Node& contents, double foldSide) {
    const Paint fold = linear({{0, plum, .7}, {.1, plum, 0}}, rightwards);
    // The shade of the fold lies along the left edge, and a foldSide of -1 flips it to the right
    // for the left half. The flip is about x = 0, so walletArea must stay centred there.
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
    // Every pocket reaches down to 43, so they go from the highest to the lowest, each after the
    // paper that is tucked into it.
    return {banknote.rotated(-4).at(0, -23), pocket(pocketTop), ticket.rotated(7).at(-8, 11), pocket(12),
            acanthusScroll(tone(lining, -.4)).scaled(.42).at(0, 30)};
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
    // This pocket is not part of the right half's contents, because the card has to pass between
    // the two. It therefore brings its own leather grain.
    return Node{pocket(pocketTop), rosette(tone(lining, -.4)).scaled(1.05).at(0, 18)}.filtered(
        grain({.frequency = things::leatherGrain, .strength = .2, .octaves = 2}));
}

Symbol walletView() {
    const View view{lightMap()};
    const Folder wallet{.area = walletArea,
                        .scale = walletScale,
                        .cover = things::walletCover(),
                        .left = inside(keepsakes(), -1),
                        .right = inside({}, 1),
                        .edges = things::walletEdges(),
                        .leaves = tone(things::walletLeather, -.25)};
    Symbol clip(shown);
    clip.label("a1", 1).label("a2", open).label("drawOut", open + 5).label("a3", shown);
    clip.add(view.backdrop({coat(), belongings()}));

    // Offsets from the middle of the window, before the slant. At .48 the card is 278 wide, within
    // the pocket's 66 x 4.5 = 297. Raised to -150, its foot is at -150 + 96 = -54, which equals
    // pocketTop times walletScale.
    constexpr Key tucked{.x = 162, .y = -32, .scale = .48},
        clear{.x = 166, .y = -150, .scale = .48, .rotation = -4};
    Symbol loneCard;
    loneCard.add(loose(view, card(), middle - Point{40, 0}));
    // The card is added before the pocket, so the pocket hides its lower part while it slides up.
    addUnfolding(clip, view, wallet, open, [&](int firstSeen) {
        clip.add(loneCard)
            .at(middle)
            .frames(firstSeen, drawnOut)
            .key(open, slanted(tucked, middle))
            .key(drawnOut, slanted(clear, middle));
        clip.add(view.sprite(cardPocket().at(wallet.onRight()))).from(firstSeen);
    });
    // The same card again, now above the wallet and its pocket. Its first key repeats the pose in
    // which the other placement ended, so the change of layer doesn't show; it then straightens to
    // -2 degrees at full size.
    clip.add(loneCard)
        .at(middle)
        .from(drawnOut + 1)
        .key(drawnOut, slanted(clear, middle))
        .key(shown, {.rotation = -2});
    // The area spans 20 to 304 to the right of the middle, just round the tucked card, which spans
    // 23 to 301.
    clip.touch(slanted(Rect{middle.x + 20, middle.y - 150, 284, 170})).frame(open);
    return clip;
}

const Export exportView{"VRN_1", "iner6", walletView};

} // namespace
} // namespace level1::art::item_views
