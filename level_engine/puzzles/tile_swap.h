// Tiles that change places two at a time.
#pragma once

#include <span>
#include <vector>

namespace level_engine {

/// Places and faces count from 1.
class TileSwap {
public:
    /// For each place, the places that it may swap with.
    using Neighbours = std::vector<std::vector<int>>;

    enum class Outcome { Selected, Swapped, Cancelled };

    /// Without neighbours, any two tiles swap.
    explicit TileSwap(std::vector<int> faces, Neighbours neighbours = {});

    /// The first press selects a tile. The second swaps with it if it may, and ends the selection.
    Outcome press(int place);

    /// 0 when none is.
    int selected() const { return selected_; }
    const std::vector<int>& faces() const { return faces_; }
    bool show(std::span<const int> answer) const;

private:
    bool maySwap(int first, int second) const;

    std::vector<int> faces_;
    Neighbours neighbours_;
    int selected_ = 0;
};

} // namespace level_engine
