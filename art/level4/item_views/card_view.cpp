// The folding card laid open on the laboratory's bench: four brass vessels drawn in a row, the order of the
// cabinet's panel.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_b.h"
#include "levels/level4/answers.h"

namespace level4::art::views_b {
namespace {

constexpr Colour ink = "#4a2e16";

constexpr Colour brass = "#d8903a", silk = "#2a4a6a", board = "#ead6ac";

/// One of the cabinet's eight vessels, by its dial frame, drawn in ink and washed with brass, standing on the
/// line at `at`.
Node vessel(int kind, Point at) {
    Node drawn;
    const auto shape = [&](const Path& outline) {
        drawn += fill(outline, brass).opacity(.45);
        drawn += line(outline, ink, 4);
    };
    switch (kind) {
    case 1: // round flask: a ball and a short neck
        shape("M-36 -36 C-36 -80 36 -80 36 -36 C36 4 -36 4 -36 -36Z");
        shape("M-9 -74 V-104 H9 V-74Z");
        break;
    case 2: // retort: a round belly and its neck bent down
        shape("M-40 -32 C-40 -72 28 -72 28 -32 C28 6 -40 6 -40 -32Z");
        drawn += line("M14 -60 C44 -110 74 -100 86 -24", ink, 6);
        break;
    case 3: // crucible: a squat cup, wider at the rim
        shape("M-38 -62 H38 L26 0 H-26Z");
        break;
    case 4: // beaker: straight sides and a spout
        shape("M-28 -92 H28 V-6 C28 0 -28 0 -28 -6Z");
        drawn += line("M-28 -92 L-38 -100", ink, 4);
        drawn += line("M-22 -40 H22", ink, 2).opacity(.6);
        break;
    case 5: // funnel: a cone over a narrow stem
        shape("M-44 -100 H44 L8 -44 V0 H-8 V-44Z");
        break;
    case 6: // alembic: a bulb, a tall neck and a head with a long beak
        shape("M-34 -30 C-34 -66 34 -66 34 -30 C34 -6 -34 -6 -34 -30Z");
        shape("M-8 -62 V-96 H8 V-62Z");
        shape("M-20 -96 C-20 -118 20 -118 20 -96Z");
        drawn += line("M16 -104 L76 -56", ink, 4);
        drawn += line("M-40 0 H40", ink, 3);
        break;
    case 7: // vial: slim, stoppered
        shape("M-13 -86 H13 V-8 C13 2 -13 2 -13 -8Z");
        shape("M-9 -102 H9 V-86 H-9Z");
        break;
    default: // mortar and its pestle
        shape("M-46 -52 H46 C46 -14 24 0 0 0 C-24 0 -46 -14 -46 -52Z");
        shape("M2 -44 L34 -104 L44 -98 L12 -40Z");
        break;
    }
    return drawn.at(at);
}

Symbol cardView() {
    const rooms::Setting room = rooms::labBench();
    const View& view = room.view;
    Symbol clip;
    clip.label("a1", 1);
    clip.add(room.behind);
    const Rect card{middle.x - 380, middle.y - 170, 760, 340};
    const Rect left{card.x, card.y, card.width / 2, card.height},
        right{card.centre().x, card.y, card.width / 2, card.height};
    Node drawing{
        restingShadow(middle + Point{20, 176}, {420, 26}, .9),
        // The silk-covered boards, a little larger than the card leaves pasted in them.
        rect(card.inset(-16), silk, 12),
        rect(card.inset(-16), tone(silk, .25), 12)
            .filtered(grain({.frequency = {.4, .02}, .strength = .3, .octaves = 2}))
            .opacity(.5),
        line(segment(card.point(0, 0) + Point{-14, -14}, card.point(1, 0) + Point{14, -14}), tone(silk, .5),
             2),
        rect({card.x - 16, card.bottom() + 8, card.width + 32, 10}, tone(silk, -.5), 4),
        // The two leaves, each sinking into shade towards the fold as the card stands a little open.
        rect(left, linear({{0, tone(board, .06)}, {.8, board}, {1, tone(board, -.3)}}, rightwards), 6),
        rect(right,
             linear({{0, tone(board, -.38)}, {.25, tone(board, -.1)}, {1, tone(board, -.04)}}, rightwards),
             6),
        rect(card, tone(board, -.1), 6)
            .filtered(grain({.frequency = {.09, .09}, .strength = .12, .octaves = 2}))
            .opacity(.4),
        line(segment(card.point(.5, 0), card.point(.5, 1)), tone(board, -.55), 2.5),
        rectLine(card.inset(18), "#8a5a2a", 2, 6), rectLine(card.inset(26), "#8a5a2a", 1, 4).opacity(.6)};
    // The cabinet's combination, left to right.
    for (int slot = 0; slot < 4; ++slot)
        drawing += vessel(apothecaryCode[slot], card.point(.14 + slot * .24, .68));
    // A tally under each, in the order the vessels are to be set.
    for (int slot = 0; slot < 4; ++slot)
        for (int mark = 0; mark <= slot; ++mark)
            drawing += line(segment(card.point(.14 + slot * .24, .78) + Point{(mark - slot / 2.0) * 14, 0},
                                    card.point(.14 + slot * .24, .86) + Point{(mark - slot / 2.0) * 14, 0}),
                            ink, 3)
                           .opacity(.7);
    // The silk cord that binds it, wrapped over the boards at the fold and knotted under the foot.
    const Point knot = card.point(.5, 1) + Point{0, 14};
    drawing +=
        Node{line(segment(card.point(.5, 0) + Point{0, -18}, card.point(.5, 0) + Point{0, 10}), "#8a2a20", 6),
             line(Path(knot).curveTo(knot + Point{-30, 12}, knot + Point{-54, 30}), "#8a2a20", 5),
             line(Path(knot).curveTo(knot + Point{24, 14}, knot + Point{36, 36}), "#8a2a20", 5),
             dot(knot, 9, tube("#a83a28", downwards))};
    clip.add(view.sprite(drawing));
    return clip;
}

const Export exportView{"VRN_4", "iner11", cardView};

} // namespace
} // namespace level4::art::views_b
