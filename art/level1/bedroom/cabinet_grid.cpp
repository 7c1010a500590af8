// The cabinet's close-up (a16): behind its doors, a board of sliding tiles bars the shelves.
#include "art/level1/bedroom/cabinet.h"
#include "art/level1/bedroom/signs.h"
#include "art/level1/clues.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level1/answers.h"

namespace level1::art::bedroom {
namespace {

// Builds the cabinet's close-up as a sequence of 48 frames. Frame 1 shows the doors shut, frames 2
// to 21 swing them open, frame 22 holds the live puzzle, frames 23 to 47 slide the solved board
// upwards, and frame 48 offers the wallet. closeUp() adds the wallet first, then the board through
// addBoard() and the doors through addDoors(), so that the later ones cover the earlier. Cells are
// numbered row by row, and cellCentre() ties that number to a place for layouts, wells and live
// cells alike.
constexpr Point centre{580, 394};
constexpr double scale = 7, pitch = 62;
constexpr Sight sight =
    closeOn({.subject = {}, .onStage = centre, .scale = scale, .above = 12, .distance = 210});
constexpr Lighting lighting{
    .lamp = {480, 660}, .lampStrength = .9, .moon = {1060, 170}, .moonStrength = .9, .focus = {630, 340}};
// The cabinet's opening in stage units: 448 by 511, with its corner at 356, 138.5. It serves as
// the board's size, its mask and the touch area, so it has to follow centre and scale.
constexpr Rect boardArea{centre.x + cabinetOpening.x * scale, centre.y + cabinetOpening.y* scale,
                         cabinetOpening.width* scale, cabinetOpening.height* scale};
constexpr Rect cellArea{-pitch / 2, -pitch / 2, pitch, pitch};
// Frame numbers. The steps between are counted from these two, so changing one shifts the stages
// around it.
constexpr int inPlay = 22, raisedAway = 48;

/// Columns and rows count from 0; the arrows lie one step outside them.
constexpr Point cellCentre(int column, int row) {
    // The 2. keeps the halves. With four columns, for instance, column 0 lies 1.5 cells, or 93
    // units, left of the centre; whole-number division would put the grid half a cell off.
    return centre + Point{column - (gridColumns - 1) / 2., row - (gridRows - 1) / 2.} * pitch;
}

// Index 0 is the top left cell, and index gridColumns begins the second row.
constexpr Point cellCentre(int index) {
    return cellCentre(index % gridColumns, index / gridColumns);
}

// A heading of 0 points right and 90 points down, since y grows downwards.
struct Arrow {
    Point place;
    double heading;
};

/// Clockwise from the top left. Each pushes its line away from itself.
std::vector<Arrow> arrows() {
    // grid() names the buttons n1, n2 and so on in this order, so reordering the loops renames
    // them. With four columns and five rows, n5 would be the top arrow on the right and n10 the
    // one below the last column.
    std::vector<Arrow> all;
    for (int column = 0; column < gridColumns; ++column)
        all.push_back({cellCentre(column, -1), 90});
    for (int row = 0; row < gridRows; ++row)
        all.push_back({cellCentre(gridColumns, row), 180});
    for (int column = gridColumns - 1; column >= 0; --column)
        all.push_back({cellCentre(column, gridRows), 270});
    for (int row = gridRows - 1; row >= 0; --row)
        all.push_back({cellCentre(-1, row), 0});
    return all;
}

Node arrowButton(double heading, bool pressed) {
    const Node head =
        fill("M13 0 L-2 -13 V-5.5 H-12 V5.5 H-2 V13Z", pressed ? cream : Colour("#2a160c")).rotated(heading);
    const Paint dome = radial(
        {{0, tone(gold, pressed ? -.2 : .6)}, {.6, tone(gold, pressed ? -.3 : 0)}, {1, tone(gold, -.55)}},
        {.centre = {.4, .32}, .radius = .75});
    const Node button{dot({}, 22, dome).stroked(ink, 1), ovalLine({}, {19}, cream, .8).opacity(.4), head};
    // Pressed, the button shrinks and moves towards its shadow, which stays where it is, so it
    // seems to sink.
    return {dot({1, 2.5}, 24.5, black).opacity(.55), pressed ? button.scaled(.94).at(.5, 1.5) : button};
}

/// Ivory, inlaid with its sign.
Node tile(int piece) {
    // Pieces count from 1, so both tables are read at piece - 1. There are five inlays, so piece
    // has to lie between 1 and 5; the callers keep emptyCell out.
    constexpr Colour inlays[] = {"#1c4c94", "#1c5c34", "#a04c08", "#54286c", "#9c1828"};
    const Rect slab = cellArea.inset(3);
    const Emblem sign = gridSigns[piece - 1];
    // The white copy of the sign, shifted right and down, shows as a light edge beside the
    // coloured one.
    return {rect(slab, black, 7).opacity(.6).at(1.5, 2.5),
            rect(slab, "#ecdcb8", 7).filtered(relief({.softness = 2, .depth = 3, .shine = .4})),
            level_kit::emblem(sign, white).scaled(.9).at(.6, 1),
            level_kit::emblem(sign, face(inlays[piece - 1])).scaled(.9)};
}

/// Each cell a square of veneer laid across its neighbours' grain, sunk a little into the board.
Node cellWell(Random& random, int index) {
    // Column plus row gives a chequerboard for any grid width. The parity of index alone would
    // give stripes when gridColumns is even.
    const bool across = (index % gridColumns + index / gridColumns) % 2 == 0;
    const Rect square = cellArea.inset(1.5);
    const Run run = across ? Run::Across : Run::Upright;
    const Colour veneer = tone(walnut, across ? -.08 : -.3);
    return Node{board(random, {}, square, veneer, run).filtered(pores(run)),
                rect(square, linear({{0, black, .34}, {.45, black, 0}, {1, cream, .08}}, downwards)),
                rectLine(square, black, 2).opacity(.45), rectLine(square.inset(1.5), gold, .8).opacity(.28)}
        .at(cellCentre(index));
}

Node emptyBoard() {
    Random random("grid board");
    // The top left corner of the first cell, half a pitch out from its centre.
    const Point first = cellCentre(0) + cellArea.point(0, 0);
    const Rect well{first.x, first.y, gridColumns * pitch, gridRows * pitch};
    Node squares, corners;
    for (int index = 0; index < gridColumns * gridRows; ++index)
        squares += cellWell(random, index);
    // The four diagonal places outside the grid, which arrows() leaves free. The turn is -45 at
    // the top left and 135 at the bottom right, so the palmettes point outwards.
    for (int column : {-1, gridColumns})
        for (int row : {-1, gridRows})
            corners += palmette(gold)
                           .scaled(1.7)
                           .rotated((column < 0 ? -1 : 1) * (row < 0 ? 45 : 135))
                           .at(cellCentre(column, row));
    return {
        board(random, {}, boardArea, tone(mahogany, .06), Run::Upright).filtered(pores(Run::Upright)),
        rect(well, black).opacity(.7),
        squares,
        overhang({}, {well.x, well.y, well.width, 22}, .6),
        Node{rectLine(well.inset(-2.5), gold, 5, 2), corners}.filtered(relief({})).filtered(castShadow({})),
        overhang({}, {boardArea.x, boardArea.y, boardArea.width, 18})};
}

/// The arrows and the tiles of one layout, as a still picture.
Node stillPieces(const decltype(array5)& layout) {
    Node pieces;
    for (const Arrow& arrow : arrows())
        pieces += arrowButton(arrow.heading, false).at(arrow.place);
    // An empty cell is skipped because tile() has no picture for it, and the well beneath shows
    // instead.
    for (int index = 0; index < int(layout.size()); ++index)
        if (layout[index] != emptyCell)
            pieces += tile(layout[index]).at(cellCentre(index));
    return pieces;
}

Symbol grid() {
    // A cell has one frame per piece, numbered like the piece, and its last frame, emptyCell,
    // stays blank. A value from a layout can therefore be used directly as a frame number.
    Symbol cell(emptyCell), puzzle;
    for (int piece = 1; piece < emptyCell; ++piece)
        cell.add(tile(piece)).frame(piece);
    for (int index = 0; index < gridColumns * gridRows; ++index)
        puzzle.add("q" + std::to_string(index + 1), cell).at(cellCentre(index)).passive();
    int number = 0;
    for (const Arrow& arrow : arrows()) {
        Symbol button = faces({arrowButton(arrow.heading, false), arrowButton(arrow.heading, true)});
        // The touch area is the full 62 square, larger than the round button.
        button.touch(cellArea);
        puzzle.add("n" + std::to_string(++number), button).at(arrow.place);
    }
    return puzzle;
}

void addBoard(Symbol& stages, const level_kit::View& view) {
    const Picture bare = view.sprite(emptyBoard(), boardArea);
    stages.add(bare).until(inPlay);
    // Stands in for the live grid while the doors open. It stops one frame before grid() appears,
    // so the pieces are not drawn twice.
    stages.add(stillPieces(array5)).until(inPlay - 1);
    stages.add("puz4", grid()).frame(inPlay);
    Symbol solved;
    solved.add(bare);
    solved.add(stillPieces(final_array5));
    // The solved board rests until frame 25, then rises by its full height of 511. The mask makes
    // it vanish at the top of the opening instead of sliding over the frame.
    stages.add(solved)
        .frames(inPlay + 1, raisedAway - 1)
        .masked(boardArea)
        .key(inPlay + 3, {})
        .key(raisedAway, {.y = -boardArea.height});
}

void addDoors(Symbol& stages, const level_kit::View& view) {
    constexpr double wideOpen = 97;
    const auto doors = [&](double degrees) { return view.sprite(cabinetDoors(sight, degrees)); };
    stages.add(doors(0)).frame(1);
    // A share of 0 gives .12 and a share of 1 gives .9, so the moving pictures do not repeat the
    // still ones of the shut and the wide open doors.
    stages.flipbook(2, inPlay - 1, 9, [&](double share) {
        return doors(wideOpen * level_kit::smooth(.12 + .78 * share)).withDetail(.7);
    });
    stages.add(doors(wideOpen)).from(inPlay);
}

Symbol closeUp() {
    const level_kit::View view = closeUpView(lighting);
    Symbol stages(raisedAway);
    stages.label("a1", 1).label("a2", inPlay).label("a3", raisedAway);
    // A plain picture while the board uncovers it; the named obj16 takes its place once the board
    // is gone.
    stages.add(view.sprite(walletInCabinet(sight))).frames(inPlay + 1, raisedAway - 1);
    stages.add("obj16", view.thing(walletInCabinet(sight), {550, 300, 190, 200})).frame(raisedAway);
    addBoard(stages, view);
    addDoors(stages, view);
    // Before the doors open, the whole opening takes the touch.
    stages.touch(boardArea).frame(1);
    level_kit::addCoveredSpot(stages, inPlay, boardArea);
    stages.add("skipbtn", level_kit::skipButton()).at(970, 640).frame(inPlay);

    const Drape bedCurtain{peacock, 4, {-70, 52, 90}, {50, 66, 90}, {160, 62, 90}};
    const Node distance{wallBehind(roomFrom(sight, cabinetCentre)),
                        drape(Random("bedside"), bedCurtain).at(sight.at({.z = 8}))};
    Symbol panel;
    // The case belongs to the backdrop, as it does not change; what moves sits above it in mc16.
    panel.add(view.backdrop({setBack(distance, 2), cabinetCase(sight)}, closeUpAir(lighting)));
    panel.add("mc16", stages);
    panel.add("cle2", level_kit::clueMark(gridClue())).scaled(1.08).at(294, 196).hidden();
    return panel;
}

const Export a16("VRN_1", "a16", closeUp);

} // namespace
} // namespace level1::art::bedroom
