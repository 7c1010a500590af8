// The rules of the sliding tiles.
#include "level_engine/puzzles/sliding_tiles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace level_engine {

// Holds the grid as one row-by-row vector in which the gap is a face like the others, so that a
// slide is a swap of two entries. No position of the gap is stored: `slide` searches for it on
// each call.
SlidingTiles::SlidingTiles(std::span<const int> faces, int columns, int gap)
    : faces_(faces.begin(), faces.end()), columns_(columns), gap_(gap) {}

int SlidingTiles::slide(int cell) {
    const auto gap = std::ranges::find(faces_, gap_);
    const int empty = int(gap - faces_.begin()) + 1;
    // Without a gap `empty` would name a cell past the last one, so this must be ruled out before
    // the swap uses the iterator.
    if (gap == faces_.end() || !beside(cell, empty))
        return 0;
    std::swap(faces_[cell - 1], *gap);
    return empty;
}

// With 3 columns, cells 3 and 4 follow each other but lie 1 row and 2 columns apart; the sum is 3,
// so they are not beside each other.
bool SlidingTiles::beside(int first, int second) const {
    const int row = (first - 1) / columns_, column = (first - 1) % columns_;
    const int otherRow = (second - 1) / columns_, otherColumn = (second - 1) % columns_;
    return std::abs(row - otherRow) + std::abs(column - otherColumn) == 1;
}

// `wanted` must be at least as long as `cells`.
bool SlidingTiles::shows(std::span<const int> cells, std::span<const int> wanted) const {
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (faces_[cells[index] - 1] != wanted[index])
            return false;
    return true;
}

} // namespace level_engine
