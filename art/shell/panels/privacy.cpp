// The privacy pop-up: two pages that slide sideways behind its frame.
#include "art/interface/interface.h"
#include "art/shell/panels/panels.h"

#include <array>

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;
using ui::Icon;

/// Code slides the pages by one width, from this place in their parent.
constexpr double pageWidth = 607 / 1.5, restingPlace = 112 / 1.5;
constexpr Rect sheet = centred(pageWidth + 72, 600, {640, 384});
constexpr double firstRow = 200, rowPitch = 118, linkRow = 560, pageNumberRow = 620;

struct Promise {
    Icon icon;
    const char* id;
};

constexpr std::array<Promise, 3> pages[] = {
    {{{Icon::Shield, "privacySaves"}, {Icon::Cloud, "privacyCloud"}, {Icon::Tasks, "privacyEvents"}}},
    {{{Icon::Video, "privacyAdverts"}, {Icon::Download, "privacyOnline"}, {Icon::Exit, "privacyLinks"}}},
};

Symbol promiseRow(const Promise& promise) {
    Symbol row;
    row.add(ui::inset({12, -54, pageWidth - 24, 108}));
    row.add(ui::roundFace(promise.icon, ui::indigo, 29)).at(52, 0);
    row.add(Caption{promise.id, {94, -52, pageWidth - 114, 104}, ui::bodyText(22, Align::Left)});
    return row;
}

Symbol strip() {
    const Symbol link = ui::plaqueButton({.caption = "writeToUs",
                                          .colour = ui::peacock,
                                          .width = pageWidth - 24,
                                          .height = 60,
                                          .icon = Icon::Mail});
    Symbol both, links;
    for (int number = 1; const auto& page : pages) {
        const double x = (number - 1) * pageWidth, middle = x + pageWidth / 2;
        for (int row = 0; const Promise& promise : page)
            both.add(promiseRow(promise)).at(x, firstRow + rowPitch * row++);
        links.add(link).at(middle, linkRow - 20);
        both.add(mirrored(curl(ui::fadedInk).scaled(1.6).at(44, 0))).at(middle, pageNumberRow - 8);
        both.add(Field{centred(80, 34, {middle, pageNumberRow - 10}), ui::headingText(22),
                       std::to_string(number++) + " / " + std::to_string(std::size(pages))});
    }
    both.add("ct", links);
    return languageFramed(both);
}

} // namespace

Symbol privacyPanel() {
    const auto arrow = [](Icon icon) { return languageFramed(ui::roundButton(icon, ui::peacock, 38)); };
    Symbol window;
    window.add("mc", strip()).at(restingPlace, 0).masked({restingPlace, sheet.y, pageWidth, sheet.height});
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(sheet, "privacy", "txt1"));
    panel.add(window).at(sheet.centre().x - pageWidth / 2 - restingPlace, 0);
    panel.add("prev", arrow(Icon::Left)).at(sheet.point(0, .5) - Point{6, 0});
    panel.add("nxt", arrow(Icon::Right)).at(sheet.point(1, .5) + Point{6, 0});
    panel.add("cls", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

} // namespace menu_art
