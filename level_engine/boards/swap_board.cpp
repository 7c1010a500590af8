// Tiles that are swapped by pressing one and then another.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"

namespace level_engine {
namespace {

class SwapBoard {
public:
    SwapBoard(Step& step, const SwapTiles& puzzle)
        : step_(step), puzzle_(puzzle), tiles_(step.part(puzzle.board), "n", puzzle.start.size()),
          swap_(puzzle.start, puzzle.neighbours) {
        tiles_.show(swap_.faces());
        tiles_.listen(step.scope, platform::Trigger::Press, [this](int tile) { press(tile); });
    }

private:
    /// After tiles have slid into place.
    static constexpr double restMilliseconds = 200;

    void press(int tile) {
        step_.level.sounds.playsoundk("fix");
        // Brought to the front, so that its neighbours do not hide its highlight.
        tiles_[tile].parent().addChild(tiles_[tile]);
        const int first = swap_.selected();
        const bool swapped = swap_.press(tile) == TileSwap::Outcome::Swapped;
        tiles_.highlight(swap_.selected(), puzzle_.highlight);
        if (!swapped)
            return;
        if (puzzle_.seconds == 0)
            return settle();
        step_.level.input.enablefalse();
        tiles_.cycle(step_.scope, {first, tile}, puzzle_.seconds, [this] { settle(); });
    }

    void settle() {
        tiles_.show(swap_.faces());
        const bool slid = puzzle_.seconds > 0;
        if (swap_.show(puzzle_.answer))
            step_.linger(slid ? restMilliseconds : solvedPauseMilliseconds,
                         [this] { step_.open(puzzle_.sound); });
        else if (slid)
            step_.linger(restMilliseconds, [] {});
    }

    Step& step_;
    const SwapTiles puzzle_;
    Pieces tiles_;
    TileSwap swap_;
};

} // namespace

StepAction swapTiles(SwapTiles tiles) {
    return [=](Step& step) { step.keep<SwapBoard>(tiles); };
}

} // namespace level_engine
