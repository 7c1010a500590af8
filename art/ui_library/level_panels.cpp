// The panels of a level: settings, the task card and the question before a new game.
#include "art/interface/interface.h"
#include "art/level_kit/parts.h"

namespace ui_library::art {
using namespace kit;
using ui::Icon;
namespace {

// The card's centre lies at x 640 and the columns stand 170 to either side of it. Plaques 324 wide
// then cover 308 to 632 and 648 to 972, with a gap of 16. Moving the card means moving the columns
// and the fixed heights below as well.
constexpr Rect settingsCard{250, 76, 780, 612};
constexpr double columns[] = {470, 810}, rowWidth = 324;

// The row is built round its own origin and then placed as a whole, so the inner offsets serve
// both columns. The instance name goes to the switch; the row around it has none.
void addSwitch(Symbol& panel, const char* name, const char* caption, Icon icon, double x) {
    Symbol row;
    row.add(ui::inset(ui::centred(rowWidth - 4, 68)));
    row.add(ui::glyph(icon, ui::sepia).scaled(.72)).at(-130, 0);
    TextStyle style = ui::headingText(25);
    style.align = Align::Left;
    row.add(Caption{caption, {-104, -30, 146, 60}, style});
    row.add(name, ui::toggleSwitch()).at(100, 0);
    panel.add(row).at(x, 180);
}

void addCommands(Symbol& panel) {
    struct Command {
        const char *name, *caption;
        Icon icon;
        Colour colour;
    };
    // The order of the entries is their order on the card: left to right, then down.
    constexpr Command commands[] = {
        {"gHome_btn", "mainMenu", Icon::Home, ui::peacock},
        {"gLevel_btn", "levelMap", Icon::Map, ui::peacock},
        {"LangBtn", "language", Icon::Language, ui::peacock},
        {"Earn_btn", "getCoins", Icon::Coin, ui::amber},
        {"ResetBtn", "restartLevel", Icon::Replay, ui::red},
        {"gskip_btn", "skipLevel", Icon::Skip, ui::amber},
    };
    int index = 0;
    for (const auto& [name, caption, icon, colour] : commands) {
        const ui::Plaque plaque{
            .caption = caption, .colour = colour, .width = rowWidth, .height = 66, .icon = icon};
        // The division must stay whole and come before the multiplication. Index 3 gives column
        // 810 and 270 + 1 * 78 = 348; written as index * 78 / 2 it would land at 387, between two
        // rows.
        panel.add(name, ui::plaqueButton(plaque)).at(columns[index % 2], 270 + index / 2 * 78);
        ++index;
    }
}

// The caption's box is 200 wide and the links stand 210 apart, so a longer box would run into its
// neighbour's.
void addLink(Symbol& panel, const char* name, const char* caption, Icon icon, double x) {
    panel.add(name, ui::roundButton(icon, ui::indigo, 33)).at(x, 556);
    panel.add(Caption{caption, ui::centred(200, 40, {x, 614}), ui::headingText(22)});
}

Symbol settings() {
    Symbol panel;
    // The panel springs up and down as it arrives, so its veil overhangs the stage.
    panel.add(ui::veil()).scaled(1, 2).at(0, -stage.height / 2);
    panel.add(ui::dialog(settingsCard, "settings"));
    addSwitch(panel, "gbtnMute", "music", Icon::Music, columns[0]);
    addSwitch(panel, "gbtnMute1", "sounds", Icon::Effects, columns[1]);
    addCommands(panel);
    panel.add(ui::divider(620)).at(settingsCard.centre().x, 492);
    addLink(panel, "grate_btn", "rate", Icon::Star, 430);
    addLink(panel, "sharebtn", "share", Icon::Share, 640);
    addLink(panel, "gcontactbtn", "contact", Icon::Mail, 850);
    panel.add("cbtn", ui::closeButton()).at(ui::closeCorner(settingsCard));
    return panel;
}

/// Frame 1 heads an open task, the later frames a completed one.
Symbol taskHeading() {
    constexpr double width = 270, scale = .78;
    Symbol heading(3);
    heading.add(ui::titlePlaque(width).scaled(scale)).frame(1);
    // This plaque covers frames 2 and 3, while the caption below is tied to no frame and stays on
    // all three.
    heading.add(ui::titlePlaque(width, ui::green).scaled(scale)).from(2);
    heading.add("txt", Caption{"task", ui::centred(170, 46), ui::labelText(28)});
    return heading;
}

Symbol taskCard() {
    constexpr Rect card = level_kit::taskCard;
    // The tick's centre also anchors the word beside it: the word starts 38 to the right, just
    // past the tick's radius of 32, and its box reaches 34 up and down. Both start hidden.
    const Point tick{card.x + 78, card.y + 146};
    TextStyle done = ui::headingText(27);
    done.colour = tone(ui::green, -.3);
    Symbol panel = ui::dialog(card);
    panel.add("tpan", taskHeading()).at(card.point(.5, 0) + Point{0, 8});
    panel.add("a1", Picture(ui::roundFace(Icon::Tick, ui::green, 32))).at(tick).hidden();
    panel.add("txt", Caption{"completed", {tick.x + 38, tick.y - 34, 200, 68}, done}).hidden();
    return panel;
}

Symbol newGameQuestion() {
    constexpr Rect card{300, 170, 680, 370};
    const Rect sheet = ui::dialogContent(card);
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(card, "newGame"));
    panel.add(Caption{"newGameWarning", {sheet.x, sheet.y, sheet.width, 150}, ui::bodyText(29)});
    // The buttons stand 145 to either side of the card's centre at 640. At 270 wide they leave 20
    // between them.
    panel.add("btnPlay", ui::plaqueButton({.caption = "newGame", .colour = ui::red, .width = 270}))
        .at(495, 440);
    panel.add("btnContinue", ui::plaqueButton({.caption = "continue", .width = 270})).at(785, 440);
    return panel;
}

// The last three symbols are built by the level kit and are only given their names here.
const Export exports[] = {
    {"CL_UI", "setting_mc", settings},
    {"CL_UI", "taskpan", taskCard},
    {"CL_UI", "MSharepop", newGameQuestion},
    {"CL_UI", "Mplaybtn", level_kit::startPlayButton},
    {"CL_UI", "MbtnContinue", level_kit::startContinueButton},
    {"CL_UI", "zoomUI", level_kit::closeUpFrame},
};

} // namespace
} // namespace ui_library::art
