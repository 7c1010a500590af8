// The recipe book on the bench: a tap opens its brass clasp, another its cover, and then the page turns
// over on each tap, the elixir's ingredients linked by dotted lines to the still.
#include "art/level4/answers.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, unclasped = 6, open = 14;
constexpr Rect cover{middle.x - 300, middle.y - 200, 300 * 2, 400};
constexpr Colour ink = "#4a2e16";

Node book() {
    return Node{restingShadow(middle + Point{20, 220}, {340, 40}), rect(cover.inset(-8), "#3a1a10", 8),
                rect(cover.inset(6), "#f0e4c8", 6), rectLine(cover.inset(14), "#d8c8a0", 2, 4)};
}

/// The brass strap, hinged on the back board's edge, lies across the cover and flips outward to let it go.
Node clasp(double share) {
    const double across = 1 - 2 * share;
    return Node{rect({-80, -30, 80, 60}, "#c8a050", 8), dot({-56, 0}, 10, "#8a6a30")}.scaled(across, 1).at(
        cover.right() + 8, middle.y);
}

/// The cover swings open about the spine, on the left; its tooled leather and brass corners go with it.
Node coverLid(double share) {
    const double across = share < .5 ? 1 - 2 * share : -(share - .5) * .5;
    Node board{rect({0, -200, 600, 400}, across > 0 ? "#6a3220" : "#3a1a10", 10)};
    if (across > 0) {
        board += rectLine({30, -170, 540, 340}, "#d8a860", 3, 6);
        board += rectLine({46, -154, 508, 308}, "#3a1a10", 2, 4);
        board += ovalLine({300, 0}, {90, 110}, "#d8a860", 3);
        board += ovalLine({300, 0}, {60, 80}, "#d8a860", 2);
        for (const Point corner : {Point{600, -200}, Point{600, 200}})
            board += fill(Path(corner)
                              .lineTo(corner + Point{-70, 0})
                              .lineTo(corner + Point{0, corner.y < 0 ? 70.0 : -70.0})
                              .close(),
                          "#c89a4a");
    }
    return board.scaled(across, 1).at(cover.x, middle.y);
}

Node still(Point at) {
    return Node{ovalLine(at, {50, 44}, ink, 5), line(segment(at + Point{0, -44}, at + Point{0, -90}), ink, 5),
                line(segment(at + Point{0, -90}, at + Point{-70, -40}), ink, 4)};
}

/// The ingredient's place in the brew, as a row of small ink pips beside it.
Node pips(Point at, int count) {
    Node row;
    for (int pip = 0; pip < count; ++pip)
        row += dot(at + Point{pip % 4 * 11.0, pip / 4 * 11.0}, 3.5, ink);
    return row;
}

/// One side of the page: four of the elixir's ingredients in the still's order, the front the first four and
/// the back the rest, each drawn and linked by a dotted line into the still.
Node page(int side) {
    const Rect sheet{middle.x - 290, middle.y - 190, 580, 380};
    Node drawn{rect(sheet, "#f0e4c8", 6)};
    const Point stillAt = sheet.point(.78, .6);
    drawn += still(stillAt);
    for (int step = 0; step < 4; ++step) {
        const int place = (side - 1) * 4 + step;
        const Point at = sheet.point(.16, .14 + step * .24);
        drawn += dot(at, 30, "#e6d6b0");
        drawn += items::item(elixirOrder[place]).scaled(.5).at(at);
        drawn += ovalLine(at, {32, 32}, ink, 3);
        for (double t = .17; t < .95; t += .08)
            drawn += dot(at + (stillAt - at) * t, 3, ink);
        drawn += pips(at + Point{-78, -6}, place + 1);
    }
    return drawn;
}

Symbol bookView() {
    const View view{benchLight()};
    Symbol clip(open);
    clip.label("a1", shut).label("a2", unclasped).label("a3", open);
    clip.add(benchBehind(view));
    clip.add(view.sprite(book()));
    clip.add(view.sprite(coverLid(0))).frames(shut, unclasped);
    clip.add(view.sprite(clasp(0))).frame(shut);
    addMovement(clip, view, shut, unclasped, [](double share) { return clasp(share); });
    clip.add(view.sprite(clasp(1))).from(unclasped);
    addMovement(clip, view, unclasped, open, [](double share) { return coverLid(share); });
    Symbol sheet(2);
    sheet.add(view.sprite(page(1))).frame(1);
    sheet.add(view.sprite(page(2))).frame(2);
    sheet.touch(cover.inset(10)).frames(1, 2);
    clip.add("j1", sheet).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner12", bookView};

} // namespace
} // namespace level4::art::views_b
