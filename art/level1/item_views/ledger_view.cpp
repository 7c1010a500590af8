// The ledger, among old bills on a clerk's desk. It opens on the code of the keypad.
#include "art/level1/clues.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"
#include "levels/level1/answers.h"

namespace level1::art::item_views {
namespace {

// Paints a leather-topped desk strewn with bills, blots and writing things, then opens a ledger on
// it to a page of accounts and a page with a sketched safe over the keypad's code. The digits are
// read from keypadCode, so the drawing follows the answer. The helpers take a Random by reference
// and draw from it in turn, so adding or reordering a draw changes what is drawn later from the
// same one. Each page has its own Random, which keeps changes on the desk from altering the pages.
constexpr int open = 24;
constexpr Colour clerksInk = "#2c2838";

Node desk(Random& random) {
    constexpr Colour leather = "#38503c";
    constexpr Rect skiver{236, 20, 1000, 622};
    const Node wood{rect(window, oak), figure(random, window.inset(-20), 110)};
    Node tooling{rectLine(skiver.inset(12), things::gold, 2), rectLine(skiver.inset(34), things::gold, 1.2)};
    for (double x : steps(skiver.x + 60, window.right(), 50))
        tooling += curl(things::gold).at(x, skiver.bottom() - 23);
    for (double y : steps(skiver.y, skiver.bottom() - 90, 50))
        tooling += curl(things::gold).rotated(90).at(skiver.x + 23, y);
    const Node inset{rect(skiver, leather).stroked(ink, 3), tooling.opacity(.75),
                     ovalLine({980, 190}, {46}, ink, 5).opacity(.2)};
    // Wood and leather are grained apart, so the wood's streaks don't run over the leather. Its
    // low frequency across and high frequency down draw the noise out into long lines.
    return {wood.filtered(grain({.frequency = {.006, .3}, .strength = .35, .octaves = 2})),
            inset.clipped(window).filtered(grain({.frequency = {.3}, .strength = .28, .octaves = 2})),
            scuffs(random, window, {.count = 140, .length = 18})};
}

Node bill(Random& random, Colour colour) {
    const Node stampMark{ovalLine({0, 0}, {24}, wine, 2.4), ovalLine({0, 0}, {18}, wine, 1),
                         fill(things::star(), wine)};
    return {
        shape(
            "M-80 -115 H80 V108 l-10 7 l-12 -6 l-14 6 l-18 -5 l-16 5 l-20 -6 l-22 6 l-20 -5 l-16 5 l-12 -4Z",
            face(colour)),
        acanthusScroll(clerksInk).at(0, -92),
        line("M-66 -72 H66 M34 -72 V84 M-66 84 H66", wine, 1).opacity(.6),
        line(things::handwriting(random, {-64, -50, 92, 120}, 17), clerksInk, .9),
        stampMark.opacity(.5).at(40, 60)};
}

Node clutter(Random& random) {
    Node strewn = lying(bill(random, "#d8c8a0").rotated(-24).at(270, 190), 3);
    strewn += lying(bill(random, "#c8d0c4").rotated(12).at(330, 150), 3);
    strewn += lying(bill(random, paper).rotated(20).at(1010, 590), 3);
    for (int blot = 0; blot < 9; ++blot)
        strewn += dot(random.within({900, 270, 150, 90}), blot ? 9. / blot : 13, "#10101c").opacity(.8);
    strewn += lying(spectacles().rotated(-84).at(1036, 310), 7);
    strewn += lying(pencil().rotated(-102).at(232, 520), 5);
    return strewn;
}

Node lightMap() {
    return {rect(stage, "#282c40"), glow({560, 60}, {860, 600}, "#8c7c48", .7).screened(),
            glow(middle + Point{40, -20}, {660, 470}, "#a07c50", .9).screened(),
            level_kit::vignette(window, .65)};
}

Node ruling() {
    // The rules fall at -32, -27, -22 and so on. The writing on both pages starts at -27.4 and
    // uses the same spacing of 5, so a change of step here has to be made there too.
    Path lines;
    for (double y : steps(-32, 38, 5))
        lines += segment({-28, y}, {28, y});
    return line(lines, "#5a84a8", .16).opacity(.6);
}

Facing accounts() {
    Random random("accounts");
    Node columns{ruling(), line("M-21 -42 V42 M13 -42 V42 M14 -42 V42 M-28 -36.6 H28", "#b0403a", .22)};
    columns += line(things::handwriting(random, {-19, -27.4, 31, 55}, 5), clerksInk, .28);
    columns += line(things::handwriting(random, {16, -27.4, 12, 55}, 5), clerksInk, .28);
    // The rows are 5 apart like the rules: at -28 the tick's lowest point is -27.6, just above the
    // rule at -27. About seven rows in ten get one.
    for (double y : steps(-28, 27, 5))
        if (random.chance(.7))
            columns += line("M-26 -1 l1 1.4 l2.2 -3.4", "#a02c28", .35).at(0, y);
    return page(Ledger, true, {columns, line("M14 30 H27 M14 31 H27", clerksInk, .3)});
}

/// A line drawn freehand: it wavers, and the pen goes over it twice.
Node penned(Random& random, const std::vector<Point>& course, double width) {
    // Each pass shifts each point afresh, so the two strokes part slightly, and the second is
    // thinner and fainter: a width of 2.6 comes back as 1.56. A closed course repeats its first
    // point, but that copy is shifted separately too, so the corner may not quite meet.
    Node strokes;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Point> wavering;
        for (Point point : course)
            wavering.push_back(point + Point{random.spread(1.6), random.spread(1.6)});
        strokes += line(polyline(wavering), clerksInk, width * (pass ? .6 : 1)).opacity(pass ? .6 : .9);
    }
    return strokes;
}

/// The keypad as the clerk drew it: round keys under a window, hatched on its shaded side.
Node inkedKeypad(Random& random) {
    Node sketch{penned(random, {{-46, -134}, {46, -134}, {48, -2}, {-46, 0}, {-46, -134}}, 2.6),
                penned(random, {{-34, -124}, {34, -124}, {34, -106}, {-34, -106}, {-34, -124}}, 1.6)};
    for (double y : steps(-92, -14, 24))
        for (double x : {-24., 0., 24.})
            sketch +=
                Node{ovalLine({x, y}, {8.4, 7.6}, clerksInk, 1.8).rotated(random.spread(8)),
                     line(Path(Point{x + 3, y + 6.4}).curveTo({x + 8, y + 4}, {x + 8.4, y}), clerksInk, 1.2)};
    Path hatching;
    for (double y : steps(-128, -6, 7))
        hatching += segment({47, y}, {54, y - 6});
    return {sketch, line(hatching, clerksInk, .9).opacity(.7)};
}

/// The safe that the keypad sits in, so that the sketch reads as a strongbox and not as a reckoner.
Node inkedSafe(Random& random) {
    constexpr double left = -90, right = 90, top = -162, foot = 16;
    Node safe{penned(random, {{left, top}, {right, top}, {right + 2, foot}, {left, foot}, {left, top}}, 3),
              penned(random,
                     {{left + 12, top + 12},
                      {right - 12, top + 12},
                      {right - 12, foot - 12},
                      {left + 12, foot - 12},
                      {left + 12, top + 12}},
                     1.4)};
    for (double y : {top + 34, foot - 46})
        safe += penned(random,
                       {{left - 5, y}, {left - 5, y + 16}, {left + 3, y + 16}, {left + 3, y}, {left - 5, y}},
                       1.6);
    for (double x : {left + 8, right - 24})
        safe += penned(random, {{x, foot}, {x, foot + 9}, {x + 16, foot + 9}, {x + 16, foot}}, 2);
    safe += ovalLine({right - 32, -80}, {9}, clerksInk, 2).opacity(.9);
    safe += penned(random, {{right - 32, -80}, {right - 30, -52}}, 2.4);
    Path shade;
    for (double y : steps(top + 6, foot - 4, 9))
        shade += segment({right + 3, y}, {right + 10, y - 7});
    for (double x : steps(left + 4, right, 11))
        shade += segment({x, foot + 12}, {x + 7, foot + 5});
    safe += line(shade, clerksInk, .9).opacity(.6);
    // Scaled by .74 and moved, the keypad spans about -48 to 22 across and -129 to -30 down. That
    // keeps it within the door's inner frame, -78 to 78 by -150 to 4, and clear of the handle at
    // 58.
    return {safe, inkedKeypad(random).scaled(.74).at(-14, -30)};
}

/// The code beneath the sketch, each figure underlined twice by a hurried pen.
Node inkedCode(Random& random) {
    Node code;
    // Starting at -112 with 75 between figures centres a code of four: -112, -37, 38, 113. A
    // longer or shorter code would need another start.
    double x = -112;
    for (const char digit : keypadCode) {
        code +=
            fill(lettering({digit}, 64, "Noto Serif Italic"), clerksInk).rotated(random.spread(4)).at(x, 86);
        code += penned(random, {{x - 24, 114}, {x, 112}, {x + 24, 115}}, 1.6);
        x += 75;
    }
    return code;
}

Facing answer() {
    Random random("ledger answer");
    // At .146 the sketch and the code reach from about -23 to 18 down the page, between the line
    // of writing at -27.4 and the red strokes near 23.
    return page(Ledger, false,
                {ruling().opacity(.6), line("M-28 -36.6 H28", "#b0403a", .22),
                 line(things::handwriting(random, {-24, -27.4, 48, 0}, 5), clerksInk, .28),
                 Node{inkedSafe(random), inkedCode(random)}.scaled(.146).at(0, 1),
                 line("M-27 23 Q0 21.4 27 23 M-22 25 Q0 23.6 24 25", "#a02c28", .5)});
}

Symbol ledgerView() {
    const View view{lightMap()};
    Random random("ledger desk");
    Symbol clip(open);
    clip.label("a1", 1).label("a2", open);
    // A braced list is evaluated from left to right, so the desk takes its random draws before the
    // clutter.
    clip.add(view.backdrop({desk(random), clutter(random)}));
    addUnfolding(clip, view,
                 {things::bookBoard, 5.2, things::cover(Ledger), accounts(), answer(),
                  things::bookEdges(Ledger), ribbon(Ledger)},
                 open);
    return clip;
}

const Export exportView{"VRN_1", "iner7", ledgerView};

} // namespace
} // namespace level1::art::item_views
