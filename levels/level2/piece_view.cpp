// The tool chest's lid: six wooden blocks slide past brass rails into their cut-outs, and the inlay lifts on
// the six things in the chest.
#include "levels/level2/level2.h"
#include "levels/level2/puzzles.h"

namespace level2 {
namespace {

constexpr int blocks = 6;

const FitPieces lid{.pieces = blocks};

/// Seen again with nothing left to take, as after a restart at the last pick-up.
void leaveWhenEmptied(Level& level) {
    if (chestEmptied().holds(level))
        goTo("main4")(level);
}

const View chest{
    puzzle35a,
    {{fitPieces(lid)},
     {showsInterface(), offers("obj22", AlmanacCard, puzzle42), offers("obj22a", Frog, puzzle42a),
      offers("obj22b", Carp, puzzle42b), offers("obj22c", Otter, puzzle42c),
      offers("obj22d", Dragonfly, puzzle42d), offers("obj22e", Maul, puzzle42e), runs(leaveWhenEmptied)}}};

} // namespace

FullScreenView pieceView() {
    return {"zoom1", {"zm53", chest}};
}

} // namespace level2
