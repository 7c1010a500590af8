// The language chooser: every language at once, each under its own name.
#include "art/interface/interface.h"
#include "platform/languages.h"

#include <algorithm>

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;

// Lays out one button per entry of platform::languages in centred rows, with the current language
// and the button to go on in a footer below. The grid follows from the length of that list at
// compile time, and placeOf() turns an index into a place. Each button is a clip of two frames,
// plain and chosen, and this code only builds them.
constexpr Rect sheet{36, 84, 1208, 600};
// What remains after four full rows: 27 languages would leave three.
constexpr int perRow = 6, rows = 5, inLastRow = int(platform::languages.size()) - (rows - 1) * perRow;
static_assert(inLastRow <= perRow, "The chooser is full");
constexpr double buttonWidth = 178, buttonHeight = 68;
constexpr Point firstRowMiddle{640, 186}, pitch{185, 76};

Node tile(Colour colour, double rim) {
    // The face is a little smaller than the touch area of 178 by 68, so the margin round it still
    // answers a press.
    const Rect area = centred(buttonWidth - 4, buttonHeight - 3);
    const Path outline = ui::rounded(area, 12);
    return {ui::enamel(outline, area, colour), ui::giltRim(outline, rim)};
}

Symbol languageButton(const platform::LanguageInfo& language) {
    Symbol button = faces({tile("#54321f", 1.6), tile(ui::green, 4)});
    // Each field names its own language, since many languages stand side by side here.
    button.add(Field{.box = centred(buttonWidth - 20, buttonHeight - 8),
                     .style = ui::labelText(25),
                     .text = std::string(language.ownName),
                     .language = std::string(language.key)});
    // Only the chosen face has the tick, in its upper right corner at (79, -24).
    button.add(ui::roundFace(ui::Icon::Tick, ui::green, 14))
        .at(buttonWidth / 2 - 10, 10 - buttonHeight / 2)
        .frame(2);
    button.touch(centred(buttonWidth, buttonHeight));
    return button;
}

/// A short last row is centred.
Point placeOf(int index) {
    // With 27 languages, index 25 is in row 4, which holds three. Its column 1 less (3 - 1) / 2
    // gives 0, so it lands in the middle, at (640, 490).
    const int row = index / perRow;
    const int inRow = std::min(perRow, int(platform::languages.size()) - row * perRow);
    return firstRowMiddle + Point{(index % perRow - (inRow - 1) / 2.) * pitch.x, row * pitch.y};
}

Symbol languageChooser() {
    constexpr double footer = 592;
    Symbol panel;
    panel.add(ui::dialog(sheet, "chooseLanguage", "_atext"));
    // Curls fill the last row's empty ends, but need at least two places free.
    if (inLastRow < perRow - 1)
        panel.add(mirrored(curl(ui::fadedInk).scaled(2.4).at(inLastRow * pitch.x / 2 + 45, 0)))
            .at(firstRowMiddle + Point{0, (rows - 1) * pitch.y});
    // Names count from "l1" in list order, so reordering the list renames the buttons.
    for (int index = 0; index < int(platform::languages.size()); ++index)
        panel.add("l" + std::to_string(index + 1), languageButton(platform::languages[index]))
            .at(placeOf(index));
    panel.add(Node{ui::inset(centred(360, 64)), ui::glyph(ui::Icon::Language, ui::sepia).at(-140, 0)})
        .at(450, footer);
    panel.add("lang_btn", Caption{"languageName", centred(270, 54), ui::headingText(28)}).at(476, footer);
    const ui::Plaque carryOn{.caption = "continue", .captionName = "txt1", .width = 340, .height = 76};
    panel.add("Titlecontinue", ui::plaqueButton(carryOn)).at(830, footer);
    return panel;
}

const Export chooser("CL_UI", "languagepanel_mc1", languageChooser);

} // namespace
} // namespace menu_art
