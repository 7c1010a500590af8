// The answers of the bedroom's chest and cabinet, drawn in ink.
#include "art/level1/clues.h"

#include "art/level1/bedroom/signs.h"
#include "levels/level1/answers.h"

namespace level1::art {
namespace {

using namespace kit;

constexpr Colour sepia = "#3a2012";

/// The chest, with its domed lid and straps, so that the player knows which lock is meant.
Node chestSketch() {
    const Path outline =
        "M-62 34 V-8 Q-62 -34 -40 -34 H40 Q62 -34 62 -8 V34Z M-62 -6 H62 "
        "M-46 -33 V34 M-38 -34 V34 M46 -33 V34 M38 -34 V34 M-56 34 v6 h14 v-6 M56 34 v6 h-14 v-6";
    Node sketch = line(outline, sepia, 2.6);
    // Six boxes, 8 wide and 10 apart, from -29 to 29: one for each wheel of the lock, centred on
    // the sketch.
    for (double x : steps(-29, 21, 10))
        sketch += rect({x, 5, 8, 16}, sepia, 1.5);
    return sketch;
}

} // namespace

Node wheelsClue() {
    constexpr double pitch = 65;
    Node clue{chestSketch().at(0, -84), mirrored(curl(sepia).scaled(2).at(80, -72)),
              acanthusScroll(sepia).scaled(1.8).at(0, 104)};
    // Centres six wheels on 0, from -162.5 to 162.5. An answer of another length would need
    // another start.
    double x = -2.5 * pitch;
    for (int frame : FinalArr14) {
        clue += rectLine({x - 30, -24, 60, 92}, sepia, 2.6, 8);
        // Faces count from 1 and the signs from 0, so face 1 takes wheelSigns[0]. A face of 0
        // would read before the start.
        clue += level_kit::emblem(bedroom::wheelSigns[frame - 1], sepia).scaled(1.08).at(x, 22);
        x += pitch;
    }
    return clue;
}

Node gridClue() {
    constexpr double side = 44;
    constexpr Rect board{-side * gridColumns / 2, -side * gridRows / 2, side * gridColumns, side * gridRows};
    Node clue{rectLine(board.inset(-5), sepia, 3, 4),
              mirrored(acanthusScroll(sepia).scaled(1.9).rotated(90).at(board.right() + 34, 0))};
    for (int index = 0; index < gridColumns * gridRows; ++index) {
        // Cells run row by row. The whole-number division must come before the multiplication by
        // `side`: index gridColumns gives column 0 of the second row, 44 below the first.
        const Rect cell{board.x + index % gridColumns * side, board.y + index / gridColumns * side, side,
                        side};
        clue += rectLine(cell, sepia, 1.4);
        // Empty cells keep their outline but are skipped before 1 is taken from the piece to find
        // its sign.
        if (const int piece = final_array5[index]; piece != emptyCell)
            clue += level_kit::emblem(bedroom::gridSigns[piece - 1], sepia).scaled(.8).at(cell.centre());
    }
    return clue;
}

} // namespace level1::art
