// The picture whose columns swing open, one item behind each.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/column_swap.h"
#include "platform/fault.h"

#include <algorithm>

namespace level_engine {
namespace {

using platform::Clip;

// Runs the column picture as one stage. A press goes to the rules in `wall_`, which pick or swap
// tiles. A swap is animated with input off, and `settle` then draws the new faces and tests the
// columns. `test` opens each column the rules return and offers its item, and finishes the stage
// once the wall is solved. What lasts between visits lies in the level state: the taken marks and
// the kept arrangement, written by `landed` and read back by `firstFaces` when the stage is
// entered.
constexpr int open = 2;

class ColumnBoard {
public:
    ColumnBoard(Step& step, const SwapColumns& puzzle)
        : step_(step), puzzle_(puzzle), board_(step.part(puzzle.board)),
          tiles_(board_, puzzle.tiles, puzzle.start.size()), releases_(board_, puzzle.releases, columns()),
          wall_(firstFaces(), puzzle.order) {
        // The code below reaches tiles as `column + columns()` and items as `column - 1`, so the
        // sizes must agree: 5 columns need 10 tiles and 5 items. On a mismatch the fault is
        // reported and the board stays inert, with no listener set.
        if (puzzle.start.size() != 2 * puzzle.order.size() || puzzle.items.size() != puzzle.order.size()) {
            platform::reportFault(board_.path() + ": " + std::to_string(puzzle.start.size()) + " tiles and " +
                                  std::to_string(puzzle.items.size()) + " items for " +
                                  std::to_string(columns()) + " columns");
            return;
        }
        tiles_.show(wall_.faces());
        tiles_.highlight(0, {});
        for (int column = 1; column <= columns(); ++column) {
            releases_[column].gotoAndStop(1);
            // An item taken on an earlier visit leaves its column open and bare, and the rules
            // must know it as empty before `test` runs below.
            if (taken(column)) {
                wall_.empty(column);
                showOpen(column, false);
            }
        }
        // The clue is looked up once, on entry. One gained while the stage is on show counts from
        // the next entry.
        if (puzzle.clueKnown.holds(step.level))
            tiles_.listen(step.scope, platform::Trigger::Press, [this](int tile) { press(tile); });
        // A kept arrangement may already match in a column whose item was left behind, so the wall
        // is tested without waiting for a swap.
        test();
    }

private:
    int columns() const { return int(puzzle_.order.size()); }
    bool taken(int column) const { return step_.level.state[puzzle_.items[column - 1].taken] >= 1; }
    /// None, where the art has no cover.
    Clip cover() const { return puzzle_.cover.empty() ? Clip() : step_.level.gameMc[puzzle_.cover]; }

    /// What was kept at the last landing, once anything has been taken; a broken record counts for nothing.
    std::vector<int> firstFaces() const {
        // One taken item is enough to trust the record, since each landing writes all the faces at
        // once.
        const bool anyTaken = std::ranges::any_of(
            puzzle_.items, [this](const ColumnItem& column) { return step_.level.state[column.taken] >= 1; });
        std::vector<int> kept;
        for (Variable tile : puzzle_.arrangement)
            kept.push_back(step_.level.state[tile]);
        // The size check also turns down an empty `arrangement`, and the range check a variable
        // that was never written: with 5 columns, a face of 0 or 6 sends the board back to
        // `start`.
        const bool whole = kept.size() == puzzle_.start.size() && std::ranges::all_of(kept, [this](int face) {
                               return face >= 1 && face <= columns();
                           });
        return anyTaken && whole ? kept : puzzle_.start;
    }

    void press(int tile) {
        // Read before the press, which can change the selection; the animation below needs both
        // tiles of the swap.
        const int first = wall_.selected();
        const auto outcome = wall_.press(tile);
        if (!outcome)
            return;
        step_.level.sounds.playsoundk(puzzle_.pressSound);
        // Adding the tile to its own parent again brings it to the top, so it travels over its
        // neighbours.
        tiles_[tile].parent().addChild(tiles_[tile]);
        tiles_.highlight(wall_.selected(), puzzle_.highlight);
        if (*outcome != TileSwap::Outcome::Swapped)
            return;
        step_.level.sounds.playsoundk(puzzle_.swapSound);
        // The rules have swapped already while the clips still show the old faces, so presses wait
        // until `settle` has brought the two together.
        step_.level.input.enablefalse();
        cover().show();
        tiles_.cycle(step_.scope, {first, tile}, puzzle_.seconds, [this] { settle(); });
    }

    // Input comes back on before `test`, because finishing the stage there keeps input off, and
    // turning it on afterwards would undo that.
    void settle() {
        tiles_.show(wall_.faces());
        step_.level.input.enabletrue();
        cover().hide();
        test();
    }

    // The last column holds the picture still, with input off until the next stage: an item taken then
    // would still be in flight when that stage offers it again.
    void test() {
        for (int column : wall_.test()) {
            showOpen(column, true);
            step_.level.sounds.playsoundk(puzzle_.openSound);
            offer(column);
        }
        if (!wall_.solved())
            return;
        if (!puzzle_.skipButton.empty())
            step_.clip[puzzle_.skipButton].hide();
        step_.finish(puzzle_.sound, puzzle_.solvedMilliseconds);
    }

    /// A column whose item has gone shows neither tiles nor release.
    void showOpen(int column, bool holdsItem) const {
        // The top row comes first, so with 5 columns, column 2 is made of tiles 2 and 7.
        tiles_[column].hide();
        tiles_[column + columns()].hide();
        releases_[column].gotoAndStop(open);
        releases_[column].setVisible(holdsItem);
    }

    void offer(int column) {
        const ColumnItem& item = puzzle_.items[column - 1];
        const Clip object = releases_[column][item.object];
        object.setButtonMode(true);
        // The item lands some time after the press, and the callback uses this board, so it is
        // bound to the step's scope.
        const Find find{item.item, item.taken, 1, step_.scope.guarded([this, column] { landed(column); })};
        step_.scope.onPress(object, [this, object, find] { step_.level.pickUp.take(object, find); });
    }

    // The column is emptied first, so that the faces kept are those of the wall after the item has
    // gone. With no `arrangement`, nothing is kept.
    void landed(int column) {
        wall_.empty(column);
        for (std::size_t tile = 0; tile < puzzle_.arrangement.size(); ++tile)
            step_.level.state.set(puzzle_.arrangement[tile], wall_.faces()[tile]);
    }

    // The order of these members matters: `tiles_` and `releases_` are built from `board_`, and
    // `columns()` and `firstFaces()` read `puzzle_` and `step_` while the later members are being
    // built.
    Step& step_;
    // A copy, but its spans and string views still point at the caller's data, which must outlive
    // the board.
    const SwapColumns puzzle_;
    const Clip board_;
    Pieces tiles_, releases_;
    ColumnSwap wall_;
};

} // namespace

StepAction swapColumns(SwapColumns columns) {
    return [=](Step& step) { step.keep<ColumnBoard>(columns); };
}

} // namespace level_engine
