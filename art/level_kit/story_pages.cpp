// `stxt`: the pages of a level's story, over a darkened room. Code writes both texts of each page.
#include "art/interface/interface.h"
#include "art/interface/reading_order.h"
#include "art/level_kit/parts.h"

namespace level_kit {
using namespace kit;
namespace {

constexpr Rect card{206, 58, 868, 604};
constexpr Rect sheet{card.x + 76, card.y + 92, card.width - 152, card.height - 250};
constexpr double buttonsY = card.bottom() - 80;
constexpr double dotsY = card.bottom() - 140, dotPitch = 26;

/// Page N tells its story in texts 2N-1 and 2N.
std::vector<std::string> textsOfPages(int pages, int parity) {
    std::vector<std::string> ids;
    for (int page = 1; page <= pages; ++page)
        ids.push_back("txt" + std::to_string(2 * page - parity));
    return ids;
}

/// Both texts, in the same place for every language.
Symbol pageTexts(int pages) {
    constexpr double gap = 30, secondHeight = 96;
    const Rect first{sheet.x, sheet.y, sheet.width, sheet.height - secondHeight - gap};
    const Rect second{sheet.x + 40, first.bottom() + gap, sheet.width - 80, secondHeight};
    TextStyle aside = ui::bodyText(23);
    aside.italic = true;
    aside.colour = ui::fadedInk;
    Symbol box(4);
    box.add("Txtbox1", Field{.box = first, .style = ui::bodyText(30), .shows = textsOfPages(pages, 1)});
    box.add(ui::divider(360)).at(first.point(.5, 1) + Point{0, gap / 2});
    box.add("Txtbox2", Field{.box = second, .style = aside, .shows = textsOfPages(pages, 0)});
    return box;
}

/// A bead for each page, the one on show lit; the first stands where the reader begins.
Symbol pageBeads(int pages, int page, double direction) {
    Node beads;
    const double first = card.centre().x - direction * (pages - 1) * dotPitch / 2;
    for (int each = 1; each <= pages; ++each) {
        const Point at{first + direction * (each - 1) * dotPitch, dotsY};
        beads += each == page ? Node{glow(at, {16}, "#ffd890", .55), dot(at, 7, ball(ui::gold))}
                              : dot(at, 5, ui::fadedInk);
    }
    Symbol row;
    row.add(beads);
    return row;
}

Symbol skipButton() {
    constexpr double width = 210, height = 70;
    Symbol button = ui::button(ui::plaqueFace(width, height, ui::slate), ui::centred(width, height));
    button.add("txt", Caption{"skip", ui::centred(width - 40, height - 16), ui::labelText(28)}).passive();
    return button;
}

Node crest() {
    const Point top = card.point(.5, 0) + Point{0, 10};
    return {ui::gilded(flourish(ui::gold).scaled(3)).at(top - Point{0, 12}),
            ui::roundFace(ui::Icon::Book, ui::indigo, 34).at(top)};
}

} // namespace

Symbol storyPages(int pages) {
    Symbol panel(pages);
    for (int page = 1; page <= pages; ++page)
        panel.label(std::to_string(page), page);
    panel.add(ui::veil(.74));
    panel.add(ui::framedParchment(card));
    panel.add(ui::cornerOrnaments(card.inset(26), 1.2));
    panel.add(crest());
    for (int page = 1; page <= pages; ++page)
        panel.add(ui::inReadingOrder(pageBeads(pages, page, 1), pageBeads(pages, page, -1))).frame(page);
    panel.add("lang_box", pageTexts(pages));
    const Point left{card.x + 150, buttonsY}, right{card.right() - 150, buttonsY};
    const auto arrow = [](bool pointsRight) {
        return ui::roundButton(pointsRight ? ui::Icon::Right : ui::Icon::Left);
    };
    panel.add("prevbtn", ui::pageArrow(false, left, right, arrow));
    panel.add("nextbtn", ui::pageArrow(true, right, left, arrow));
    panel.add("skipbtn", skipButton()).at(card.centre().x, buttonsY);
    panel.add("closetextbtn", ui::closeButton()).at(ui::closeCorner(card));
    return panel;
}

} // namespace level_kit
