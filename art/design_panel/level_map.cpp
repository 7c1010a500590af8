// The level map: fifty medallions along a road, and a last page of the maker's other games.
#include "art/design_panel/covers.h"
#include "art/design_panel/map_land.h"
#include "art/shell/countryside.h"
#include "art/shell/menu_widgets.h"

namespace menu_art {
namespace {

using ui::centred;
using ui::Icon;

// Assembles the level map as one nested symbol whose page book has four frames: the whole road,
// two single stretches and the other games. Medallions are placed by asking the road for its
// height at an evenly spaced x, so they follow any change to its course. Each stretch of country
// is painted once and the picture is shared between pages. Items added later lie on top, so the
// land goes in before the buttons.
constexpr int levelCount = 50, levelsPerStretch = 10;
// Follows the level pages, which take frames 1 to 3. Another entry in `pages` means raising this
// too.
constexpr int gamesPage = 4;
constexpr double medallionRadius = 42;
constexpr double bottomRow = 674;

/// The pages that show levels. The later two are short cuts to one stretch of the first.
struct Page {
    // Stretches count from 0 and levels from 1. The level range must lie within the stretches
    // shown, or medallions land off the page.
    int firstStretch, stretches, firstLevel, lastLevel;
};
constexpr Page pages[] = {{0, stretchCount, 1, levelCount}, {1, 1, 11, 20}, {2, 1, 21, 25}};

// Centred 2 units inside the medallion's lower rim, so it overlaps the edge.
Node badge(Icon icon, Colour colour) {
    return ui::roundFace(icon, colour, 17).at(0, medallionRadius - 2);
}

Node lockedFace() {

    // The first fill is there for its shadow, since the enamel covers it. The dark line is 2.4
    // wider than the polished one above it and shows 1.2 on either side.
    const auto disc = [](double radius, double rim) {
        const Rect area = centred(2 * radius, 2 * radius);
        const Path outline = ui::rounded(area, radius);
        const Paint polish =
            linear({{0, "#d4def0"}, {.45, "#66708e"}, {.62, "#a4b0cc"}, {1, "#434a68"}}, {.25, 1});
        return Node{fill(outline, ink).filtered(castShadow({.offset = {1, 4}, .softness = 3})),
                    ui::enamel(outline, area, "#2c3454"), line(outline, nightfall, rim + 2.4),
                    line(outline, polish, rim)};
    };
    return {disc(35, 5.5), ovalLine({}, {35}, "#2c3454", 1.6).dotted(5.5),
            Node{disc(15, 2.4), ui::glyph(Icon::Lock, "#d4def0").scaled(.46)}.at(0, 37)};
}

// This medallion has a radius of 46, and the pointer's tip at -50 stops 4 units above it.
Node lastEnteredFace() {
    const Path pointer = "M0 -50 L-15 -72 Q0 -66 15 -72Z";
    return {glow({}, {96}, "#ffc060", .85), ui::medallion(ui::amber, medallionRadius + 4),
            fill(pointer, face(ui::gold)), ui::giltRim(pointer, 2), badge(Icon::Play, ui::green)};
}

/// Its frames: locked, opened, completed, entered last, started.
Symbol levelButton() {
    const Node opened = ui::medallion(ui::peacock, medallionRadius);
    const Node laurels = mirrored(ui::gilded(curl(ui::gold).rotated(-32).at(14, 46)));
    Symbol button =
        faces({lockedFace(), opened,
               Node{ui::medallion(ui::green, medallionRadius), laurels, badge(Icon::Star, ui::amber)},
               lastEnteredFace(), Node{opened, badge(Icon::Clock, ui::indigo)}});
    // One frame for each level, so frame 17 reads "17". The number has its own frames, apart from
    // the state shown by the button.
    Symbol number(levelCount);
    for (int level = 1; level <= levelCount; ++level)
        number.add(Field{centred(64, 50, {0, -3}), ui::labelText(33), std::to_string(level)}).frame(level);
    button.add("Lnum", number).passive();
    button.touch(centred(96, 96));
    return button;
}

void addLevelPages(Symbol& book) {
    // Ten medallions have nine gaps. With a stage 1280 wide the pitch is about 124.7, and they run
    // from 84 to 1206.
    constexpr double margin = 84, pitch = (stage.width - 2 * margin + 10) / (levelsPerStretch - 1);
    const Symbol button = levelButton();
    std::vector<Picture> land;
    for (int stretch = 0; stretch < stretchCount; ++stretch)
        land.push_back(mapStretch(stretch));
    for (int frame = 1; const Page& page : pages) {
        // Moves the map left by whole stretches so that the page's first one starts at x = 0.
        const Point shift{-page.firstStretch * stage.width, 0};
        book.touch({0, 0, page.stretches * stage.width, stage.height}).frame(frame);
        for (int stretch = 0; stretch < page.stretches; ++stretch)
            book.add(land[page.firstStretch + stretch]).at(shift).frame(frame);
        for (int level = page.firstLevel; level <= page.lastLevel; ++level) {
            // The division is between whole numbers and gives the stretch; the remainder gives the
            // place in it. Level 11 is place 0 of stretch 1, so x is one stage width plus 84, and
            // on page 2 the shift brings it back to 84.
            const double x = (level - 1) / levelsPerStretch * stage.width + margin +
                             (level - 1) % levelsPerStretch * pitch;
            book.add("L" + std::to_string(level), button).at(roadAt(x) + shift).frame(frame);
        }
        ++frame;
    }
    // The games page has the fourth stretch, the coast, as its background.
    book.add(land[3]).at(-3 * stage.width, 0).frame(gamesPage);
}

Symbol gameCard(int number) {
    // The picture is 268 high like the cover's own units, so it is painted at scale 1. It ends at
    // y = 94, and the name starts below it at 102.
    const Rect card = centred(280, 380), picture{-124, -174, 248, 268};
    Symbol name;
    name.add("txt1", Caption{"tryThisGame", {-120, 102, 240, 72}, ui::labelText(23)});
    Symbol game;
    game.add(
        Node{ui::board(card), cover(number, picture), ui::giltRim(picture, 3), ui::cornerOrnaments(card, 1)});
    game.add("s" + std::to_string(number), name).passive();
    game.touch(card);
    return game;
}

void addGamesPage(Symbol& book) {
    // Added after the land and before the cards, so it dims only the land.
    book.addFill(stage, nightfall).alpha(.5).frame(gamesPage);
    for (int number = 1; number <= 3; ++number)
        book.add("m" + std::to_string(number), gameCard(number)).at(320 * number, 380).frame(gamesPage);
}

Symbol pageBook() {
    Symbol book(gamesPage);
    addLevelPages(book);
    addGamesPage(book);

    // On frame 1 a pale face without a button holds the place of "btn2", which starts at frame 2.
    book.add(ui::roundFace(Icon::Left, ui::slate)).at(1146, bottomRow).alpha(.55).frame(1);
    book.add("btn2", ui::roundButton(Icon::Left)).at(1146, bottomRow).from(2);
    book.add("btn1", ui::roundButton(Icon::Right)).at(1228, bottomRow);
    return book;
}

/// Beside the page buttons.
Symbol heading() {
    // Placed at x = 860 and aligned to the right, the words end at 1090, short of the page button
    // at 1146.
    const Rect words = centred(460, 52);
    TextStyle style = ui::sceneText(19);
    style.align = Align::Right;
    Symbol clip(2);
    clip.add("txt1", Caption{"nextPage", words, style}).frame(1);
    clip.add("txt2", Caption{"moreGames", words, style}).frame(2);
    return clip;
}

Symbol levelMap() {
    TextStyle besideLinks = ui::sceneText(19);
    besideLinks.align = Align::Left;

    const TextStyle motto{.size = 22, .colour = "#d5e4f5", .italic = true, .shadow = true};
    Symbol levels;
    // Added first, so the heading, links and texts lie above the pages.
    levels.add("lpan", pageBook());
    levels.add("Lmtxt", heading()).at(860, bottomRow).passive();
    levels.add(socialRow(64, 26)).at(174, bottomRow);
    levels.add("txt", Caption{"followUs", {342, bottomRow - 26, 200, 52}, besideLinks}).passive();
    levels.add("txt1", Caption{"chooseLevel", centred(380, 56, {640, 138}), motto}).passive();
    Symbol panel;
    panel.add("levels", levels);
    return panel;
}

const Export map("DesignPanel", "level_mc", levelMap);

} // namespace
} // namespace menu_art
