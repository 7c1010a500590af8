// The rules of swapping tiles.
#include "level_engine/puzzles/tile_swap.h"

#include <algorithm>
#include <utility>

namespace level_engine {

// Turns pairs of presses into swaps: `press` remembers the first place, and on the second asks
// `maySwap` whether the two faces may change places.
TileSwap::TileSwap(std::vector<int> faces, Neighbours neighbours)
    : faces_(std::move(faces)), neighbours_(std::move(neighbours)) {}

TileSwap::Outcome TileSwap::press(int place) {
    // The selection is cleared before the swap is judged, so a refused second press ends it too.
    const int first = std::exchange(selected_, 0);
    if (!first) {
        selected_ = place;
        return Outcome::Selected;
    }
    if (!maySwap(first, place))
        return Outcome::Cancelled;
    std::swap(faces_[first - 1], faces_[place - 1]);
    return Outcome::Swapped;
}

// Only the list of the tile pressed first is asked, so a one-sided entry allows the swap in one
// order of presses alone.
bool TileSwap::maySwap(int first, int second) const {
    return neighbours_.empty() ? first != second : std::ranges::count(neighbours_[first - 1], second) > 0;
}

bool TileSwap::show(std::span<const int> answer) const {
    return std::ranges::equal(faces_, answer);
}

} // namespace level_engine
