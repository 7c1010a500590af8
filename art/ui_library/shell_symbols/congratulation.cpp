// The panel that ends a level: its stars, score and time, and the ways on from there.
#include "art/interface/interface.h"
#include "art/interface/reading_order.h"
#include "art/level_kit/emblems.h"
#include "art/shell/menu_widgets.h"
#include "art/ui_library/shell_symbols/stars.h"

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;
using ui::Icon;

// Builds the whole end-of-level panel as one tree of named clips and fields. congratulation() runs
// the add functions on a single Symbol, and each places its parts by the shared rows below, in the
// panel's own coordinates. Where two parts are alternatives they stand in the same place and one
// starts hidden, so swapping them needs no move. The two tiles at the sides and the trays at the
// bottom corners lie outside the sheet, which covers 250 to 1030 across and 76 to 624 down.
constexpr Rect sheet{250, 76, 780, 548};
constexpr Point honoursPlace{640, 262};
constexpr double levelRow = 152, praiseRow = 362, resultRow = 434, buttonRow = 532, extrasRow = 680;
/// Each small button is at least 88 stage units either way, with a gap between neighbours.
constexpr double extrasPitch = 66;
// Also the range of the cast to Emblem in promotionTile(), so the values 0 to 11 must each have an
// emblem.
constexpr int promotedGames = 12;
constexpr Rect tile = centred(128, 128);

// Adds one level of nesting, so that the tile becomes "promo1" inside "promo1a": the outer clip
// takes the place on the stage, the inner one keeps its own frames.
Symbol holding(const std::string& name, const Symbol& child) {
    Symbol parent;
    parent.add(name, child);
    return parent;
}

Symbol number(const std::string& name, Rect box, TextStyle style) {
    Symbol clip;
    clip.add(name, Field{box, style});
    return clip;
}

// The laurelled key in "winn" and the stars in "star" share one spot, and "winn" starts hidden. It
// carries its own copy of the praise, which falls exactly on "dtxt".
void addHonours(Symbol& panel) {
    const Caption praise{"wellDone", centred(640, 46, {640, praiseRow}), ui::headingText(30)};
    Symbol wings;
    wings.add(sunburst());
    wings.add("startdepth", glow({}, {320, 80}, "#ffd060", .4));
    panel.add("wingsdepth", wings).at(honoursPlace);

    // The word ends at 660 and the number starts at 668, so the gap stays 8 units however long
    // either is.
    TextStyle beforeNumber = ui::headingText(26), afterWord = beforeNumber;
    beforeNumber.align = Align::End;
    afterWord.align = Align::Start;
    Symbol word;
    // For right-to-left reading the two boxes change sides: the word moves to 620 to 816 and the
    // number to 552 to 612, which again leaves 8 units between them.
    word.add("levelNo", Caption{"level", {464, levelRow - 19, 196, 38}, beforeNumber});
    panel.add(ui::shiftedForRightToLeft(word, 156));
    panel.add("lnum",
              ui::shiftedForRightToLeft(number("txt", {668, levelRow - 19, 60, 38}, afterWord), -116));

    // This clip is added without a place of its own, so its children use panel coordinates.
    Symbol win;
    win.add(laurelledKey()).at(honoursPlace - Point{0, 8});
    win.add(praise);
    panel.add("winn", win).hidden();
    panel.add("star", starClip()).at(honoursPlace);
    panel.add("dtxt", praise);
    panel.holder("reward").hidden();
}

// Three insets, 214 wide and 226 apart, leave gaps of 12 and reach from 307 to 973, inside the
// sheet. Sign and figures are offset from the middle of their inset, so moving a column means
// changing one point.
void addResults(Symbol& panel) {
    constexpr double pitch = 226;
    constexpr Point sign{-76, 0};
    const Rect value{-46, -24, 146, 48};
    const TextStyle figures = ui::headingText(28);
    for (double x : {-pitch, 0., pitch})
        panel.add(ui::inset(centred(214, 66))).at(640 + x, resultRow);
    const Point score{640 - pitch, resultRow}, time{640, resultRow}, coins{640 + pitch, resultRow};
    panel.add(ui::roundFace(Icon::Trophy, ui::indigo, 25)).at(score + sign);
    // The score sits one level deeper, as "score1" in "scorepan", while the time and the coins are
    // fields of the panel itself.
    panel.add("scorepan", number("score1", value, figures)).at(score);
    panel.add(ui::roundFace(Icon::Clock, ui::indigo, 25)).at(time + sign);
    panel.add("timeText", Field{value, figures}).at(time);
    panel.add("coinB", ui::coin(24)).at(coins + sign);
    panel.add("starText", Field{value, figures}).at(coins);
}

// Both plaques cover 632 to 932 in the same row, so only one of them can be on show at a time;
// "nmoreg" starts hidden.
void addButtons(Symbol& panel) {
    constexpr double width = 300, height = 80;
    constexpr Point onwards{782, buttonRow};
    panel.add("Home_btn", ui::roundButton(Icon::Map, ui::peacock, 40)).at(392, buttonRow);
    panel.add("playagnbtn1", ui::roundButton(Icon::Replay, ui::peacock, 40)).at(512, buttonRow);
    panel
        .add("mcNext",
             ui::plaqueButton({.caption = "nextLevel", .width = width, .height = height, .icon = Icon::Play}))
        .at(onwards);
    panel.add("nmoreg", ui::plaqueButton({.caption = "moreGames", .width = width, .height = height}))
        .at(onwards)
        .hidden();
}

/// A bare sign, which does not compete with the ways on.
Symbol quietButton(Icon icon) {
    return ui::button(ui::glyph(icon, "#e4cc98").scaled(.8), centred(extrasPitch - 4, 62));
}

// Centred on the origin and 6 units longer at each end than its buttons' places: four buttons give
// 4 * 66 + 12 = 276. A corner radius of half the height makes the ends round.
Node smokedTray(int buttons) {
    const Path outline = ui::rounded(centred(buttons * extrasPitch + 12, 64), 32);
    return {fill(outline, "#140c14").opacity(.82), line(outline, ui::gold, 1.2).opacity(.55)};
}

/// The lesser buttons keep to the bottom corners.
void addExtras(Symbol& panel) {
    constexpr std::pair<const char*, Icon> extras[] = {{"Rate_Mc", Icon::Heart},
                                                       {"sharebtn", Icon::Share},
                                                       {"gcontactbtn", Icon::Question},
                                                       {"Earn_btn", Icon::Coin}};
    constexpr double margin = 22;
    panel.add(smokedTray(4)).at(margin + 2 * extrasPitch, extrasRow);
    // The half pitch puts each button in the middle of its place: 55, 121, 187 and 253 across.
    for (int index = 0; const auto& [name, icon] : extras)
        panel.add(name, quietButton(icon)).at(margin + (index++ + .5) * extrasPitch, extrasRow);
    // Half of five places in from the right margin. The tray below is sized for five as well, so
    // the two change together.
    constexpr Point links{stage.width - margin - 2.5 * extrasPitch, extrasRow};
    panel.add(smokedTray(5)).at(links);
    // Takes the button maker as an argument, so these signs match those on the left.
    panel.add(socialRow(extrasPitch, quietButton)).at(links);
}

Node tileFace(Colour colour, const Node& sign) {
    const Path outline = ui::rounded(tile, 22);
    return {ui::enamel(outline, tile, colour), ui::giltRim(outline, 5), sign.scaled(1.8)};
}

/// A frame for each of the maker's other games.
Symbol promotionTile() {
    constexpr Colour colours[] = {ui::indigo, ui::red, ui::peacock, ui::green};
    Symbol games(promotedGames);
    for (int game = 0; game < promotedGames; ++game) {
        // Games count from 0 but frames from 1: game 5 takes colour 5 % 4 = 1, red, and stands on
        // frame 6.
        const Node sign = ui::gilded(level_kit::emblem(level_kit::Emblem(game), ui::gold));
        games.add(tileFace(colours[game % std::size(colours)], sign)).frame(game + 1);
    }
    // Added once and without a frame, because touch area and caption are the same for each game.
    games.add("btn", touchArea(tile));
    games.add(Caption{"tryThisGame", {-96, 70, 192, 60}, ui::sceneText(20)}).passive();
    return games;
}

Symbol storeTile() {
    Symbol store = ui::button(tileFace(ui::amber, ui::carved(Icon::Games)), tile);
    store.add(Caption{"moreGames", {-96, 70, 192, 60}, ui::sceneText(20)}).passive();
    return store;
}

Symbol congratulation() {
    Symbol panel;
    // The touch area is the full stage rather than the sheet.
    panel.touch(stage);
    // The sheet goes in first, so that the rest is drawn over it.
    panel.add(ui::dialog(sheet, "levelComplete", "txt4"));
    addHonours(panel);
    addResults(panel);
    addButtons(panel);
    addExtras(panel);
    panel.add("promo1a", holding("promo1", promotionTile())).at(122, 330);
    panel.add("promo2a", holding("promo2", storeTile())).at(1158, 330);
    return panel;
}

const Export levelEnd("CL_UI", "MfgameCong", congratulation);

} // namespace
} // namespace menu_art
