// The diary, on a satin quilt in the moonlight. It opens on the signs of the casket's wheels.
#include "art/level1/clues.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"

namespace level1::art::item_views {
namespace {

// Paints a quilted bed with trinkets under moonlight and lamplight, then has a shut diary open on
// it into two written pages. diaryView puts the backdrop down first and hands the cover, pages,
// edges and ribbon to addUnfolding, which adds the moving layers over it. The same View, and so
// the same light map, serves both. open is the clip's length and the frame on which the book lies
// flat, so it has to reach both the label and addUnfolding.
constexpr int open = 24;

Node quilt() {
    constexpr Colour satin = "#4f6488";
    constexpr double pitch = 124;
    constexpr Rect puff{0, 0, pitch, pitch};
    const Node cell = stamp({
        rect(puff, radial({{0, tone(satin, .4)}, {.45, satin}, {1, tone(satin, -.55)}},
                          {.centre = {.42, .46}, .radius = .7})),
        line("M4 4 l24 18 M4 4 l14 28 M120 120 l-26 -16 M120 120 l-14 -26 M120 4 l-22 20 M4 120 l20 -22",
             tone(satin, -.6), 2)
            .opacity(.25),
        rectLine(puff, tone(satin, .5), 1.4).dashed({5, 5}).opacity(.6),
    });
    // A button sits on the corner where four cells meet. Gathering the buttons apart from the
    // cloth keeps cells laid later from covering parts of them.
    Node cloth, buttons;
    for (double x : steps(-5 * pitch, 5 * pitch, pitch))
        for (double y : steps(-5 * pitch, 5 * pitch, pitch)) {
            cloth += cell.at(x, y);
            buttons += Node{glow({1, 2}, {18}, plum, .8), dot({0, 0}, 7, ball(satin))}.at(x, y);
        }
    return Node{cloth, buttons}.rotated(38).at(middle).clipped(window).filtered(
        grain({.frequency = {.9, .3}, .strength = .14, .octaves = 1}));
}

Node bed() {
    return {
        quilt(),
        lying(doily(250).at(1010, 640), 2),
        lying(
            pearls("M1110 250 C1010 190 930 110 860 130 C780 160 900 260 980 200 C1030 160 1000 110 980 70"),
            4),
        lying(rose().rotated(-3).at(226, 330), 8),
        lying({petal().rotated(70).at(352, 640), petal().scaled(.8).rotated(-30).at(430, 676),
               petal().scaled(.9).rotated(200).at(300, 120)},
              4),
    };
}

Node lightMap() {
    Node panes;
    for (double x : {-330, -95, 140})
        for (double y : {-330, -20})
            panes += rect({x, y, 212, 286}, "#6078b0");
    return {rect(stage, "#282a48"),
            panes.at({{1, .18}, {-.4, 1}, {900, 300}}).filtered(blur(11, .1)).opacity(.5),
            glow(middle + Point{150, 0}, {330, 320}, "#302c3c"),
            glow({120, 620}, {560, 480}, "#a86c38", .7).screened(),
            glow(middle + Point{60, 0}, {640, 440}, "#a4804c", .95).screened(),
            level_kit::vignette(window, .7)};
}

// The drawings on a page are laid out round (0, 0), which page then moves close to the middle of
// the board.
Facing entry() {
    Random random("diary entry");
    const Node pressedFlower{rose().scaled(.085).at(0, -10).opacity(.8),
                             rect({-5, 9, 10, 2.6}, "#c8b07c").opacity(.85)};
    return page(Diary, true,
                {line(things::handwriting(random, {-25, -34, 49, 36}, 5.8), "#3c2c50", .3),
                 line(things::handwriting(random, {-4, 7, 28, 26}, 5.8), "#3c2c50", .3),
                 pressedFlower.rotated(-14).at(-16, 22)});
}

Facing answer() {
    Random random("diary answer");
    return page(Diary, false,
                {line(things::handwriting(random, {-24, -34, 49, 5}, 5), "#3c2c50", .3),
                 casketClue().scaled(.146).at(0, 0),
                 line(things::handwriting(random, {-24, 28, 49, 0}, 5), "#3c2c50", .3),
                 acanthusScroll("#3c2c50").scaled(.24).at(0, 35)});
}

Symbol diaryView() {
    const View view{lightMap()};
    Symbol clip(open);
    clip.label("a1", 1).label("a2", open);
    clip.add(view.backdrop(bed()));
    addUnfolding(clip, view,
                 {things::bookBoard, 5.2, things::cover(Diary), entry(), answer(), things::bookEdges(Diary),
                  ribbon(Diary)},
                 open);
    return clip;
}

const Export exportView{"VRN_1", "iner3", diaryView};

} // namespace
} // namespace level1::art::item_views
