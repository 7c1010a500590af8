// The grid whose lines are pushed by the arrows round it.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/rotating_grid.h"

namespace level_engine {
namespace {

// Turns clicks on the arrows into pushes of a line of cells. The rules in `grid_` change at once,
// the clips then slide with input off, and `settle` draws the new cells, turns input on again and
// compares them with the answer. `grid_` must be declared before `arrows_`, which takes its count
// from it.
class GridBoard {
public:
    GridBoard(Step& step, const SlidingGrid& puzzle)
        : step_(step), puzzle_(puzzle), grid_(puzzle.start, puzzle.columns, puzzle.emptyCell),
          cells_(step.part(puzzle.board), puzzle.cells, puzzle.start.size()),
          arrows_(step.part(puzzle.board), puzzle.arrows, grid_.arrowCount()) {
        cells_.show(grid_.cells());
        arrows_.listen(step.scope, platform::Trigger::Click, [this](int arrow) { rotatefun(arrow); });
    }

private:
    static constexpr double pressedMilliseconds = 100;

    void rotatefun(int arrow) {
        step_.level.sounds.playsoundk(puzzle_.pressSound);
        // The arrow answers the click even when the push is refused just below.
        blip(step_.scope, arrows_[arrow], pressedMilliseconds);
        if (!grid_.push(arrow))
            return;
        // A second push during the slide would change `grid_` under a line still on its way.
        step_.level.input.enablefalse();
        cells_.cycle(step_.scope, grid_.line(arrow), puzzle_.slideSeconds, [this] { settle(); });
    }

    void settle() {
        // The slide moves the clips without giving them new faces, so the frames are set from the
        // rules once it ends.
        cells_.show(grid_.cells());
        step_.level.input.enabletrue();
        // The stage opens after a pause that leaves the finished grid in view.
        if (grid_.shows(puzzle_.answer))
            step_.linger(puzzle_.solvedMilliseconds, [this] { step_.open(puzzle_.sound); });
    }

    Step& step_;
    const SlidingGrid puzzle_;
    RotatingGrid grid_;
    Pieces cells_, arrows_;
};

} // namespace

StepAction slidingGrid(SlidingGrid grid) {
    return [=](Step& step) { step.keep<GridBoard>(grid); };
}

} // namespace level_engine
