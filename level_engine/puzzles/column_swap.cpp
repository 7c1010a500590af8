// The rules of the picture whose columns open.
#include "level_engine/puzzles/column_swap.h"

namespace level_engine {

namespace {

/// Each tile may change places with every other tile of its row.
TileSwap::Neighbours rows(int columns) {
    // With 3 columns, tile 2 gets the neighbours 1 and 3, and tile 5 gets 4 and 6.
    TileSwap::Neighbours neighbours(2 * columns);
    for (int tile = 1; tile <= 2 * columns; ++tile) {
        const int first = tile <= columns ? 1 : columns + 1;
        for (int other = first; other < first + columns; ++other)
            if (other != tile)
                neighbours[tile - 1].push_back(other);
    }
    return neighbours;
}

} // namespace

// `faces` must hold twice as many entries as `order`, because matches reads the lower row at an
// offset of columns().
ColumnSwap::ColumnSwap(std::span<const int> faces, std::span<const int> order)
    : order_(order.begin(), order.end()), swap_({faces.begin(), faces.end()}, rows(int(order.size()))),
      open_(order.size()), emptied_(order.size()) {}

std::optional<TileSwap::Outcome> ColumnSwap::press(int tile) {
    if (isOpen(columnOf(tile)))
        return std::nullopt;
    return swap_.press(tile);
}

std::vector<int> ColumnSwap::test() {
    std::vector<int> opening;
    for (int column = 1; column <= columns(); ++column) {
        if (!matches(column))
            continue;
        // Nothing sets this back, so a column once opened stays open. It is marked even if its
        // item is gone; only the list of openings leaves emptied columns out.
        open_[column - 1] = true;
        if (!emptied_[column - 1])
            opening.push_back(column);
    }
    return opening;
}

void ColumnSwap::empty(int column) {
    emptied_[column - 1] = true;
}

bool ColumnSwap::matches(int column) const {
    const int wanted = order_[column - 1];
    // With 3 columns, column 2 compares entries 1 and 4, the upper and the lower tile.
    return faces()[column - 1] == wanted && faces()[column - 1 + columns()] == wanted;
}

// This judges the faces and not open_, so it can already be true before test has opened the last
// column.
bool ColumnSwap::solved() const {
    for (int column = 1; column <= columns(); ++column)
        if (!matches(column))
            return false;
    return true;
}

} // namespace level_engine
