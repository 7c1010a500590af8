// Tiles in a grid with one gap, each of which slides into the gap when it lies beside it.
#pragma once

#include <span>
#include <vector>

namespace level_engine {

/// Cells count from 1, row by row, and faces from 1; the face `gap` is the empty cell.
class SlidingTiles {
public:
    SlidingTiles(std::span<const int> faces, int columns, int gap);

    /// Slides the tile into the gap beside it, and tells which cell that was; 0 when it cannot move.
    int slide(int cell);

    const std::vector<int>& faces() const { return faces_; }
    /// Each of these cells shows the face in the same place of `wanted`.
    bool shows(std::span<const int> cells, std::span<const int> wanted) const;

private:
    bool beside(int first, int second) const;

    std::vector<int> faces_;
    int columns_, gap_;
};

} // namespace level_engine
