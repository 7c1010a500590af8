// What the confirm panels and the coins panel have in common.
#include "art/ui_library/paid_help/page.h"

#include "ui_library/prices.h"

namespace help_art {
using namespace kit;
using ui::centred;

// The picture is enlarged before it is moved, so it grows round its own centre. A picture of 190
// by 220 becomes about 201 by 233, within the 226 by 266 that the clipping leaves. The corner
// mounts come last, to lie over it.
Symbol page(const std::string& titleId, const std::string& titleName, const Node& picture) {
    Symbol leafOfPanel = ui::dialog(sheet, titleId, titleName);
    leafOfPanel.add(Node{ui::well(niche, 12), glow(niche.centre(), {110, 128}, "#6aa8a0", .3)});
    leafOfPanel.add(picture.scaled(1.06).at(niche.centre()).clipped(niche.inset(3)));
    leafOfPanel.add(ui::gilded(cornerMounts(niche.inset(3), ui::gold, .62)));
    return leafOfPanel;
}

// Measured from the row's centre, the caption ends at 38, the number fills 40 to 136 and the coin
// starts at 145. Aligned right, the number keeps its last digit beside the coin.
Symbol coinRow(const std::string& captionId, const std::string& captionName, const std::string& fieldName) {
    constexpr Rect box = centred(column.width, 66);
    TextStyle figures = ui::headingText(38);
    figures.align = Align::Right;
    Symbol row;
    row.add(Node{ui::inset(box), ui::coin(23).at(box.right() - 38, -1)});
    row.add(captionName, Caption{captionId, {box.x + 20, -29, 224, 58}, ui::bodyText(28, Align::Left)});
    row.add(fieldName, Field{{box.right() - 166, -29, 96, 58}, figures});
    return row;
}

Symbol advertButton(const std::string& captionName, double width) {
    Symbol button = ui::plaqueButton({.caption = "watchAdvert",
                                      .captionName = captionName,
                                      .width = width,
                                      .height = buttonHeight,
                                      .icon = ui::Icon::Video});
    // The tag takes its amount from the price list and its place from the width, so it stays 52
    // short of the right edge on both sizes of button.
    button.add(ui::priceTag('+' + std::to_string(ui_library::advertReward)))
        .at(width / 2 - 52, -buttonHeight / 2 - 2)
        .scaled(1.25);
    return button;
}

Symbol spinner() {
    constexpr int frames = 24, beads = 8;
    // From bead 1 to bead 8 the radius grows from 2.32 to 4.56 and the opacity from .3 to 1, which
    // gives the ring a head and a tail.
    Node ringOfBeads;
    for (int bead = 1; bead <= beads; ++bead)
        ringOfBeads +=
            dot(polar({16}, 360. * bead / beads), 2 + bead * .32, ui::ivory).opacity(.2 + bead * .1);
    Symbol wheel(frames);
    wheel.add(ui::medallion(ui::slate, 31));
    // The turn stops at 345 degrees, one step of 15 short of a full circle. The jump back to frame
    // 1 is the last step; ending at 360 would show the same position twice and make the wheel
    // stutter.
    wheel.add(ringOfBeads).key(1, {}).key(frames, {.rotation = 360 - 360. / frames, .ease = Ease::Linear});
    return wheel;
}

} // namespace help_art
