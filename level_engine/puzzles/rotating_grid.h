// A grid whose rows and columns slide one cell at a time, as long as no piece would be pushed off the edge.
#pragma once

#include <span>
#include <vector>

namespace level_engine {

/// Cells count from 1, row by row. Arrows count from 1, clockwise round the grid from its top left corner,
/// and each pushes its line away from itself.
class RotatingGrid {
public:
    RotatingGrid(std::span<const int> cells, int columns, int empty);

    int arrowCount() const { return 2 * (columns_ + rows_); }
    /// The cells that an arrow moves, beginning with the one nearest to it.
    std::vector<int> line(int arrow) const;
    /// False when a piece at the far end blocks the line.
    bool push(int arrow);

    const std::vector<int>& cells() const { return cells_; }
    bool shows(std::span<const int> answer) const;

private:
    std::vector<int> cells_;
    int columns_, rows_, empty_;
};

} // namespace level_engine
