// The rules of tiles that swap where they overlap.
#include "level_engine/puzzles/touching_tiles.h"

#include <algorithm>

namespace level_engine {

using platform::overlap;
using platform::Point;
using platform::Rect;

// Works out once, from the overlaps of the boxes, which tiles may swap, and keeps the result as
// lists that `TileSwap` can use. For such a pair `pathPoints` picks the two points to bend the
// paths toward, and `halfWayBentToward` gives the middle of a bent path. `faults` checks a layout
// with both the lists and the chosen points.
TouchingTiles::TouchingTiles(std::vector<Rect> tiles, std::vector<Rect> points)
    : tiles_(std::move(tiles)), points_(std::move(points)), neighbours_(tiles_.size()) {
    // Both loops cover all tiles, so a pair is entered from either side, and the rising inner loop
    // keeps the lists sorted.
    for (std::size_t first = 0; first < tiles_.size(); ++first)
        for (std::size_t second = 0; second < tiles_.size(); ++second)
            if (first != second && overlap(tiles_[first], tiles_[second]))
                neighbours_[first].push_back(int(second) + 1);
}

std::pair<int, int> TouchingTiles::pathPoints(int first, int second) const {
    std::vector<int> shared;
    for (std::size_t point = 0; point < points_.size(); ++point)
        if (overlap(points_[point], tiles_[first - 1]) && overlap(points_[point], tiles_[second - 1]))
            shared.push_back(int(point) + 1);
    std::pair<int, int> farthest{0, 0};
    // Starting below 0 lets even two points with the same centre, at distance 0, count as a pair.
    // On a tie the pair found first stays.
    double most = -1;
    for (std::size_t one = 0; one < shared.size(); ++one)
        for (std::size_t other = one + 1; other < shared.size(); ++other) {
            // Squared distances rank the pairs just as true ones would, so no root is taken.
            const Point apart = points_[shared[other] - 1].centre() - points_[shared[one] - 1].centre();
            if (const double distance = apart.x * apart.x + apart.y * apart.y; distance > most) {
                most = distance;
                farthest = {shared[one], shared[other]};
            }
        }
    return farthest;
}

std::vector<std::string> TouchingTiles::faults() const {
    std::vector<std::string> faults;
    // A pair stands in both tiles' lists; taking it only from the lower number reports it once.
    for (std::size_t first = 0; first < neighbours_.size(); ++first)
        for (int second : neighbours_[first])
            if (int(first) + 1 < second && pathPoints(int(first) + 1, second).first == 0)
                faults.push_back("tiles " + std::to_string(first + 1) + " and " + std::to_string(second) +
                                 " share fewer than two path points");
    std::vector<bool> reached(tiles_.size());
    std::vector<int> waiting{1};
    // `waiting` holds tile 1 even when there are no tiles, and `reached` would then have no entry
    // to read. A tile can wait several times; skipping those already reached is what ends the walk
    // on a layout with loops.
    while (!tiles_.empty() && !waiting.empty()) {
        const int tile = waiting.back();
        waiting.pop_back();
        if (reached[tile - 1])
            continue;
        reached[tile - 1] = true;
        waiting.insert(waiting.end(), neighbours_[tile - 1].begin(), neighbours_[tile - 1].end());
    }
    for (std::size_t tile = 0; tile < reached.size(); ++tile)
        if (!reached[tile])
            faults.push_back("tile " + std::to_string(tile + 1) + " can never reach tile 1");
    return faults;
}

// This is the quadratic curve at its middle, with weights 1, 2 and 1 over 4. From (0, 0) toward
// (10, 20) to (20, 0) it gives (10, 10).
Point halfWayBentToward(Point from, Point toward, Point to) {
    return (from + toward * 2 + to) * .25;
}

} // namespace level_engine
