// The storekeeper's list on the store room's barrel head: a tap slips its string, the paper unrolls
// downwards, and under the stock's scribbled lines four fruits are drawn in a row, each ticked: the spice
// cabinet's code.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"
#include "art/level4/store/store.h"
#include "levels/level4/answers.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int rolled = 1, unrolling = 4, flat = 12;
constexpr double scale = 5, width = 420, top = middle.y - 190, bottom = middle.y + 292;
constexpr Colour paper = "#e6dabc", ink = "#3a2c22";

/// The paper from its top edge down to `reach`, with what is written on it showing as far as it is unrolled.
Node sheet(double reach) {
    Random random("storekeeper's list");
    const Rect area{middle.x - width / 2, top, width, reach - top};
    Node writing;
    // The stock in the storekeeper's cramped hand: wavy strokes, no word to read.
    for (int row = 0; row < 6; ++row) {
        const double y = top + 44 + row * 30, length = random.between(200, 330);
        Path stroke(Point{middle.x - 170, y});
        for (double x = 0; x < length; x += 14)
            stroke.lineTo({middle.x - 170 + x + 7, y + random.between(-4, 4)});
        writing += line(stroke, ink, 2.2);
        writing += dot({middle.x + 180, y}, 4, ink);
    }
    const auto& code = spiceCabinetCode;
    for (std::size_t index = 0; index < code.size(); ++index) {
        const Point at{middle.x - 150 + double(index) * 100, top + 300};
        writing += store::fruit(code[index], 26).scaled(1.4).at(at);
        writing += line(Path("M-16 4 L-4 16 L20 -14"), ink, 4).at(at + Point{0, 70});
    }
    writing += line(segment({middle.x - 190, top + 236}, {middle.x + 190, top + 236}), ink, 1.6);
    return Node{
        restingShadow({middle.x + 14, (top + reach) / 2 + 10}, {width * .55, (reach - top) * .5}, .5),
        rect(area, linear({{0, paper}, {.9, tone(paper, -.08)}, {1, tone(paper, -.25)}}), 4),
        // The rag paper's fibres, and the creases where it lay rolled.
        rect(area, tone(paper, -.12), 4)
            .filtered(grain({.frequency = {.12, .04}, .strength = .14, .octaves = 2}))
            .opacity(.45),
        [&] {
            Node creases;
            for (double y = top + 62; y < reach - 10; y += 62)
                creases += Node{
                    line(segment({area.x, y}, {area.right(), y}), tone(paper, -.3), 1.4).opacity(.35),
                    line(segment({area.x, y + 2}, {area.right(), y + 2}), tone(paper, .3), 1).opacity(.4)};
            return creases;
        }(),
        writing.clipped(Path(area)), rect({area.x, area.y, 18, area.height}, tone(paper, -.12)).opacity(.5)};
}

Node roll(double y) {
    return Node{restingShadow({middle.x + 10, y + 60}, {230, 30}),
                items::paperRoll().scaled(scale).at(middle.x, y)};
}

/// The unrolled part's remaining roll: the paper rolled up on itself, without its string.
Node curl(double y) {
    return Node{restingShadow({middle.x + 10, y + 30}, {230, 20}, .6),
                rect({middle.x - width / 2, y - 22, width, 44}, tube(paper, downwards), 20),
                oval({middle.x + width / 2, y}, {8, 22}, tone(paper, -.15))};
}

Symbol listView() {
    const rooms::Setting room = rooms::storeBarrel();
    const View& view = room.view;
    Symbol clip(flat);
    clip.label("a1", rolled).label("a2", flat);
    clip.add(room.behind);
    clip.add(view.sprite(roll(top + 75))).frames(rolled, unrolling - 1);
    addMovement(clip, view, unrolling - 1, flat, [](double share) {
        const double reach = top + 75 + share * (bottom - top - 75);
        return Node{sheet(reach), curl(reach)};
    });
    clip.add(view.sprite(sheet(bottom))).from(flat);
    clip.touch({middle.x - 240, top - 40, 480, 200}).frame(rolled);
    return clip;
}

const Export exportView{"VRN_4", "iner9", listView};

} // namespace
} // namespace level4::art::item_views::staging_a
