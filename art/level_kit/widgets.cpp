// The controls that a level's own pictures hold.
#include "art/level_kit/widgets.h"

#include "art/interface/interface.h"

namespace level_kit {
using namespace kit;

Symbol wayOut(Direction direction) {
    // In the order of Direction. The head is drawn pointing right, so Right needs no turn and Up
    // needs 270 degrees clockwise.
    constexpr double turns[] = {180, 0, 270, 90};
    const Path head =
        "M33 0 Q15 -11 1 -29 L2 -12 H-24 Q-28 -12 -28 -8 V8 Q-28 12 -24 12 H2 L1 29 Q15 11 33 0Z";
    const Node arrow{
        ui::enamel(head, ui::centred(62, 58), tone(ui::peacock, .15)),
        ui::giltRim(head, 4),
        leaf(ui::ivory).scaled(.8).rotated(90).at(6, 0),
    };
    // The shadow comes after the turn, so that it falls the same way whichever way the arrow
    // points.
    const Node lifted = arrow.rotated(turns[int(direction)]).filtered(castShadow({}));
    return ui::button({glow({}, {54}, "#ffd070", .45), lifted}, ui::centred(88, 88));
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
                             .width = 208,
                             .height = 60,
                             .icon = ui::Icon::Skip});
}

Symbol leaveButton() {
    // The press area is a square of its own size, independent of the round face, so the face can
    // change without making the button harder to hit.
    return ui::button(ui::roundFace(ui::Icon::Back, ui::red, 32), ui::centred(goodTouch, goodTouch));
}

Symbol continueButton() {
    return ui::plaqueButton({.caption = "continue", .captionName = "txt", .width = 230, .height = 68});
}

} // namespace level_kit
