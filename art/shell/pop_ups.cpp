// The shell's pop-ups. Each lies on a veil that swallows the presses behind it.
#include "art/shell/pop_up_kit.h"
#include "art/shell/screens.h"

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;
using namespace pop_up;

Node hourglass() {
    // The neck is 8 wide at y = 0, and both bulbs end flat at 52 above and below it, where the
    // wooden caps begin.
    const Path glass =
        "M-27 -52 C-32 -20 -4 -12 -4 0 C-4 12 -32 20 -27 52 H27 C32 20 4 12 4 0 C4 -12 32 -20 27 -52Z";
    // Pairs of a radius and a height above the foot. The post is 104 tall, so standing it at y =
    // 52 brings its top to -52, and it just fills the space between the caps.
    const Node post =
        turned({{4, 0}, {2.5, 8}, {4.5, 26}, {2.5, 46}, {5, 52}, {2.5, 58}, {4.5, 78}, {2.5, 96}, {4, 104}},
               metal());
    // The sand is drawn out to 30 on each side, wider than the glass at 27, and is cut to the
    // glass afterwards. Between the two heaps it narrows to a stream 2 wide.
    const Node sand =
        fill("M-30 -28 Q0 -22 30 -28 L1 2 V28 Q12 38 30 42 V52 H-30 V42 Q-12 38 -1 28 V2Z", tube("#d8903c"));
    return {
        fill(glass, tube("#9cc0c0")).opacity(.55),
        sand.clipped(glass),
        line(glass, "#3c5458", 1.4),
        line("M-20 -46 Q-21 -28 -12 -18 M-20 42 Q-20 30 -14 22", white, 2.6).opacity(.8),
        mirrored(post.at(37, 52)),
        rect({-47, -63, 94, 11}, tube(walnut, downwards), 4).stroked(ink, .8),
        rect({-47, 52, 94, 11}, tube(walnut, downwards), 4).stroked(ink, .8),
    };
}

Node padlock() {
    const Path shackle = "M-24 -8 V-30 C-24 -64 24 -64 24 -30 V-8";
    const Path body = "M-40 -16 Q0 -26 40 -16 C50 24 30 52 0 64 C-30 52 -50 24 -40 -16Z";
    // The wider ink line under the metal one shows as an edge of 1.25 on each side. The body comes
    // after them because it has to hide the open ends of the shackle.
    return {line(shackle, ink, 13), line(shackle, metal("#8c8c98"), 10.5),
            fill(body, face(brass)).filtered(relief({.softness = 3, .depth = 5})).stroked(ink, 1),
            line(body, "#6b4414", 2.6).dotted(9).scaled(.82).at(0, 3), keyhole().scaled(4.4).at(0, 16)};
}

Node signpost() {
    // The post comes first so that both boards lie across it. The upper board points right and the
    // lower one left.
    return {shape(Rect{-5, -60, 10, 122}, tube(walnut)),
            shape("M-44 -48 H36 L54 -32 L36 -16 H-44Z", face(oak), 1.2),
            ui::carved(ui::Icon::Exit).scaled(.56).at(0, -32),
            shape("M44 -6 H-30 L-46 8 L-30 22 H44Z", face(walnut), 1.2),
            ui::carved(ui::Icon::Home).scaled(.5).at(2, 8)};
}

} // namespace

Symbol backgroundPause() {
    Symbol panel = notice("paused", hourglass());
    panel.add(Caption{"tapToContinue", withoutButton, ui::headingText(30)});
    return panel;
}

Symbol buttonPause() {
    Symbol panel = popUp("paused", "txt", hourglass());
    panel.add(Caption{"clockStopped", aboveButton, ui::bodyText(28)});
    panel.add("continu", ui::plaqueButton({.caption = "continue", .width = 300, .icon = ui::Icon::Play}))
        .at(640, buttonRow);
    return panel;
}

// Each frame has a complete notice of its own, veil included, and its sentence under the shared
// name `mc`. The close button is given no frame, so it serves both.
Symbol unavailableLevelPanel() {
    constexpr int locked = 1, comingSoon = 2;
    Symbol panel(2);
    panel.add(notice("locked", padlock())).frame(locked);
    panel.add("mc", Caption{"lockedLevel", withoutButton, ui::bodyText(29)}).frame(locked);
    panel.add(notice("comingSoon", hourglass())).frame(comingSoon);
    panel.add("mc", Caption{"comingLevel", withoutButton, ui::bodyText(29)}).frame(comingSoon);
    panel.add("closeBtn", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

Symbol askPanel() {
    Symbol question;
    // This caption sits in a clip that is also called `txt1`, so it is reached through two steps
    // of the same name. The caption inside the button `no` has that name as well.
    question.add("txt1", Caption{"openLink", aboveButton, ui::bodyText(28)});
    Symbol panel = popUp("leaveGame", "", signpost());
    panel.add("txt1", question);
    panel.add("no", ui::plaqueButton({.caption = "no", .captionName = "txt1", .colour = ui::red}))
        .at(leftButton);
    // The plaque below already carries the same word, so this clip starts hidden. On the right it
    // is the other way round: the plaque is bare, and `yes1` supplies its word.
    panel.add("EbtnClose", wordsOver("no")).at(leftButton).hidden();
    panel.add("yes", ui::plaqueButton({})).at(rightButton);
    panel.add("yes1", wordsOver("yes")).at(rightButton).passive();
    return panel;
}

Symbol updatePanel() {
    Symbol panel = popUp("newVersion", "txt1", ui::roundFace(ui::Icon::Download, ui::peacock, 58));
    panel.add("txt2", Caption{"updateOffer", aboveButton, ui::bodyText(27)});
    panel.add("goStoreBtn", ui::plaqueButton({.caption = "update", .width = 300})).at(640, buttonRow);
    panel.add("closeBtn", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

Symbol rewardPanel() {
    constexpr double claimWidth = 300, claimHeight = 72;
    // The picture is left empty because the coins need a name, and `popUp` takes only a drawing.
    // They are added as a clip of their own at the same place.
    Symbol panel = popUp("thankYou", "txt2", {});
    panel.add("coin", ui::coinHeap(10)).at(picturePlace);
    panel.add(Field{centred(120, 44, picturePlace + Point{0, 70}), ui::headingText(32), "+10"});
    // The figure above ends at y = 378, so this sentence has its own rectangle, from 382 to 466.
    // `aboveButton` starts at 358 and would run into the figure.
    panel.add("rwd_txt", Caption{"updateReward", centred(490, 84, {640, 424}), ui::bodyText(27)});
    panel.add(ui::plaqueFace(claimWidth, claimHeight, ui::amber)).at(640, buttonRow);
    // The name belongs to the words, not to the plaque beneath them, which is a plain face without
    // a name.
    panel.add("claim", Caption{"claim", centred(claimWidth - 24, claimHeight - 8), ui::labelText(30)})
        .at(640, buttonRow);
    return panel;
}

} // namespace menu_art
