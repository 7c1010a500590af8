// The velvet cells under the inventory's slots.
#include "art/interface/interface.h"
#include "art/level_kit/layout.h"

namespace ui_library::art {
using namespace kit;
namespace {

constexpr Rect cellArea = ui::centred(level_kit::slotSize, level_kit::slotSize);

/// A label that points up at the cell from its left, low enough to clear a close-up's button. Frame 2 shows
/// it.
Symbol nameTag() {
    const Path outline =
        "M-52 12 L-88 25 H-296 Q-302 25 -302 31 V73 Q-302 79 -296 79 H-78 Q-72 79 -72 73 V42Z";
    const Node label{fill(outline, linear({{0, "#fbf0cf"}, {1, "#e3c68c"}})).filtered(castShadow({})),
                     ui::giltRim(outline, 2.2)};
    Symbol words(4);
    words.add("txtmc", Picture(label)).hidden();
    words.add("txtObject",
              Field{.box = {-296, 27, 218, 50}, .style = ui::headingText(22), .shows = {itemNames}});
    Symbol tag(2);
    tag.add("txt_mc1", words).fadeIn(1, 2);
    return tag;
}

/// At rest on frame 1; played, it blinks.
Symbol cell() {
    constexpr int frames = 28;
    const Path outline = ui::rounded(cellArea, 8);
    const Node light{fill(outline, radial({{0, "#ffe9a8", .9}, {1, "#d98f24", .75}})),
                     line(outline, "#fff3c0", 3.5)};
    Symbol clip(frames);
    clip.add(Node{ui::well(cellArea), leaf(black).scaled(1.5).opacity(.16)});
    clip.add(light).from(2).key(2, {.alpha = .1}).key(frames / 2, {}).key(frames, {.alpha = 0});
    clip.add("mc", Picture(ui::roundFace(ui::Icon::Magnifier, ui::peacock, 14))).at(33, 33).hidden();
    clip.add("txt_mc", nameTag());
    return clip;
}

Symbol cells() {
    const Symbol anyCell = cell();
    Symbol row;
    for (int number = 1; number <= level_kit::slotCount; ++number)
        row.add("cell" + std::to_string(number), anyCell).at(level_kit::slotCentre(number)).passive();
    return row;
}

const Export cellsExport{"CL_UI", "MinvUI", cells};

} // namespace
} // namespace ui_library::art
