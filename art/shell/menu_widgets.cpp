// What the title and the level map have in common.
#include "art/shell/menu_widgets.h"

namespace menu_art {
using namespace kit;

// Adds named pieces that several screens share: the purse, the news button with its mark, and the
// row of links. The first three functions add straight to the screen they are given, on the line
// of `topRow`, while `socialRow` returns a symbol for the caller to place.
void addPurse(Symbol& screen, double x, const std::string& earnName) {
    constexpr double width = 190, height = 54;
    Symbol purse;
    purse.add(ui::coinPill(width, height));
    // Being 30 narrower and moved 15 left, the field gives up all that width at its right end,
    // where the round button overlaps the pill.
    purse.add("txtCoins", ui::coinPillField(width - 30, height)).at(-15, 0);
    screen.add("coins_mc", purse).at(x, topRow);
    screen.add(earnName, ui::roundButton(ui::Icon::Plus, ui::amber, 27)).at(x + width / 2 - 12, topRow);
}

void addNewsButton(Symbol& screen, double x) {
    screen.add("newsbtn", ui::roundButton(ui::Icon::News)).at(x, topRow);
    // Comes after the button, so the mark lies on top of it.
    addNewsMark(screen, x);
}

void addNewsMark(Symbol& screen, double buttonX) {
    const Node mark{ui::medallion(ui::red, 15), line("M0 -7 V1 M0 7 v.1", ui::ivory, 3.6)};
    screen.add("exm", mark).at(buttonX + 25, topRow - 24).passive().hidden();
}

Symbol socialRow(double pitch, const std::function<Symbol(ui::Icon)>& button, const char* messengerName) {
    using ui::Icon;
    const std::pair<const char*, Icon> links[] = {{"mailqmb", Icon::Mail},
                                                  {"fbqmb", Icon::Person},
                                                  {"instaqmb", Icon::Camera},
                                                  {"tweetqmb", Icon::Quill},
                                                  {messengerName, Icon::Chat}};
    Symbol row;
    // Places run from -2 to 2, which centres exactly five links: a pitch of 80 puts them at -160,
    // -80, 0, 80 and 160. Another link would need a new start.
    for (int place = -2; const auto& [name, icon] : links)
        row.add(name, button(icon)).at(pitch * place++, 0);
    return row;
}

Symbol socialRow(double pitch, double radius, const char* messengerName) {
    const auto round = [=](ui::Icon icon) { return ui::roundButton(icon, ui::indigo, radius); };
    return socialRow(pitch, round, messengerName);
}

} // namespace menu_art
