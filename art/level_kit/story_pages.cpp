// `stxt`: the pages of a level's story, over a darkened room. Code writes both texts of each page.
#include "art/interface/interface.h"
#include "art/interface/reading_order.h"
#include "art/level_kit/parts.h"

#include <optional>

namespace level_kit {
using namespace kit;
namespace {

/// Where the card stands, and where its texts go, with or without a picture above them.
struct CardLayout {
    Rect card, sheet;
    std::optional<Rect> picture{};
    double secondHeight, gap;

    double buttonsY() const { return card.bottom() - 80; }
    double dotsY() const { return card.bottom() - 140; }
};

constexpr double dotPitch = 26;
/// The pictures are drawn 640 by 220, and shown a little smaller.
constexpr double pictureScale = .8;

CardLayout layoutOf(bool pictured) {
    if (!pictured) {
        constexpr Rect card{206, 58, 868, 604};
        return {card, {card.x + 76, card.y + 92, card.width - 152, card.height - 250}, {}, 96, 30};
    }
    constexpr Rect card{170, 24, 940, 672};
    constexpr Rect picture{card.x + (card.width - 640 * pictureScale) / 2, card.y + 78, 640 * pictureScale,
                           220 * pictureScale};
    constexpr double top = picture.bottom() + 14, bottom = card.bottom() - 164;
    return {card, {card.x + 76, top, card.width - 152, bottom - top}, picture, 78, 22};
}

/// Page N tells its story in texts 2N-1 and 2N.
std::vector<std::string> textsOfPages(int pages, int parity) {
    std::vector<std::string> ids;
    for (int page = 1; page <= pages; ++page)
        ids.push_back("txt" + std::to_string(2 * page - parity));
    return ids;
}

/// Both texts, in the same place for every language.
Symbol pageTexts(int pages, const CardLayout& layout) {
    const Rect sheet = layout.sheet;
    const double gap = layout.gap;
    const Rect first{sheet.x, sheet.y, sheet.width, sheet.height - layout.secondHeight - gap};
    const Rect second{sheet.x + 40, first.bottom() + gap, sheet.width - 80, layout.secondHeight};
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
Symbol pageBeads(int pages, int page, double direction, const CardLayout& layout) {
    Node beads;
    const double first = layout.card.centre().x - direction * (pages - 1) * dotPitch / 2;
    for (int each = 1; each <= pages; ++each) {
        const Point at{first + direction * (each - 1) * dotPitch, layout.dotsY()};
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

Node crest(const Rect& card) {
    const Point top = card.point(.5, 0) + Point{0, 10};
    return {ui::gilded(flourish(ui::gold).scaled(3)).at(top - Point{0, 12}),
            ui::roundFace(ui::Icon::Book, ui::indigo, 34).at(top)};
}

/// A frame under the picture, as a print is mounted.
Node mount(const Rect& picture) {
    return {rect(picture.inset(-10), "#f6eedc").opacity(.9),
            rectLine(picture.inset(-10), ui::gold, 2).opacity(.8),
            rectLine(picture.inset(-3), ui::fadedInk, 1).opacity(.5)};
}

/// The pages on which a button is drawn. The others keep an empty clip of its name, which takes no press.
void addOnPages(Symbol& panel, const std::string& name, const Symbol& button, int pages,
                const std::function<bool(int page)>& drawn) {
    for (int first = 1; first <= pages;) {
        int last = first;
        while (last < pages && drawn(last + 1) == drawn(first))
            ++last;
        panel.add(name, drawn(first) ? button : Symbol()).frames(first, last);
        first = last + 1;
    }
}

} // namespace

Symbol storyPages(const StoryCard& story) {
    const int pages = story.pages;
    const CardLayout layout = layoutOf(bool(story.picture));
    const Rect card = layout.card;
    const auto runOf = [&](int page) -> std::optional<std::pair<int, int>> {
        for (const auto& run : story.runs)
            if (page >= run.first && page <= run.second)
                return run;
        return {};
    };
    Symbol panel(pages);
    for (int page = 1; page <= pages; ++page)
        panel.label(std::to_string(page), page);
    panel.add(ui::veil(.74));
    panel.add(ui::framedParchment(card));
    panel.add(ui::cornerOrnaments(card.inset(26), 1.2));
    panel.add(crest(card));
    // The beads count the pages of the run that is being read, as the opening or the ending.
    for (int page = 1; page <= pages; ++page) {
        const auto [first, last] = runOf(page).value_or(std::pair{1, pages});
        const int count = last - first + 1, at = page - first + 1;
        panel.add(ui::inReadingOrder(pageBeads(count, at, 1, layout), pageBeads(count, at, -1, layout)))
            .frame(page);
    }
    if (layout.picture) {
        panel.add(mount(*layout.picture));
        for (int page = 1; page <= pages; ++page)
            panel.add(story.picture(page)).at(layout.picture->point(0, 0)).scaled(pictureScale).frame(page);
    }
    panel.add("lang_box", pageTexts(pages, layout));
    const Point left{card.x + 150, layout.buttonsY()}, right{card.right() - 150, layout.buttonsY()};
    const auto arrow = [](bool pointsRight) {
        return ui::roundButton(pointsRight ? ui::Icon::Right : ui::Icon::Left);
    };
    const auto notFirst = [&](int page) { return !runOf(page) || page > runOf(page)->first; };
    const auto notLast = [&](int page) { return !runOf(page) || page < runOf(page)->second; };
    addOnPages(panel, "prevbtn", ui::pageArrow(false, left, right, arrow), pages, notFirst);
    addOnPages(panel, "nextbtn", ui::pageArrow(true, right, left, arrow), pages, notLast);
    panel.add("skipbtn", skipButton()).at(card.centre().x, layout.buttonsY());
    Symbol close;
    close.add(ui::closeButton()).at(ui::closeCorner(card));
    addOnPages(panel, "closetextbtn", close, pages, [&](int page) { return !runOf(page) || !notLast(page); });
    return panel;
}

} // namespace level_kit
