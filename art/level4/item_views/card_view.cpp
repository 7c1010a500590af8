// The folding card laid open on the bench: four brass vessels drawn in a row, the order of the cabinet's
// panel.
#include "art/level4/answers.h"
#include "art/level4/item_views/staging_b.h"

namespace level4::art::views_b {
namespace {

constexpr Colour ink = "#4a2e16";

constexpr Colour brass = "#c89a4a";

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
    const View view{benchLight()};
    Symbol clip;
    clip.label("a1", 1);
    clip.add(benchBehind(view));
    const Rect card{middle.x - 380, middle.y - 170, 760, 340};
    Node drawing{restingShadow(middle + Point{10, 166}, {390, 22}, .8), rect(card, "#e8d8b0", 10),
                 rect({card.x + 380, card.y, 380, card.height}, "#dccaa0", 10).opacity(.6),
                 line(segment(card.point(.5, 0), card.point(.5, 1)), "#a88c60", 3),
                 rectLine(card.inset(16), "#8a6a3a", 2, 6)};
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
    clip.add(view.sprite(drawing));
    return clip;
}

const Export exportView{"VRN_4", "iner11", cardView};

} // namespace
} // namespace level4::art::views_b
