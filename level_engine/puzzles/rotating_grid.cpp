// The rules of the sliding grid.
#include "level_engine/puzzles/rotating_grid.h"

#include <algorithm>
#include <utility>

namespace level_engine {

// The rows follow from the number of cells, which must be a multiple of `columns`.
RotatingGrid::RotatingGrid(std::span<const int> cells, int columns, int empty)
    : cells_(cells.begin(), cells.end()), columns_(columns), rows_(int(cells.size()) / columns),
      empty_(empty) {}

std::vector<int> RotatingGrid::line(int arrow) const {
    std::vector<int> cells;
    // In a grid of 3 columns and 2 rows, half is 5. Arrow 6 takes the line of arrow 1, cells 1 and
    // 4, and turns it into 6 and 3.
    if (const int half = columns_ + rows_; arrow > half) {
        // The bottom and the left are the top and the right, turned half round.
        for (int cell : line(arrow - half))
            cells.push_back(columns_ * rows_ + 1 - cell);
    } else if (arrow <= columns_) {
        for (int row = 0; row < rows_; ++row)
            cells.push_back(row * columns_ + arrow);
    } else {
        // In the same grid, arrow 4 stands right of the top row and gives 3, 2, 1.
        for (int column = columns_; column >= 1; --column)
            cells.push_back((arrow - columns_ - 1) * columns_ + column);
    }
    return cells;
}

bool RotatingGrid::push(int arrow) {
    const std::vector<int> moving = line(arrow);
    if (cells_[moving.back() - 1] != empty_)
        return false;
    // Each cell takes what the one before it held. With 0 as the empty face, 5, 7, 0 becomes 0, 5,
    // 7.
    int carried = empty_;
    for (int cell : moving)
        std::swap(carried, cells_[cell - 1]);
    return true;
}

bool RotatingGrid::shows(std::span<const int> answer) const {
    return std::ranges::equal(cells_, answer);
}

} // namespace level_engine
