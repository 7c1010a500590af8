// Finding the pairs among the tiles.
#include "level_engine/boards/pair_board.h"

#include "level_engine/level.h"

#include <utility>

namespace level_engine {

using platform::Clip;

// Plays the search for pairs: `rules_` judges each pick, and `press` turns the outcome into sound,
// glow and frames. A first pick glows, a second ends the glow, and a match also presses both tiles
// in and shows the pair's mark. Set-up undoes all of this on the clips, since they may still show
// an earlier game.
PairBoard::PairBoard(Level& level, const Clip& board, MatchPairs layout, platform::Scope& scope,
                     platform::Action solved)
    : level_(level), board_(board), layout_(std::move(layout)), solved_(std::move(solved)),
      tiles_(board, layout_.tiles, layout_.tileCount), rules_(layout_.tileCount, layout_.pairs) {
    tiles_.highlight(0, {});
    for (int tile = 1; tile <= layout_.tileCount; ++tile)
        tiles_[tile].gotoAndStop(flush);
    for (int pair = 1; pair <= int(layout_.pairs.size()); ++pair) {
        const Clip eye = mark(pair);
        eye.gotoAndStop(1);
        eye.hide();
        // A mark with several frames would loop once played, so it is stopped on its last one; a
        // mark with a single frame needs no handler.
        if (eye.totalFrames() > 1)
            scope.onFrame(eye, eye.totalFrames(), [eye] { eye.stop(); });
    }
    tiles_.listen(scope, platform::Trigger::Press, [this](int tile) { press(tile); });
}

// A mark that has frames of its own plays them once as it shows, as an eye opens.
void PairBoard::press(int tile) {
    const MatchingPairs::Outcome outcome = rules_.pick(tile);
    if (outcome == MatchingPairs::Outcome::Ignored)
        return;
    level_.sounds.playsoundk(layout_.pickSound);
    tiles_.highlight(tile, layout_.highlight);
    if (outcome == MatchingPairs::Outcome::Picked)
        return;
    // Reached on a second pick, matched or not, so a wrong pair simply loses its glow and can be
    // picked again.
    tiles_.highlight(0, {});
    if (outcome != MatchingPairs::Outcome::Matched)
        return;
    // Pairs are numbered from 1: pair 3 is `pairs[2]` and has the mark `b3`.
    const int pair = rules_.pairOf(tile);
    const MatchingPairs::Pair& tiles = layout_.pairs[pair - 1];
    tiles_[tiles.first].gotoAndStop(pressedIn);
    tiles_[tiles.second].gotoAndStop(pressedIn);
    mark(pair).show();
    if (mark(pair).totalFrames() > 1)
        mark(pair).play();
    level_.sounds.playsoundk(layout_.matchSound);
    if (rules_.solved())
        solved_();
}

} // namespace level_engine
