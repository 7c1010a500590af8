// The recipe book on the laboratory's bench: a tap opens its brass clasp, another its cover, and then the
// page turns over on each tap, the elixir's ingredients linked by dotted lines to the still.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"
#include "levels/level4/answers.h"

namespace level4::art::views_b {
namespace {

constexpr int shut = 1, unclasped = 6, open = 14;
constexpr Rect cover{middle.x - 300, middle.y - 200, 300 * 2, 400};
constexpr Colour ink = "#4a2e16", leather = "#6a2c1c", gilt = "#e8a848", parchment = "#f4d29c";

/// The ring serpent biting its tail, tooled in gold on the leather.
Node serpent(double radius) {
    const Radii round{radius, radius * 1.08};
    Node snake{ovalLine({}, round, gilt, 10),
               ovalLine({}, {radius - 3, radius * 1.08 - 3}, tone(gilt, -.55), 2)};
    // Its scales, a row of small marks along the body.
    for (int scale = 0; scale < 36; ++scale) {
        const Point at = polar(round, scale * 10.0);
        snake += dot(at, 2, tone(gilt, -.5));
    }
    // The head at the top, its jaws closed on the tapering tail.
    snake += fill("M-26 -4 C-22 -20 6 -24 22 -10 C26 -4 20 4 10 4 C0 6 -14 8 -26 -4Z", gilt).at(8, -round.y);
    snake += dot({20, -round.y - 8}, 3, tone(gilt, -.7));
    return snake.filtered(relief({.softness = 1, .depth = 2.2, .shine = .8}));
}

/// The front board as it lies shut, in its own units: the spine at x 0, 600 across and 400 down.
Node coverFace() {
    Random random("recipe book cover");
    Node board{rect({0, -200, 600, 400}, linear({{0, tone(leather, .12)}, {1, tone(leather, -.2)}}), 10),
               rect({0, -200, 600, 400}, tone(leather, .2), 10)
                   .filtered(grain({.frequency = {.12, .1}, .strength = .3, .octaves = 2}))
                   .opacity(.45)};
    // The spine's raised bands, and the groove where the board hinges.
    for (double y : {-140.0, -50.0, 50.0, 140.0})
        board += rect({4, y - 8, 42, 16}, tube(tone(leather, -.05), downwards), 5);
    board += rect({48, -200, 5, 400}, tone(leather, -.6));
    // Gilt fillets and the serpent, tooled into the leather.
    board += rectLine({84, -170, 486, 340}, gilt, 3.5, 4).filtered(relief({.softness = .8, .depth = 1.4}));
    board += rectLine({98, -156, 458, 312}, tone(gilt, -.15), 1.6, 2);
    board += serpent(84).at(327, 0);
    // Worn edges: the leather rubbed pale at the corners and along the fore-edge.
    board += scuffs(random, {60, -190, 530, 380}, {.count = 30, .length = 24, .width = 1.2});
    board += line(segment({0, -199}, {600, -199}), tone(leather, .45), 3).opacity(.7);
    board += line(segment({598, -196}, {598, 196}), tone(leather, .3), 3).opacity(.6);
    board += line(segment({0, 199}, {600, 199}), tone(leather, -.6), 4);
    // Brass guards over the outer corners.
    for (const double y : {-200.0, 200.0}) {
        const double toward = y < 0 ? 1 : -1;
        board += fill(Path(Point{600, y}).lineTo({524, y}).lineTo({600, y + toward * 76}).close(),
                      metal(tone("#d89a40", .05)))
                     .filtered(relief({.softness = .8, .depth = 1.5, .shine = .8}));
        board += dot({584, y + toward * 16}, 3.5, tone(kit::brass, -.5));
    }
    return board;
}

/// The board's inside once it has swung past upright: marbled paper within a turned-in leather border.
Node coverInside() {
    Node board{rect({0, -200, 600, 400}, tone(leather, -.35), 10), rect({18, -182, 564, 364}, "#6a5a48", 4)};
    board = Node{board.clipped(Path(Rect{0, -200, 600, 400}))};
    Random random("recipe book endpaper");
    for (int vein = 0; vein < 18; ++vein) {
        const Point from = random.within({20, -180, 560, 360});
        board += line(Path(from).curveTo(from + Point{60, -30}, from + Point{90, 40}, from + Point{160, 10}),
                      tone("#6a5a48", random.between(-.4, .3)), random.between(2, 6))
                     .opacity(.25);
    }
    return board;
}

Node book() {
    const Rect block = cover.inset(4);
    Node pages;
    // The page block's gilt fore-edge and foot show beyond the boards.
    for (double y = block.bottom(); y < cover.bottom() + 18; y += 3.5)
        pages += line(segment({block.x, y}, {block.right(), y}), tone(gilt, (y - block.bottom()) / -40), 1.4);
    return Node{
        restingShadow(middle + Point{30, 226}, {360, 36}),
        rect({cover.x - 10, cover.y - 4, cover.width + 20, cover.height + 20}, tone(leather, -.55), 12),
        rect({block.x, block.y, block.width, block.height + 20},
             linear({{0, tone(gilt, .1)}, {1, tone(gilt, -.4)}}), 4),
        pages, rect(cover.inset(6), parchment, 6),
        rect(cover.inset(6), tone(parchment, -.1), 6)
            .filtered(grain({.frequency = {.09, .09}, .strength = .12, .octaves = 2}))
            .opacity(.5),
        // The gutter sinks into shadow along the spine.
        rect({cover.x + 6, cover.y + 6, 70, cover.height - 12},
             linear({{0, black, .35}, {1, black, 0}}, rightwards))};
}

/// The brass strap, hinged on the back board's edge, lies across the cover and flips outward to let it go.
Node clasp(double share) {
    const double across = 1 - 2 * share;
    const Node strap{rect({-96, -30, 104, 60}, tone(leather, -.3), 10),
                     rect({-86, -24, 92, 48}, metal(tone("#d89a40", .05), downwards), 8)
                         .filtered(relief({.softness = 1, .depth = 2, .shine = .8})),
                     dot({-64, 0}, 9, tone(kit::brass, -.55)),
                     dot({-66, -2}, 5, tone(kit::brass, .5)),
                     dot({-20, -13}, 4, tone(kit::brass, -.4)),
                     dot({-20, 13}, 4, tone(kit::brass, -.4))};
    return strap.scaled(across, 1).at(cover.right() + 10, middle.y);
}

/// The cover swings open about the spine, on the left; its tooled leather and brass corners go with it.
Node coverLid(double share) {
    const double across = share < .5 ? 1 - 2 * share : -(share - .5) * .5;
    return (across > 0 ? coverFace() : coverInside()).scaled(across, 1).at(cover.x, middle.y);
}

/// The still as the book draws it: the pot on its brick furnace, the dome, and the arm running down to the
/// cooling tub, in ink washed with copper.
Node still(Point at) {
    constexpr Colour wash = "#d88a48";
    const Node pot{fill("M-50 0 C-54 -40 54 -40 50 0 C46 26 -46 26 -50 0Z", wash),
                   fill("M-26 -30 C-26 -62 26 -62 26 -30Z", wash),
                   fill("M62 40 H104 V110 H62Z", tone(wash, .2))};
    Node drawn{
        pot.opacity(.45), line("M-50 0 C-54 -40 54 -40 50 0 C46 26 -46 26 -50 0Z", ink, 3.5),
        line("M-26 -30 C-26 -62 26 -62 26 -30", ink, 3),
        line("M0 -58 V-70 C0 -84 40 -84 62 -60 L82 40", ink, 3), line("M62 40 H104 V110 H62Z", ink, 3),
        line("M70 60 H96 M70 76 H96 M70 92 H96", ink, 1.5).opacity(.7),
        // The furnace under the pot, its bricks and its glowing mouth.
        line("M-56 20 V110 H56 V20", ink, 3),
        line("M-56 50 H56 M-56 80 H56 M-20 20 V50 M24 50 V80 M-30 80 V110 M18 80 V110", ink, 1.4).opacity(.7),
        fill("M-20 110 V90 C-20 74 20 74 20 90 V110Z", "#e07a30").opacity(.6),
        line("M-20 110 V90 C-20 74 20 74 20 90 V110", ink, 2.4),
        // Shading hatched down the pot's right side.
        line("M30 -18 L40 -8 M34 -2 L44 8 M30 10 L38 18", ink, 1.2).opacity(.6)};
    return drawn.scaled(.9).at(at + Point{0, -20});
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
    Node drawn{
        rect(sheet, parchment, 6),
        rect(sheet, tone(parchment, -.1), 6)
            .filtered(grain({.frequency = {.09, .09}, .strength = .12, .octaves = 2}))
            .opacity(.5),
        rect({sheet.x, sheet.y, 60, sheet.height}, linear({{0, black, .3}, {1, black, 0}}, rightwards)),
        rect({sheet.right() - 20, sheet.y, 20, sheet.height},
             linear({{0, black, 0}, {1, black, .15}}, rightwards))};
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
    const rooms::Setting room = rooms::labBench();
    const View& view = room.view;
    Symbol clip(open);
    clip.label("a1", shut).label("a2", unclasped).label("a3", open);
    clip.add(room.behind);
    clip.add(view.sprite(book()));
    clip.add(view.sprite(coverLid(0))).frames(shut, unclasped);
    clip.add(view.sprite(clasp(0))).frame(shut);
    addMovement(clip, view, shut, unclasped, [](double share) { return clasp(share); });
    clip.add(view.sprite(clasp(1))).from(unclasped);
    // The first page shows under the board as it swings away.
    addMovement(clip, view, unclasped, open, [](double share) { return Node{page(1), coverLid(share)}; });
    Symbol sheet(2);
    sheet.add(view.sprite(page(1))).frame(1);
    sheet.add(view.sprite(page(2))).frame(2);
    sheet.touch(cover.inset(10)).frames(1, 2);
    clip.add(view.sprite(coverLid(1))).from(open);
    clip.add("j1", sheet).from(open);
    return clip;
}

const Export exportView{"VRN_4", "iner12", bookView};

} // namespace
} // namespace level4::art::views_b
