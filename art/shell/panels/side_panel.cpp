// The sheet and the bars of the side panels.
#include "art/shell/panels/side_panel.h"

#include "art/shell/logotype.h"
#include "art/shell/menu_widgets.h"

namespace menu_art::side_panel {
using namespace kit;
using ui::centred;
namespace {

// The plaque and its heading share these two values. The words get 56 less than the width, 264
// units, to keep them off the plaque's ends.
constexpr double plaqueWidth = 320;
constexpr Point plaquePlace = sheet.point(.5, 0) + Point{0, 8};

/// A bar that stands out from the others.
Node enamelBar(Colour colour) {
    // The ink shape is there for its shadow: the enamel laid over it has the same outline.
    const Path outline = ui::rounded(bar, 10);
    return {fill(outline, ink).filtered(castShadow({.offset = {1, 3}})),
            ui::enamel(outline, bar, tone(colour, -.2)), ui::giltRim(outline, 3)};
}

} // namespace

Symbol emptyPanel() {
    Symbol panel;
    panel.add(ui::dialog(sheet));
    panel.add(ui::titlePlaque(plaqueWidth)).at(plaquePlace);
    return panel;
}

// The plaque's place is already in the caption's rectangle, so a caller adds the heading without
// `at`; a second move would push it off the plaque.
Symbol heading(const std::string& id) {
    Symbol words;
    words.add("txt", Caption{id, centred(plaqueWidth - 56, 60, plaquePlace), ui::labelText(34)});
    return words;
}

// Both panels call this last, so that the button lies over everything else on the sheet.
void addCloseButton(Symbol& panel) {
    panel.add("close_btn", ui::closeButton()).at(ui::closeCorner(sheet) + Point{-4, 4});
}

// The words fill the gap between picture and button. The bar runs from -238 to 238 and the picture
// ends at -105, so they reach from -97 to 75. The button starts at 82, so wider words would run
// under it.
Caption barWords(const std::string& id) {
    return {id, {barPicture.right() + 8, bar.y + 8, 172, bar.height - 16}, ui::labelText(21)};
}

void addBarButton(Symbol& into, const std::string& name, const std::string& id, Colour colour) {
    constexpr double width = 146;
    into.add(name, ui::plaqueButton({.caption = id, .colour = colour, .width = width, .height = 54}))
        .at(bar.right() - width / 2 - 10, 0);
}

Symbol newGameBar() {
    Symbol game;
    game.add(Node{enamelBar(ui::red), glow(barPicture.centre(), {66, 50}, ui::gold, .6)});
    game.holder("ic").at(barPicture.centre()).passive();
    game.add(barWords("newRelease"));
    addBarButton(game, "N1", "view", ui::green);
    return game;
}

// The two texts are frames of `updtxt`, not of the bar, so the message changes by moving that
// clip; the enamel and the button stay as they are.
Symbol updateBar() {
    Symbol words(2);
    words.add("txt", barWords("upToDate")).frame(1);
    words.add("txt", barWords("newVersion")).frame(2);
    Symbol update;
    update.add(Node{enamelBar(ui::indigo),
                    ui::roundFace(ui::Icon::Download, ui::peacock, 38).at(barPicture.centre())});
    update.add("updtxt", words);
    addBarButton(update, "updatemc", "update", ui::green);
    return update;
}

Symbol reachUs() {
    constexpr double wordsRow = -36;
    Symbol reach;
    reach.add(mirrored(curl(ui::fadedInk).scaled(1.7).at(124, 0))).at(0, wordsRow + 2);
    reach.add(Caption{"followUs", centred(236, 34, {0, wordsRow}), ui::headingText(22)});
    reach.add(socialRow(86, 29)).at(0, 18);
    return reach;
}

// The news panel puts this on the same row as `updateBar` and adds it first, so it comes into
// sight only when that bar is hidden.
Symbol thanks() {
    Symbol greeting;
    greeting.add(ui::well(bar.inset(2)));
    greeting.add(logotype().scaled(.37)).at(0, 6);
    const TextStyle style{.size = 20, .colour = ui::ivory, .italic = true};
    greeting.add(Caption{"thanksForPlaying", centred(440, 32, {0, 31}), style});
    return greeting;
}

} // namespace menu_art::side_panel
