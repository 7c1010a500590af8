// The rules of the sliding blocks.
#include "level_engine/puzzles/sliding_blocks.h"

#include <algorithm>
#include <cmath>

namespace level_engine {

using platform::movedBy;
using platform::overlap;
using platform::Point;
using platform::Rect;

namespace {

bool anyMeet(const std::vector<Rect>& first, const std::vector<Rect>& second) {
    return std::ranges::any_of(first, [&](const Rect& one) {
        return std::ranges::any_of(second, [&](const Rect& other) { return overlap(one, other); });
    });
}

// Distances up to this size count as rounding and not as a gap or an overlap.
constexpr double tolerance = 1e-6;

/// A rectangle's extent along one axis.
struct Span {
    double start, end;
};

Span spanOf(const Rect& area, bool alongX) {
    return alongX ? Span{area.x, area.right()} : Span{area.y, area.bottom()};
}

Point stepOf(SlidingBlocks::Direction direction, double step) {
    // The direction is the index, so the entries must keep the order of the enum: still, up,
    // right, down, left. Down is positive, as y grows downwards.
    constexpr Point ways[] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    return ways[direction] * step;
}

/// Somewhere the box would lie over every mark at once: its size reaches from the mark that ends first to the
/// one that starts last.
bool canCover(const Rect& box, const std::vector<Rect>& marks) {
    // Marks from 0 to 10 and from 40 to 50 give a last left of 40 and a first right of 10, so the
    // box must be wider than 30. Without marks the differences are minus infinity and any box will
    // do.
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

// Each block starts with an offset of zero, and its parts stay as given; only the offsets change
// as blocks slide.
SlidingBlocks::SlidingBlocks(std::vector<Block> blocks, std::vector<Rect> walls, double step)
    : blocks_(std::move(blocks)), walls_(std::move(walls)), step_(step), offsets_(blocks_.size()) {}

std::vector<std::string> SlidingBlocks::faults() const {
    std::vector<std::string> faults;
    for (int block = 1; block <= int(blocks_.size()); ++block) {
        const std::string name = "block " + std::to_string(block);
        if (blocked(block))
            faults.push_back(name + " starts in a wall or another block");
        if (blocks_[block - 1].goal.empty())
            faults.push_back(name + " has no goal");
        if (!canCover(whole(block), blocks_[block - 1].goal))
            faults.push_back(name + " can never lie over all of its goal");
    }
    // The check for blocks is needed because solved is true when there are none.
    if (!blocks_.empty() && solved())
        faults.push_back("every block starts on its goal");
    return faults;
}

int SlidingBlocks::blockAt(Point point) const {
    // The parts are tested and not the surrounding box, so a point in a notch of the shape misses.
    // Where several blocks match, the lowest number wins.
    for (int block = 1; block <= int(blocks_.size()); ++block)
        if (std::ranges::any_of(shape(block), [&](const Rect& part) { return part.contains(point); }))
            return block;
    return 0;
}

bool SlidingBlocks::select(int block) {
    if (sliding())
        return false;
    selected_ = block;
    // Asked again after the change, because choosing a block may set off a slide whose direction
    // is already pending. In pull it is the direction that may do so.
    return sliding();
}

bool SlidingBlocks::pull(Direction direction) {
    if (sliding())
        return false;
    pending_ = direction;
    return sliding();
}

// Each call makes one step, and true means that the block has moved. The step that reaches an
// obstacle still returns true; the next call finds no room, ends the slide and returns false.
bool SlidingBlocks::advance() {
    if (!sliding())
        return false;
    const double room = roomAhead(selected_);
    // Without the tolerance, a rounding remainder would keep the slide going with steps too small
    // to see.
    if (room <= tolerance) {
        pending_ = Still;
        return false;
    }
    Point& offset = offsets_[selected_ - 1];
    // The last step is cut short so that the block ends flush: a step of 8 with 3 left moves it by
    // 3.
    offset = offset + stepOf(pending_, std::min(step_, room));
    return true;
}

// Only what lies across the block's way counts: along an edge that it merely touches, it slides past.
double SlidingBlocks::roomAhead(int block) const {
    // A block that already overlaps something must not move, since the gaps below only make sense
    // for blocks that lie clear.
    if (blocked(block))
        return 0;
    std::vector<Rect> obstacles = walls_;
    // The others are taken where they lie now, so a block that has moved away no longer bars its
    // old place.
    for (int other = 1; other <= int(blocks_.size()); ++other)
        if (other != block)
            std::ranges::copy(shape(other), std::back_inserter(obstacles));
    const bool sideways = pending_ == Left || pending_ == Right;
    const bool forwards = pending_ == Right || pending_ == Down;
    // This remains when nothing lies ahead, and advance then takes whole steps.
    double room = INFINITY;
    for (const Rect& part : shape(block))
        for (const Rect& obstacle : obstacles) {
            // One pair of extents runs along the way and measures the gap; the other runs across
            // it and tells whether the two would meet at all.
            const Span mine = spanOf(part, sideways), theirs = spanOf(obstacle, sideways);
            const Span side = spanOf(part, !sideways), otherSide = spanOf(obstacle, !sideways);
            if (side.end <= otherSide.start || otherSide.end <= side.start)
                continue;
            // Moving right, a part that ends at 30 before an obstacle that starts at 50 has a gap
            // of 20. Moving left or up, the gap runs from the obstacle's end to the part's start.
            const double gap = forwards ? theirs.start - mine.end : mine.start - theirs.end;
            // A clearly negative gap belongs to an obstacle behind the block. A tiny one is
            // contact blurred by rounding and must still count, or the block would slide through
            // what it rests against.
            if (gap >= -tolerance)
                room = std::min(room, gap);
        }
    return room;
}

bool SlidingBlocks::solved() const {
    // Each mark needs only to be overlapped by the block's surrounding box, not covered by it. A
    // block without marks never holds the puzzle back.
    for (int block = 1; block <= int(blocks_.size()); ++block)
        for (const Rect& mark : blocks_[block - 1].goal)
            if (!overlap(whole(block), mark))
                return false;
    return true;
}

// Collisions, clicks and the goal test all get their parts from here, which is how they follow a
// block's present offset.
std::vector<Rect> SlidingBlocks::shape(int block) const {
    std::vector<Rect> parts;
    for (const Rect& part : blocks_[block - 1].parts)
        parts.push_back(movedBy(part, offset(block)));
    return parts;
}

Rect SlidingBlocks::whole(int block) const {
    const std::vector<Rect> parts = shape(block);
    // Starting from the first part keeps an empty rectangle at the origin out of the union.
    Rect box = parts.empty() ? Rect{} : parts[0];
    for (const Rect& part : parts)
        box = platform::united(box, part);
    return box;
}

bool SlidingBlocks::blocked(int block) const {
    const std::vector<Rect> parts = shape(block);
    if (anyMeet(parts, walls_))
        return true;
    // The block itself is skipped, as its parts would always meet themselves.
    for (int other = 1; other <= int(blocks_.size()); ++other)
        if (other != block && anyMeet(parts, shape(other)))
            return true;
    return false;
}

} // namespace level_engine
