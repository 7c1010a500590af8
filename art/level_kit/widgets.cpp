// The controls that a level's own pictures hold.
#include "art/level_kit/widgets.h"

#include "art/interface/interface.h"

namespace level_kit {
using namespace kit;

Symbol wayOut(Direction direction) {
    constexpr double turns[] = {180, 0, 270, 90};
    const Path head =
        "M31 0 Q12 -10 0 -28 Q-1 -17 2 -10 Q-12 -8 -27 -15 Q-22 -6 -17 0 Q-22 6 -27 15 Q-12 8 2 10 "
        "Q-1 17 0 28 Q12 10 31 0Z";
    const double turn = turns[int(direction)];
    const Node arrow{
        glow({}, {50}, black, .7),
        line(head, ink, 3.5).rotated(turn),
        ui::gilded(fill(head, "#f2c860").rotated(turn)),
        leaf("#7c4e14").rotated(90).at(5, 0).rotated(turn).opacity(.8),
    };
    return ui::button(arrow, ui::centred(88, 88));
}

Symbol clueMark(const Node& clue) {
    constexpr Rect sheet = ui::centred(200, 146);
    const Node note{
        ui::parchment(sheet).filtered(castShadow({.offset = {2, 4}, .softness = 3})),
        clue.scaled(.45).at(0, 4),
        dot({0, sheet.y + 4}, 6.5, ball(ui::red)).filtered(castShadow({.offset = {1.5, 2.5}, .softness = 1})),
    };
    Symbol mark;
    mark.add(note.rotated(-2)).passive();
    return mark;
}

Symbol skipButton() {
    return ui::plaqueButton({.caption = "skip",
                             .captionName = "txt",
                             .colour = ui::amber,
                             .width = 170,
                             .height = 60,
                             .icon = ui::Icon::Skip});
}

Symbol leaveButton() {
    return ui::button(ui::roundFace(ui::Icon::Back, ui::red, 32), ui::centred(goodTouch, goodTouch));
}

Symbol continueButton() {
    return ui::plaqueButton({.caption = "continue", .captionName = "txt", .width = 230, .height = 68});
}

} // namespace level_kit
