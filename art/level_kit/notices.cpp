// What a level tells the player: messages, tasks and hints.
#include "art/interface/interface.h"
#include "art/level_kit/hint_box.h"
#include "art/level_kit/parts.h"

#include <algorithm>

namespace level_kit {
using namespace kit;
namespace {

constexpr Rect wordsCard{300, 230, 660, 250};
constexpr Rect pictureCard{320, 110, 620, 540};

Rect cardOf(const HintPage& page) {
    return page.picture ? pictureCard : wordsCard;
}

Symbol hintPage(const HintPage& page) {
    const Rect card = cardOf(page);
    const Rect sheet = ui::dialogContent(card);
    Symbol content = ui::dialog(card);
    const Point crest = card.point(.5, 0) + Point{0, 8};
    content.add(ui::gilded(flourish(ui::gold).scaled(2.6))).at(crest - Point{0, 12});
    content.add(ui::roundFace(ui::Icon::Hint, ui::peacock, 36)).at(crest);

    // Both kinds of page carry a `lang_box`. On a picture page its field is given no text, because
    // the caption shows the words instead.
    Field words{sheet, ui::bodyText(28)};
    if (page.picture) {
        content.add(
            Caption{page.text, {sheet.x, sheet.y - 8, sheet.width, page.captionHeight}, ui::bodyText(26)});
        // The caption starts 8 above the sheet, so it ends at captionHeight - 8 and the divider
        // lies 12 below it.
        content.add(ui::divider(420)).at(sheet.point(.5, 0) + Point{0, page.captionHeight + 4});
        content.add(page.picture->scaled(1.15)).at(sheet.point(.5, 1) - Point{0, 160});
    } else {
        words.shows = {page.text};
    }
    content.add("lang_box", languageBox(words));
    return content;
}

} // namespace

Symbol languageBox(const Field& field) {
    Symbol box(4);
    box.add("Txtbox1", field);
    return box;
}

Symbol messageBox(const LevelArt& level) {
    constexpr Rect strip{184, 596, 892, 78};
    Symbol box(level.messageFrames);
    for (int frame = 1; frame <= level.messageFrames; ++frame)
        box.label(std::to_string(frame), frame);
    box.add(ui::banner(strip));
    const Rect words = ui::centred(700, strip.height - 10, strip.centre());
    box.add("lang_box", languageBox({.box = words, .style = ui::labelText(25), .shows = level.messages}));
    return box;
}

Symbol taskPanel(const LevelArt& level) {
    const Rect sheet{taskCard.x + 40, taskCard.y + 50, taskCard.width - 80, taskCard.height - 86};
    // One frame for each task and a last one for "wellDone": three tasks make four frames, and
    // with no tasks "wellDone" stands on frame 1. The captions share the name "txt", one to a
    // frame.
    Symbol lines(int(level.tasks.size()) + 1);
    int frame = 0;
    for (const std::string& task : level.tasks)
        lines.add("txt", Caption{task, sheet, ui::headingText(27)}).frame(++frame);
    lines.add("txt", Caption{"wellDone", {sheet.x, sheet.y + 4, sheet.width, 54}, ui::headingText(32)})
        .frame(++frame);

    Symbol panel;
    panel.holder("mpan");
    panel.add("txt", lines);
    return panel;
}

Symbol hintBox(const std::vector<HintPage>& pages) {
    // At least two frames, even with fewer pages. The highest page frame sets the length, so gaps
    // between pages are allowed and leave frames that hold just the close button.
    int frames = 2;
    for (const HintPage& page : pages)
        frames = std::max(frames, page.frame);
    Symbol box(frames);
    for (const HintPage& page : pages)
        box.add(hintPage(page)).frame(page.frame);

    // A single button lives through all the frames and is moved by a key on each, since the two
    // cards have different corners.
    const Layer close = box.add("but", ui::closeButton());
    for (int frame = 1; frame <= frames; ++frame) {
        // The first page with this frame decides the corner. A frame without a page falls back on
        // the corner of the words card.
        const auto page = std::ranges::find(pages, frame, &HintPage::frame);
        const Point corner = ui::closeCorner(page == pages.end() ? wordsCard : cardOf(*page));
        close.key(frame, {.x = corner.x, .y = corner.y});
    }
    return box;
}

} // namespace level_kit
