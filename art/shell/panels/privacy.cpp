// The privacy pop-up: two pages that slide sideways behind its frame.
#include "art/interface/interface.h"
#include "art/interface/reading_order.h"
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

/// The icon stands before the words: on the left, or on the right for a reader from right to left.
Symbol promiseRow(const Promise& promise, double direction) {
    const double iconX = direction > 0 ? 52 : pageWidth - 52, wordsX = direction > 0 ? 94 : 20;
    Symbol row;
    row.add(ui::inset({12, -54, pageWidth - 24, 108}));
    row.add(ui::roundFace(promise.icon, ui::indigo, 29)).at(iconX, 0);
    row.add(Caption{promise.id, {wordsX, -52, pageWidth - 114, 104}, ui::bodyText(22, Align::Start)});
    return row;
}

/// The pages side by side; in a language read from right to left the second lies to the left of the first.
Symbol pagesInRow(double direction) {
    const Symbol link = ui::plaqueButton({.caption = "writeToUs",
                                          .colour = ui::peacock,
                                          .width = pageWidth - 24,
                                          .height = 60,
                                          .icon = Icon::Mail});
    Symbol both, links;
    for (int number = 1; const auto& page : pages) {
        const double x = direction * (number - 1) * pageWidth, middle = x + pageWidth / 2;
        for (int row = 0; const Promise& promise : page)
            both.add(promiseRow(promise, direction)).at(x, firstRow + rowPitch * row++);
        links.add(link).at(middle, linkRow - 20);
        both.add(mirrored(curl(ui::fadedInk).scaled(1.6).at(44, 0))).at(middle, pageNumberRow - 8);
        both.add(Field{centred(80, 34, {middle, pageNumberRow - 10}), ui::headingText(22),
                       std::to_string(number++) + " / " + std::to_string(std::size(pages))});
    }
    both.add("ct", links);
    return both;
}

Symbol strip() {
    return ui::inReadingOrder(pagesInRow(1), pagesInRow(-1));
}

} // namespace

Symbol privacyPanel() {
    const Point left = sheet.point(0, .5) - Point{6, 0}, right = sheet.point(1, .5) + Point{6, 0};
    const auto arrow = [](bool pointsRight) {
        return ui::roundButton(pointsRight ? Icon::Right : Icon::Left, ui::peacock, 38);
    };
    Symbol window;
    window.add("mc", strip()).at(restingPlace, 0).masked({restingPlace, sheet.y, pageWidth, sheet.height});
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(sheet, "privacy", "txt1"));
    panel.add(window).at(sheet.centre().x - pageWidth / 2 - restingPlace, 0);
    panel.add("prev", ui::pageArrow(false, left, right, arrow));
    panel.add("nxt", ui::pageArrow(true, right, left, arrow));
    panel.add("cls", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

} // namespace menu_art
