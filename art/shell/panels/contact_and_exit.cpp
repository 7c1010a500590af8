// The contact pop-up and the exit panel.
#include "art/shell/menu_widgets.h"
#include "art/shell/panels/panels.h"
#include "art/shell/pop_up_kit.h"

namespace menu_art {
using namespace kit;
using namespace pop_up;
using ui::centred;
namespace {

// The pieces are listed from back to front: the body, the lower flap, the shadow, the upper flap
// and then the seal. The shadow is a blurred triangle moved 3 down, so it has to come before the
// upper flap, which leaves only its soft edge in sight.
Node sealedLetter() {
    Random random("seal");
    std::vector<Point> wax;
    // The last angle is 340, because 360 would point the same way as 0. The radius varies between
    // 18.5 and 21.5 to give the wax an uneven edge, which stays outside the pressed ring of radius
    // 14.
    for (double angle : steps(0, 340, 20))
        wax.push_back(polar({random.between(18.5, 21.5)}, angle));
    const Node seal{
        fill(polygon(wax), "#a8262e").filtered(relief({.softness = 2.4, .depth = 4, .shine = .5})),
        ovalLine({}, {14}, "#641218", 1.6), leaf("#641218").scaled(.8)};
    return Node{shape(Rect{-72, -46, 144, 92}, face("#e4cc98"), 1.2),
                shape("M-72 46 L-14 -4 H14 L72 46Z", face("#f0dcac")),
                fill("M-72 -46 L0 16 L72 -46Z", "#6b4414").opacity(.3).filtered(blur(2)).at(0, 3),
                shape("M-72 -46 L-6 10 Q0 14 6 10 L72 -46Z", face("#fbf0d0"), 1), seal.at(0, 9)}
        .rotated(-6);
}

/// The front door stands ajar on the night.
Node doorAjar() {
    // The arch reaches 46 to each side and the opening 34, which leaves a stone border 12 wide.
    // The leaf shares the opening's left edge at x = -34, but its free edge at x = -4 runs down to
    // 70, 8 below the threshold, so it seems to swing towards the viewer.
    const Path arch = "M-46 62 V-18 C-46 -74 46 -74 46 -18 V62Z";
    const Path opening = "M-34 62 V-18 C-34 -58 34 -58 34 -18 V62Z";
    const Path leafOutline = "M-34 62 V-18 C-34 -40 -20 -52 -4 -55 V70Z";
    Random random("door");
    // The path and the ground run on to x = 36 and y = 64, past the opening's 34 and 62, and rely
    // on the clip below to trim them.
    const Node night{fill(opening, linear({{0, "#101c48"}, {1, "#4f84ac"}})),
                     motes(random, {-4, -48, 38, 60}, {.count = 14, .colour = white, .radius = .9}),
                     glow({16, -18}, {24}, "#bfe0f5", .7),
                     dot({16, -18}, 8, "#f3f8ee"),
                     fill("M-10 40 Q14 24 36 32 V64 H-10Z", "#16304c"),
                     fill("M-2 62 Q16 46 15 33 Q26 46 26 62Z", "#8cb0cc")};
    // Each level stroke is 12 long, the width of the border: from -46 to -34 on the left, and from
    // 34 to 46 on the right.
    const Path joints = "M-46 40 h12 M-46 16 h12 M-46 -10 h12 M34 40 h12 M34 16 h12 M34 -10 h12 "
                        "M-39 -41 l10 7 M39 -41 l-10 7 M-20 -56 l6 10 M20 -56 l-6 10";
    return {shape(arch, face(stone), 1.2),
            line(joints, ink, .9).opacity(.55),
            night.clipped(opening),
            line(opening, ink, 1.2),
            shape("M-7 -65 H7 L5 -47 H-5Z", face(tone(stone, .2))),
            shape("M-54 62 H54 V69 H-54Z", face(tone(stone, -.2))),
            shape(leafOutline, face(walnut), 1.2),
            line("M-26 -39 V64 M-16 -50 V67", ink, .8).opacity(.5),
            line("M-34 -12 L-14 -15 M-34 40 L-14 43", iron, 4),
            shape("M-4 -55 L0 -53 V69 L-4 70Z", oak),
            ovalLine({-10, 18}, {3, 5}, ui::gold, 2)};
}

/// Its frames: outside a level, inside one, and inside one that is nearly solved.
Symbol exitMessage() {
    // The number is right-aligned in a field that ends at 650 and the sign is left-aligned from
    // 653, so the gap between them stays the same for one digit or two.
    constexpr double figureRow = 440;
    TextStyle figure = ui::headingText(38), sign = ui::headingText(28);
    figure.align = Align::Right;
    sign.align = Align::Left;
    figure.colour = sign.colour = ui::red;
    Symbol nearlyThere;
    nearlyThere.add(Caption{"nearlyThere", centred(520, 56, {640, 392}), ui::bodyText(27)});
    nearlyThere.add("progress_text", Field{{570, figureRow - 28, 80, 54}, figure});
    nearlyThere.add(Field{{653, figureRow - 20, 50, 44}, sign, "%"});

    // The name `mc` is used once on each frame, so the same name reaches whichever message is
    // showing. Only the clip on frame 3 holds `progress_text`.
    Symbol message(3);
    message.add("mc", Caption{"quitGame", aboveButton, ui::bodyText(28)}).frame(1);
    message.add("mc", Caption{"quitLevel", aboveButton, ui::bodyText(28)}).frame(2);
    message.add("mc", languageFramed(nearlyThere)).frame(3);
    return message;
}

} // namespace

// The sentence needs no `at`, since `aboveButton` is already in stage coordinates, while the
// social row is drawn about its own origin and has to be moved.
Symbol contactPanel() {
    Symbol panel = popUp("contact", "", sealedLetter());
    panel.add("txt", Caption{"questions", aboveButton, ui::bodyText(28)});
    panel.add(socialRow(96, 37, "Wappqmb")).at(640, buttonRow - 6);
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

Symbol exitPanel() {
    Symbol title;
    title.add("txt", Caption{"leaving", centred(344, 58), ui::labelText(34)});
    Symbol question;
    question.add(ui::titlePlaque(400)).at(sheet.point(.5, 0) + Point{0, 8});
    question.add("exitss", title).at(sheet.point(.5, 0) + Point{0, 8});
    question.add("mc", exitMessage());
    // The two plaques have no captions. Their words are separate clips at the same points, and are
    // passive so that they don't take the presses meant for the plaques.
    question.add("exit_btn", ui::plaqueButton({.colour = ui::red})).at(leftButton);
    question.add("yes", wordsOver("leave")).at(leftButton).passive();
    question.add("enter_inside", ui::plaqueButton({})).at(rightButton);
    question.add("CbtnClose", wordsOver("stay")).at(rightButton).passive();

    Symbol panel;
    panel.add("panel", popUp("", "", doorAjar()));
    panel.add("mv2", question);
    return panel;
}

} // namespace menu_art
