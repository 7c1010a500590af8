// The sign-in pop-up and the leaderboard.
#include "art/shell/panels/panels.h"
#include "art/shell/pop_up_kit.h"

namespace menu_art {
using namespace kit;
using namespace pop_up;
using ui::centred;
using ui::Icon;
namespace {

// Composes two pop-ups, each on a veil with a dialog above it and a close button added last. The
// sign-in panel stacks two benefit bands over its button, and the leaderboard repeats one row
// symbol per rank. Instance names and frames are the handles by which the finished symbols are
// addressed, so they must stay stable.
constexpr int standingsShown = 5;
constexpr Rect standingArea = centred(500, 62);

void addBenefit(Symbol& panel, const std::string& name, const std::string& id, Icon icon, double y) {
    // `y` is the middle of the band. The caption is placed by its own box in panel coordinates, so
    // it starts 44 higher to be centred on the same line.
    panel.add(ui::inset(centred(500, 96))).at(640, y);
    panel.add(ui::roundFace(icon, ui::indigo, 36)).at(444, y);
    panel.add(name, Caption{id, {498, y - 44, 380, 88}, ui::bodyText(27, Align::Left)});
}

Node cup() {
    // Painted before the bowl, which hides the inner ends of both handles.
    const Node handle = line("M26 -40 C56 -48 52 -8 18 0", metal(ui::gold), 5.5);
    return {
        contactShadow(36).at(0, 54), mirrored(handle),
        spun({{20, 0}, {18, 4}, {6, 10}, {4, 18}, {8, 23}, {4, 28}, {17, 36}, {28, 54}, {31, 82}, {35, 88}},
             ui::gold)
            .at(0, 38),
        block({-28, 38, 56, 16}, walnut), leaf("#7c4e14").scaled(1.15).opacity(.8).at(0, -26)};
}

/// Frame 2 marks the player's own.
Symbol standing(int rank) {
    constexpr Colour medals[] = {"#c8901c", "#76808c", "#84503a"};
    constexpr Point medal{-214, 0};
    TextStyle name = ui::headingText(26);
    name.align = Align::Left;
    Symbol row(2);
    row.add(ui::inset(standingArea));
    // Added between the inset and the lettering, so on frame 2 the highlight lies under the rank,
    // name and score. Pieces without a frame show on both.
    row.add(
           Node{rect(standingArea, "#ffd060", 9).opacity(.5), ui::giltRim(ui::rounded(standingArea, 9), 2.4)})
        .frame(2);
    // Ranks count from 1, so rank 1 takes medal 0, and from rank 4 on the plain colour is used.
    // `std::ssize` is signed, like `rank`.
    row.add(ui::medallion(rank <= std::ssize(medals) ? medals[rank - 1] : ui::slate, 25)).at(medal);
    row.add(Field{centred(40, 38, medal), ui::labelText(24), std::to_string(rank)});
    row.add("player", Field{{-174, -24, 300, 48}, name});
    row.add("score", Field{centred(90, 48, {190, 0}), ui::headingText(30)});
    return row;
}

} // namespace

Symbol signInPanel() {
    constexpr double width = 300;
    // The caption sits two symbols deep, at `loginBtn1`, `txt`, `txt3`, apart from the button it
    // covers.
    Symbol words, label;
    words.add("txt3", Caption{"signIn", centred(width - 32, 56), ui::labelText(30)});
    label.add("txt", words);
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(sheet, "signIn", "txt1"));
    addBenefit(panel, "txt2", "signInRanks", Icon::Trophy, 282);
    addBenefit(panel, "txt4", "signInCloud", Icon::Cloud, 394);
    panel.add("loginBtn", ui::plaqueButton({.width = width})).at(640, buttonRow);
    panel.add("loginBtn1", label).at(640, buttonRow).passive();
    panel.add("clbtn", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

Symbol leaderboardPanel() {
    constexpr Rect board = centred(620, 616, {640, 386});
    // Rows 62 high on a pitch of 70 leave gaps of 8. The last of the five is centred on 602 and
    // ends at 633, inside the board's lower edge at 694.
    constexpr double firstRow = 322, pitch = 70;
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(board, "leaderboard"));
    panel
        .add(Node{glow({}, {130, 70}, "#ffd060", .6), mirrored(curl(ui::fadedInk).scaled(2.2).at(70, 0)),
                  cup()})
        .at(640, 200);
    // Centred 190 right of the middle, exactly over the score fields of the rows.
    panel.add(Caption{"levels", centred(150, 30, {830, firstRow - 48}), ui::bodyText(20)});
    for (int rank = 1; rank <= standingsShown; ++rank) {
        const Point place{640, firstRow + pitch * (rank - 1)};
        // A faint slot of its own behind each row, so the place stays marked when the row itself
        // is hidden.
        panel.add(ui::inset(standingArea)).at(place).alpha(.35);
        panel.add("rank" + std::to_string(rank), standing(rank)).at(place);
    }
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(board));
    return panel;
}

} // namespace menu_art
