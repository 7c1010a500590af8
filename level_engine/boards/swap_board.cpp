// Tiles that are swapped by pressing one and then another.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"

namespace level_engine {
namespace {

// Runs a board where pressing one tile and then another exchanges their faces. TileSwap holds the
// faces and the selection and judges each press, while the clips only display the result. A swap
// goes from press, by way of an optional slide, to settle, which redraws the faces, waits, and
// opens if they match the answer.
class SwapBoard {
public:
    SwapBoard(Step& step, const SwapTiles& puzzle)
        : step_(step), puzzle_(puzzle), tiles_(step.part(puzzle.board), puzzle.tiles, puzzle.start.size()),
          swap_(puzzle.start, puzzle.neighbours) {
        tiles_.show(swap_.faces());
        tiles_.listen(step.scope, platform::Trigger::Press, [this](int tile) { press(tile); });
    }

private:
    void press(int tile) {
        step_.level.sounds.playsoundk(puzzle_.pressSound);
        // Brought to the front, so that its neighbours do not hide its highlight.
        tiles_[tile].parent().addChild(tiles_[tile]);
        // Read before the press is judged, as that can change the selection and the slide needs
        // the earlier tile.
        const int first = swap_.selected();
        const bool swapped = swap_.press(tile) == TileSwap::Outcome::Swapped;
        tiles_.highlight(swap_.selected(), puzzle_.highlight);
        if (!swapped)
            return;
        step_.level.sounds.playsoundk(puzzle_.swapSound);
        if (puzzle_.seconds == 0)
            return settle();
        // A press during the slide could start another from positions read halfway.
        step_.level.input.enablefalse();
        tiles_.cycle(step_.scope, {first, tile}, puzzle_.seconds, [this] { settle(); });
    }

    void settle() {
        tiles_.show(swap_.faces());
        // With no rest, input returns and the answer is tested at once. A board that does not
        // match simply waits for the next press.
        afterPause(puzzle_.restMilliseconds, [this] {
            if (swap_.show(puzzle_.answer))
                afterPause(puzzle_.solvedMilliseconds, [this] { opens(); });
        });
    }

    void opens() {
        if (puzzle_.holdsInputOpening)
            step_.finish(puzzle_.sound);
        else
            step_.open(puzzle_.sound);
    }

    // Without a pause, input comes back as soon as the tiles have settled.
    void afterPause(double milliseconds, const platform::Action& then) {
        if (milliseconds > 0)
            return step_.linger(milliseconds, then);
        step_.level.input.enabletrue();
        then();
    }

    Step& step_;
    const SwapTiles puzzle_;
    Pieces tiles_;
    TileSwap swap_;
};

} // namespace

StepAction swapTiles(SwapTiles tiles) {
    // The action holds its own copy of the table, so each run builds a board from the same start.
    return [=](Step& step) { step.keep<SwapBoard>(tiles); };
}

} // namespace level_engine
