// A picture in two rows of tiles that change places within their row, at any distance. A column opens once
// both of its tiles show the column's own face.
#pragma once

#include "level_engine/puzzles/tile_swap.h"

#include <optional>

namespace level_engine {

/// Tiles count from 1, the top row first, and columns from 1: column N is tile N over tile N + columns.
/// A column that has opened drops out, and its tiles no longer change places.
class ColumnSwap {
public:
    /// `faces` holds both rows; column N wants the face `order[N - 1]` in both of its tiles.
    ColumnSwap(std::span<const int> faces, std::span<const int> order);

    /// As `TileSwap::press`, within one row. Nothing happens for a tile of an open column.
    std::optional<TileSwap::Outcome> press(int tile);
    /// Opens every column that matches, and tells those whose item still waits, from the left. A column
    /// whose item is left lying is told again at every test.
    std::vector<int> test();
    /// The item behind the column has been taken.
    void empty(int column);

    int selected() const { return swap_.selected(); }
    const std::vector<int>& faces() const { return swap_.faces(); }
    int columns() const { return int(order_.size()); }
    int columnOf(int tile) const { return (tile - 1) % columns() + 1; }
    bool isOpen(int column) const { return open_[column - 1]; }
    /// Every column matches.
    bool solved() const;

private:
    bool matches(int column) const;

    std::vector<int> order_;
    TileSwap swap_;
    std::vector<bool> open_, emptied_;
};

} // namespace level_engine
