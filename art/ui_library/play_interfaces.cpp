// The buttons round a room and round a full-screen puzzle.
#include "art/interface/interface.h"
#include "art/level_kit/layout.h"

namespace ui_library::art {
using namespace kit;
using ui::Icon;
namespace {

constexpr double leftColumn = 50, rightColumn = 1221;
// Both interfaces put the menu and the coins here, so these stay in place when a puzzle opens.
constexpr Point menuPlace{leftColumn, 42}, coinsPlace{186, 38}, hintPlace{rightColumn, 643};
constexpr double smallRadius = 30, hintRadius = 42;
constexpr double coinsWidth = 140, coinsHeight = 40;

Symbol menuButton() {
    return ui::roundButton(Icon::Settings, ui::peacock, smallRadius);
}

/// A button with its price tag `txt` hanging from it.
Symbol paidButton(Icon icon, Colour colour, double radius, const char* price) {
    // The tag hangs 8 below the button's edge: at y 38 for a radius of 30, at 44 for 36. A name
    // under a paid button has to clear it.
    Symbol button = ui::roundButton(icon, colour, radius);
    button.add("txt", ui::priceTag(price, "txt")).at(2, radius + 8);
    return button;
}

Symbol coinsButton() {
    // The plus sticks out of the pill: its centre is at 62 and its edge at 81, while the pill ends
    // at 70. The touch area reaches 82 to cover it, and is 64 high where the pill is 40.
    const Node face{ui::coinPill(coinsWidth, coinsHeight),
                    ui::roundFace(Icon::Plus, ui::green, 19).at(coinsWidth / 2 - 8, 0)};
    return ui::button(face, ui::centred(coinsWidth + 24, 64));
}

// The box loses 18 on the right, where the plus covers the end of the pill.
Field balance() {
    Field field = ui::coinPillField(coinsWidth, coinsHeight, "0");
    field.box.width -= 18;
    return field;
}

/// A word under a button.
Caption buttonName(const char* id, double width) {
    TextStyle style = ui::sceneText(17);
    style.outline = 2;
    return {id, ui::centred(width, 44), style};
}

/// Frame N is N per cent full.
Symbol progressBar() {
    constexpr int frames = 100;
    constexpr Rect housing = ui::centred(290, 32), channel{-58, -6, 136, 12};
    const Path outline = ui::rounded(housing, 16);
    Symbol bar(frames);
    // The housing, the groove and the figures stand still; just the filling has keys.
    bar.add(Node{fill(outline, "#170f10").opacity(.82), ui::giltRim(outline, 1.8)});
    bar.add(rect(channel.inset(-1.5), "#050304", 3).stroked("#8a6224", 1));
    // The filling is a full bar that slides in from the left behind a mask. It starts 136 to the
    // left, out of sight, and moves about 1.37 a frame, so frame 50 shows some 67 of the 136 units
    // and frame 100 all of them.
    bar.add(rect(channel, tube("#e8b23e", downwards), 2))
        .masked(channel)
        .key(1, {.x = -channel.width})
        .key(frames, {.ease = Ease::Linear});
    TextStyle figures = ui::labelText(17);
    figures.align = Align::Right;
    // The number does not follow the frames: it starts at 0 and has to be written separately. The
    // per cent sign is a drawing beside it, so the text is the bare number.
    bar.add("Txt", Field{{82, -14, 34, 28}, figures, "0"});
    bar.add(fill(lettering("%", 16), ui::ivory)).at(125, 0);
    return bar;
}

/// The coins just spent, resting behind the balance. Code moves `num_text` down; its track is turned and
/// stretched so that it slides out along the top of the screen, clear of a close-up's frame.
Symbol spentCoins() {
    // The track is enlarged by this and the label reduced by it, so the words keep their size
    // while their path doubles. Moving `num_text` down by 10 slides it 20 to the right.
    constexpr double stretch = 2;
    TextStyle style = ui::sceneText(28);
    style.align = Align::Left;
    style.colour = "#ffb0a0";
    Symbol words;
    // The minus is drawn twice, a wide dark line under a thin coloured one, which gives it an
    // outline.
    words.add(
        Node{ui::coin(13).at(-34, 0), line("M-13 1 H-4", ink, 8), line("M-13 1 H-4", style.colour, 3.5)});
    words.add("txt", Field{{0, -20, 70, 38}, style});
    Symbol label;
    // This undoes the turn and the stretch of the track. Change one of them without the other and
    // the words come out tilted or in the wrong size.
    label.add(words).rotated(90).scaled(1 / stretch);
    Symbol track;
    track.add("num_text", label).hidden().passive();
    Symbol turned;
    turned.add(track).rotated(-90).scaled(stretch);
    return turned;
}

Symbol itemName() {
    Symbol box(3);
    box.add("txtObject",
            Field{.box = ui::centred(420, 44), .style = ui::sceneText(26), .shows = {itemNames}});
    return box;
}

/// A dragged item that strays on to these goes home. They lie clear of the strip and of the room.
void addCancelZones(Symbol& hud) {
    // Two strips cover the left edge from 0 to 720, one runs along the top and a small one lies at
    // the lower left. Their order gives them the names `hit1` to `hit4`.
    constexpr Rect zones[] = {{0, 0, 30, 360}, {0, 360, 30, 360}, {0, 0, 1060, 8}, {10, 620, 50, 60}};
    int number = 0;
    for (Rect zone : zones)
        hud.add("hit" + std::to_string(++number), touchArea(zone)).passive();
}

Symbol mainInterface() {
    constexpr Point progressPlace{900, 30}, tasksPlace{leftColumn, 190};
    constexpr Point guidePlace{leftColumn, 516}, revealPlace{leftColumn, 648};
    Symbol hud(3);
    // The zones go in first, so that the buttons added later lie above them.
    addCancelZones(hud);
    hud.add("Menu", menuButton()).at(menuPlace);
    hud.add("pause_btn", ui::roundButton(Icon::Pause, ui::peacock, smallRadius)).at(leftColumn, 116);
    hud.add("taskl", ui::roundButton(Icon::Tasks, ui::peacock, smallRadius)).at(tasksPlace);
    hud.add("Ltxt2", buttonName("tasks", 98)).at(tasksPlace + Point{0, 44}).passive();
    hud.add("walk_btn", paidButton(Icon::Book, ui::indigo, smallRadius, "-10")).at(guidePlace);
    // The name sits 68 below the button and not 44 as under the tasks, because the price tag hangs
    // between.
    hud.add("guideName", buttonName("guide", 98)).at(guidePlace + Point{0, 68}).passive();
    hud.add("s_hint", ui::roundButton(Icon::SpecialHint, ui::amber, 36)).at(revealPlace);
    hud.add(buttonName("reveal", 98)).at(revealPlace + Point{0, 50}).passive();
    Symbol hint = ui::roundButton(Icon::Hint, ui::amber, hintRadius);
    hint.add("txt", ui::priceTag("-5", "txt")).hidden();
    hud.add("hint_btn", hint).at(hintPlace);
    hud.add("Ltxt1", buttonName("hint", 114)).at(hintPlace + Point{0, 57}).passive();
    hud.holder("video_hint").hidden();

    // This must come before the store button, whose pill hides the coins until they slide out.
    hud.add(spentCoins()).at(coinsPlace);
    Symbol store = coinsButton();
    // The balance is a child of the store button here, whereas the puzzle's interface has it as a
    // child of its own. Code that writes it needs the right path for each.
    store.add("tCoin_txt", balance());
    hud.add("store", store).at(coinsPlace);

    hud.add("progressbar", progressBar()).at(progressPlace).passive();
    // Placed from the same point as the bar, the time fills -140 to -62 and ends just before the
    // groove at -58.
    hud.add("timeText", Field{{-140, -14, 78, 28}, ui::labelText(17)}).at(progressPlace).passive();
    hud.add("txtobject_mc", itemName()).at(520, 34).hidden().passive();
    return hud;
}

Symbol puzzleInterface() {
    constexpr double radius = 36, left = 62, right = level_kit::puzzleCloseButton.x;
    // A control without a price is free. The price decides the colour, the tag and how far down
    // the name goes.
    struct Control {
        const char *name, *caption;
        Icon icon;
        Point place;
        const char* price = nullptr;
    };
    constexpr Control controls[] = {
        {"identy", "goal", Icon::Question, {left, 346}},
        {"resetbtn", "reset", Icon::Replay, {left, 486}},
        {"downbtn", "back", Icon::Back, {left, 626}},
        {"skipbtn", "skip", Icon::Skip, {right, 346}, "-10"},
        {"videobtn", "solution", Icon::Video, {right, 486}, "-10"},
        {"hint_btn", "hint", Icon::Hint, {right, 626}, "-5"},
    };
    Symbol hud;
    for (const auto& [name, caption, icon, place, price] : controls) {
        hud.add(name, price ? paidButton(icon, ui::amber, radius, price)
                            : ui::roundButton(icon, ui::peacock, radius))
            .at(place);
        // The instance name is made from the caption's id, as in `goalName`, so renaming an id
        // renames the instance too. The name stands 73 below a paid button, clear of its tag, and
        // 54 below a free one.
        hud.add(caption + std::string("Name"), buttonName(caption, 108))
            .at(place + Point{0, price ? 73. : 54.})
            .passive();
    }
    hud.add("Menu", menuButton()).at(menuPlace);
    hud.add("Earn_btn", coinsButton()).at(coinsPlace);
    // Laid over the button and made passive, since it is not part of it here.
    hud.add("tCoin_txt", balance()).at(coinsPlace).passive();
    return hud;
}

const Export exports[] = {
    {"CL_UI", "MfGamePlayUI", mainInterface},
    {"CL_UI", "puzzle_design", puzzleInterface},
};

} // namespace
} // namespace ui_library::art
