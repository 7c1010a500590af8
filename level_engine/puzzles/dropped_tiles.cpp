// The rules of trading faces by dropping one tile on another.
#include "level_engine/puzzles/dropped_tiles.h"

#include <utility>

namespace level_engine {

using platform::Point;
using platform::Rect;

namespace {

// Rectangles without a common area give 0, so callers can ask for more than 0 without a check of
// their own.
double area(const Rect& first, const Rect& second) {
    const Rect common = platform::intersected(first, second);
    return common.empty() ? 0 : common.width * common.height;
}

} // namespace

// The rectangles never change afterwards. A trade moves faces between tiles, while the tiles keep
// their homes.
DroppedTiles::DroppedTiles(std::vector<int> faces, std::vector<Rect> tiles, std::vector<Rect> borders)
    : swap_(std::move(faces)), tiles_(std::move(tiles)), borders_(std::move(borders)) {}

std::vector<std::string> DroppedTiles::faults() const {
    std::vector<std::string> faults;
    for (std::size_t tile = 0; tile < tiles_.size(); ++tile) {
        // Starting after `tile` reports each pair once and never compares a tile with itself.
        for (std::size_t other = tile + 1; other < tiles_.size(); ++other)
            if (area(tiles_[tile], tiles_[other]) > 0)
                faults.push_back("tiles " + std::to_string(tile + 1) + " and " + std::to_string(other + 1) +
                                 " touch at rest");
        for (std::size_t border = 0; border < borders_.size(); ++border)
            if (area(tiles_[tile], borders_[border]) > 0)
                faults.push_back("tile " + std::to_string(tile + 1) + " starts on border " +
                                 std::to_string(border + 1));
    }
    return faults;
}

bool DroppedTiles::grab(int tile) {
    if (held_)
        return false;
    held_ = tile;
    // The offset of the last drag is still there after a release or a touched border, so a new
    // drag must clear it to begin at home.
    offset_ = {};
    return true;
}

Rect DroppedTiles::heldBounds() const {
    const Rect home = tiles_[held_ - 1];
    return {home.x + offset_.x, home.y + offset_.y, home.width, home.height};
}

bool DroppedTiles::moveTo(Point offset) {
    if (!held_)
        return false;
    // The offset counts from home and not from the last move, so it replaces the old one instead
    // of adding to it.
    offset_ = offset;
    for (const Rect& border : borders_)
        if (area(heldBounds(), border) > 0) {
            // With nothing held, later moves and the release of the same drag do nothing until a
            // tile is grabbed again.
            held_ = 0;
            return false;
        }
    return true;
}

int DroppedTiles::release() {
    if (!held_)
        return 0;
    // This must be read before held_ is cleared, since heldBounds uses held_ to find the tile.
    const Rect dropped = heldBounds();
    const int tile = std::exchange(held_, 0);
    int best = 0;
    double most = 0;
    // The other tiles are measured at home. Covering 30 of tile 2 and 50 of tile 3 picks tile 3;
    // on a tie the lower number stays, because only a larger area replaces it.
    for (std::size_t other = 0; other < tiles_.size(); ++other)
        if (int(other) + 1 != tile && area(dropped, tiles_[other]) > most) {
            most = area(dropped, tiles_[other]);
            best = int(other) + 1;
        }
    if (best) {
        // The trade goes through swap_ as two presses, the dropped tile first and then the one it
        // covers.
        swap_.press(tile);
        swap_.press(best);
    }
    return best;
}

} // namespace level_engine
