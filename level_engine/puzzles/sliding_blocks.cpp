// The rules of the sliding blocks.
#include "level_engine/puzzles/sliding_blocks.h"

#include <algorithm>
#include <cmath>

namespace level_engine {

using platform::Point;
using platform::Rect;

namespace {

bool meet(const Rect& first, const Rect& second) {
    return !platform::intersected(first, second).empty();
}

bool anyMeet(const std::vector<Rect>& first, const std::vector<Rect>& second) {
    return std::ranges::any_of(first, [&](const Rect& one) {
        return std::ranges::any_of(second, [&](const Rect& other) { return meet(one, other); });
    });
}

Rect movedBy(Rect area, Point offset) {
    return {area.x + offset.x, area.y + offset.y, area.width, area.height};
}

Point stepOf(SlidingBlocks::Direction direction, double step) {
    constexpr Point ways[] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    return ways[direction] * step;
}

bool onGrid(double value, double step) {
    const double steps = value / step;
    return std::abs(steps - std::round(steps)) < 1e-6;
}

/// Somewhere the box would lie over every mark at once: its size reaches from the mark that ends first to the
/// one that starts last.
bool canCover(const Rect& box, const std::vector<Rect>& marks) {
    double lastLeft = -INFINITY, firstRight = INFINITY, lastTop = -INFINITY, firstBottom = INFINITY;
    for (const Rect& mark : marks) {
        lastLeft = std::max(lastLeft, mark.x);
        firstRight = std::min(firstRight, mark.right());
        lastTop = std::max(lastTop, mark.y);
        firstBottom = std::min(firstBottom, mark.bottom());
    }
    return lastLeft - firstRight < box.width && lastTop - firstBottom < box.height;
}

} // namespace

SlidingBlocks::SlidingBlocks(std::vector<Block> blocks, std::vector<Rect> walls, double step)
    : blocks_(std::move(blocks)), walls_(std::move(walls)), step_(step), offsets_(blocks_.size()) {}

std::vector<std::string> SlidingBlocks::faults() const {
    std::vector<std::string> faults;
    const Point origin = walls_.empty() ? Point{} : Point{walls_[0].x, walls_[0].y};
    const auto offGrid = [&](const Rect& area) {
        return !onGrid(area.x - origin.x, step_) || !onGrid(area.y - origin.y, step_) ||
               !onGrid(area.width, step_) || !onGrid(area.height, step_);
    };
    for (std::size_t wall = 0; wall < walls_.size(); ++wall)
        if (offGrid(walls_[wall]))
            faults.push_back("wall " + std::to_string(wall + 1) + " is off the grid of steps");
    for (int block = 1; block <= int(blocks_.size()); ++block) {
        const std::string name = "block " + std::to_string(block);
        if (std::ranges::any_of(shape(block), offGrid))
            faults.push_back(name + " is off the grid of steps");
        if (blocked(block))
            faults.push_back(name + " starts in a wall or another block");
        if (blocks_[block - 1].goal.empty())
            faults.push_back(name + " has no goal");
        if (!canCover(whole(block), blocks_[block - 1].goal))
            faults.push_back(name + " can never lie over all of its goal");
    }
    return faults;
}

int SlidingBlocks::blockAt(Point point) const {
    for (int block = 1; block <= int(blocks_.size()); ++block)
        if (std::ranges::any_of(shape(block), [&](const Rect& part) { return part.contains(point); }))
            return block;
    return 0;
}

bool SlidingBlocks::select(int block) {
    if (sliding())
        return false;
    selected_ = block;
    return sliding();
}

bool SlidingBlocks::pull(Direction direction) {
    if (sliding())
        return false;
    pending_ = direction;
    return sliding();
}

bool SlidingBlocks::advance() {
    if (!sliding())
        return false;
    Point& offset = offsets_[selected_ - 1];
    const Point step = stepOf(pending_, step_);
    offset = offset + step;
    if (!blocked(selected_))
        return true;
    offset = offset - step;
    pending_ = Still;
    return false;
}

bool SlidingBlocks::solved() const {
    for (int block = 1; block <= int(blocks_.size()); ++block)
        for (const Rect& mark : blocks_[block - 1].goal)
            if (!meet(whole(block), mark))
                return false;
    return true;
}

std::vector<Rect> SlidingBlocks::shape(int block) const {
    std::vector<Rect> parts;
    for (const Rect& part : blocks_[block - 1].parts)
        parts.push_back(movedBy(part, offset(block)));
    return parts;
}

Rect SlidingBlocks::whole(int block) const {
    const std::vector<Rect> parts = shape(block);
    Rect box = parts.empty() ? Rect{} : parts[0];
    for (const Rect& part : parts)
        box = platform::united(box, part);
    return box;
}

bool SlidingBlocks::blocked(int block) const {
    const std::vector<Rect> parts = shape(block);
    if (anyMeet(parts, walls_))
        return true;
    for (int other = 1; other <= int(blocks_.size()); ++other)
        if (other != block && anyMeet(parts, shape(other)))
            return true;
    return false;
}

} // namespace level_engine
