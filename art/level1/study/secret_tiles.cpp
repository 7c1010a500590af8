// The five enamel tiles in the bookcase: one picture of the house between sunset and moonrise.
#include "art/level1/clues.h"
#include "art/level1/study/secret.h"
#include "art/level_kit/emblems.h"
#include "levels/level1/answers.h"

#include <algorithm>

namespace level1::art::study {
namespace {

// Paints one wide picture and cuts the five tiles out of it. A face finds its strip by its place
// in bookcaseTiles, so the picture is whole when the row follows that order, and changing the
// answer recuts the tiles by itself. The picture is 100 by 26, just five tile areas of 20 by 26
// side by side. The clue is the same row in its solved order.
constexpr Rect whole{-50, -13, 100, 26};
constexpr Colour gold = "#f0c868", silhouette = "#1e1626";

Node sun() {
    Node rays;
    for (double angle : steps(0, 345, 22.5))
        rays += shape("M6.4 -1.1 L10.4 0 L6.4 1.1Z", "#ffe9a0", .08).rotated(angle);
    return {glow({}, {17}, "#fff0b0", .8), rays,
            dot({}, 6, radial({{0, "#fffbe0"}, {1, "#ffc23c"}})).stroked("#b8621e", .25)};
}

Node sky() {
    // The panorama is drawn afresh for each tile, and the fixed name keeps the stars the same from
    // one to the next.
    Random random("enamel stars");
    const Path orbit = "M-47 8 C-28 -15 28 -15 47 8";
    return {
        rect(whole,
             linear({{0, "#f2a23c"}, {.25, "#e06a48"}, {.5, "#8a4478"}, {.75, "#2f3c84"}, {1, "#16204c"}},
                    rightwards)),
        motes(random, {4, -12, 45, 17}, {.count = 50, .colour = white, .radius = .36}),
        line(orbit, "#5a3410", 1.2),
        line(orbit, gold, .8),
        sun().at(-30, -1.6),
        glow({30, -2}, {14}, moonGlow, .6),
        level_kit::emblem(level_kit::Emblem::Moon, "#f4f8ff").scaled(.34).at(30, -2),
        level_kit::emblem(level_kit::Emblem::Star, "#fff6d0").scaled(.14).at(0, -8.8),
    };
}

Node houseOnHill() {
    const Node wing{
        fill("M0 -4.6 L4.6 0 V1.6 H13 V-.4 L15 -4 L17 -.4 V11 H0Z M7.4 -1 h1.4 v3 h-1.4Z", silhouette),
        line("M2.6 2.6 v1.6 M7 4 v1.6 M10 4 v1.6 M15 1.6 v1.6", "#ffd070", 1.1).squareEnded()};
    // The near hill comes last and hides the foot of the house, which reaches down to 11.
    return {fill("M-50 7 Q-36 3 -22 7.6 T8 6 T50 5 V13 H-50Z", "#4a2c50"), mirrored(wing),
            fill("M-1 8.4 V6 q1 -1.6 2 0 V8.4Z", "#ffd070"),
            fill("M-50 12 Q-26 11 -16 8.8 Q0 7.4 16 8.8 Q30 11 50 9 V13 H-50Z", "#1f3430")};
}

Node panorama() {
    const auto border = [](Colour colour) {
        return Node{rectLine(whole.inset(.9), colour, .9, 1.5), cornerMounts(whole.inset(1.3), colour, .22)};
    };
    return {sky(), houseOnHill(), embossed(border, gold, .14)};
}

} // namespace

Node tile(int face) {
    // The face must be in bookcaseTiles. One that is not found gets the place after the last, and
    // so a strip beyond the picture.
    const auto place = int(std::ranges::find(bookcaseTiles, face) - bookcaseTiles.begin());
    const Rect glazed = tileArea.inset(.7);
    const Node glaze = rect(glazed, linear({{0, white, .2}, {.3, white, 0}, {1, plum, .18}}, {.25, 1}));
    return {
        rect(glazed.inset(-.15), ink, .3), panorama().at(-tilePlace(place).x, 0).clipped(glazed), glaze,
        line(polyline({glazed.point(0, 1), glazed.point(0, 0), glazed.point(1, 0)}), cream, .16).opacity(.6)};
}

Point tilePlace(int place) {
    // The whole-number division makes place 2 the middle one, so the places lie at -40, -20, 0, 20
    // and 40 from the centre of the recess.
    return recess.centre() + Point{(place - tileCount / 2) * tileArea.width, 0};
}

Node tileRow(const std::array<int, tileCount>& faces) {
    Node row = rect(recess, tileBed);
    for (int place = 0; place < tileCount; ++place)
        row += tile(faces[place]).at(tilePlace(place));
    return row;
}

} // namespace level1::art::study

kit::Node level1::art::bookcaseClue() {
    using namespace study;
    // The row is centred on the origin before it is scaled, so the clue stays centred at whatever
    // width clueArea has.
    return tileRow(bookcaseTiles).at(recess.centre() * -1).scaled(clueArea.width / recess.width);
}
