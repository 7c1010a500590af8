// The puzzles that can stand on a stage of a close-up. Each binds a class of rules to its clips, starts
// afresh whenever its stage is entered, and finishes the stage when it is solved.
#pragma once

#include "level_engine/boards/piece_board.h"
#include "level_engine/puzzles/tile_swap.h"
#include "level_engine/views/view.h"

namespace level_engine {

/// Wheels `n1`... and the button `lock1`, which tries the combination.
struct DialLock {
    std::span<const int> answer;
    /// Until this holds, even the right combination does nothing.
    Condition clueKnown;
    /// Said of a wrong combination; 0 says nothing.
    int wrongMessage = 0;
    std::string_view openingSound = "locks";
    /// An effect at every press of `lock1`, right or wrong.
    std::string_view pressSound{};
    /// The family of the faces, where the wheels are buttons that turn faces apart from themselves, as `n1`
    /// turns `a1`. Such faces keep what they show when the lock is armed; wheels that are their own faces
    /// start at their first.
    std::string_view faces = "n";
};

StepAction openLock(DialLock lock);
/// The faces of the close-up on show stand at this combination.
Condition wheelsShow(std::span<const int> answer, std::string_view faces = "n");

/// Buttons that turn faces. It opens by itself.
struct ButtonDials {
    /// The families of the buttons and of the faces that they turn: "n" for `n1`...
    std::string_view buttons, faces;
    std::span<const int> faceCounts;
    std::vector<int> start;
    std::span<const int> answer;
    std::string_view pressSound;
    /// Between the last turn and the opening.
    double solvedMilliseconds = 0;
    std::string_view sound;
};

StepAction buttonDials(ButtonDials dials);

/// Tiles with a frame for each face.
struct SwapTiles {
    /// The child of the stage clip that holds them, if any.
    std::string_view board{};
    /// "q" for `q1`...
    std::string_view tiles;
    std::vector<int> start;
    std::span<const int> answer;
    TileSwap::Neighbours neighbours{};
    platform::Glow highlight;
    /// How long two tiles take to change places. With 0 they do so at once.
    double seconds = 0;
    /// At each press, and as two tiles set off.
    std::string_view pressSound, swapSound{};
    /// Input stays off for this long once tiles have changed places, and then for `solvedMilliseconds` more
    /// if they show the answer.
    double restMilliseconds = 0, solvedMilliseconds = 0;
    /// As it opens.
    std::string_view sound;
    /// Input stays off until the clip reaches its next stage, where only the clip ignores presses.
    bool holdsInputOpening = false;
};

StepAction swapTiles(SwapTiles tiles);

/// An item that hangs behind a column of `SwapColumns`, in the column's release clip.
struct ColumnItem {
    std::string_view object;
    int item;
    /// Takes 1 once the item has landed.
    Variable taken;
};

/// A picture in two rows of tiles, two of a row changing places at a time. A column whose two tiles both
/// show its face swings open on its item, and the stage finishes once every column is open.
///
///     swapColumns({.start = wallStart, .order = weaponWallOrder, .items = behindColumns,
///                  .arrangement = wallFrames, .clueKnown = ipuzzle2 >= 1, .highlight = lifted})
///
/// The board holds the tiles `q1`... (the top row, then the bottom), and the release clips `a1`..., which
/// show frame 2 open and hold the items. From the first item taken on, each landing keeps the arrangement,
/// and the next visit shows it again; until then every visit starts afresh.
struct SwapColumns {
    std::string_view board = "pic";
    std::string_view tiles = "q", releases = "a";
    /// Both rows.
    std::vector<int> start;
    /// The face of each column.
    std::span<const int> order;
    /// Column by column.
    std::vector<ColumnItem> items;
    /// A variable for each tile.
    std::vector<Variable> arrangement;
    /// The tiles are dead until this holds.
    Condition clueKnown = always;
    /// The child of the level timeline that keeps presses out while two tiles travel, if any.
    std::string_view cover = "tp";
    /// Hidden once the picture is solved, as nothing is left to skip.
    std::string_view skipButton = "skipbtn";
    platform::Glow highlight;
    double seconds = .5;
    std::string_view pressSound = "click", swapSound = "swap", openSound = "glass";
    /// Between the last column's opening and the next stage, with input off.
    double solvedMilliseconds = 300;
    std::string_view sound{};
};

StepAction swapColumns(SwapColumns columns);

/// Cells, and the arrows that push the lines of them round.
struct SlidingGrid {
    std::string_view board;
    std::string_view cells, arrows;
    std::span<const int> start, answer;
    int columns, emptyCell;
    std::string_view pressSound;
    double slideSeconds, solvedMilliseconds = 0;
    std::string_view sound;
};

StepAction slidingGrid(SlidingGrid grid);

/// Ten keys, the last being 0, with `clr`, `entr` and the display `output`.
struct CodeLock {
    std::string_view board, keys, code;
    /// The digit keys are dead until this holds.
    Condition clueKnown;
    std::string_view pressSound, sound;
};

StepAction codeLock(CodeLock lock);

/// Blocks into their cut-outs. It finishes the stage once the last is in.
StepAction fitPieces(FitPieces pieces);

} // namespace level_engine
