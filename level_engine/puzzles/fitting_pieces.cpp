// The rules of fitting blocks into their cut-outs.
#include "level_engine/puzzles/fitting_pieces.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace level_engine {

using platform::movedBy;
using platform::overlap;
using platform::Point;
using platform::Rect;

namespace {

/// The part of the way from `from` to `to`, as 0 to 1, during which a point lies strictly between `low` and
/// `high`.
struct Span {
    // When `enter` is not below `leave`, the point is never inside. Neither is limited to 0 to 1.
    double enter, leave;
};

Span spanWithin(double from, double to, double low, double high) {
    constexpr double forever = std::numeric_limits<double>::infinity();
    // Without movement the division below would be by zero. The point is then inside all the way
    // or not at all, and the reversed infinities keep the second case empty whatever it is
    // combined with.
    if (from == to)
        return low < from && from < high ? Span{-forever, forever} : Span{forever, -forever};
    // Going from 0 to 10 past 4 to 6 gives 0.4 and 0.6. Going from 10 to 0 gives the same two in
    // reverse, which is why they are sorted.
    const double first = (low - from) / (to - from), second = (high - from) / (to - from);
    return {std::min(first, second), std::max(first, second)};
}

} // namespace

// Without a page size, all pieces share a single page.
FittingPieces::FittingPieces(std::vector<Piece> pieces, std::vector<Rect> slots, std::vector<Rect> rails,
                             int perPage)
    : pieces_(std::move(pieces)), slots_(std::move(slots)), rails_(std::move(rails)),
      perPage_(perPage > 0 ? perPage : int(pieces_.size())), placed_(pieces_.size()) {}

std::vector<std::string> FittingPieces::faults() const {
    std::vector<std::string> faults;
    for (int number = 1; number <= int(pieces_.size()); ++number) {
        if (placed(number) || slots_[number - 1].empty())
            continue;
        const Piece& piece = pieces_[number - 1];
        const std::string name = "piece " + std::to_string(number);
        // A way of no length tests the place itself, here the piece at home.
        if (blocked(piece, {}, {}))
            faults.push_back(name + " starts on a rail");
        if (overlap(piece.point, slots_[number - 1]))
            faults.push_back(name + " starts in its slot");
        else if (blocked(piece, {}, wayToSlot(number)))
            faults.push_back(name + " has no clear way to its slot");
    }
    return faults;
}

Point FittingPieces::wayToSlot(int piece) const {
    return slots_[piece - 1].centre() - pieces_[piece - 1].point.centre();
}

// Seen from the piece, each rail is a box of the places where the two would overlap, which the way from
// `from` to `to` must miss.
bool FittingPieces::blocked(const Piece& piece, Point from, Point to) const {
    // The box is found per axis: a piece from 10 to 30 meets a rail from 50 to 60 when it has
    // moved by more than 20 and less than 50.
    const Rect& box = piece.bounds;
    return std::ranges::any_of(rails_, [&](const Rect& rail) {
        const Span across = spanWithin(from.x, to.x, rail.x - box.right(), rail.right() - box.x);
        const Span down = spanWithin(from.y, to.y, rail.y - box.bottom(), rail.bottom() - box.y);
        // The two overlap only while both axes do, so from the later entry to the earlier exit.
        // The strict comparisons let a piece slide along a rail's edge, and the limits 0 and 1
        // leave out rails behind the start or beyond the end.
        const double enter = std::max(across.enter, down.enter), leave = std::min(across.leave, down.leave);
        return enter < leave && enter < 1 && leave > 0;
    });
}

bool FittingPieces::grab(int piece) {
    if (placed(piece))
        return false;
    held_ = piece;
    offset_ = {};
    return true;
}

bool FittingPieces::moveTo(Point offset) {
    if (!held_)
        return false;
    // The sweep starts at the last accepted offset, so offset_ may change only after this test has
    // passed.
    if (blocked(pieces_[held_ - 1], offset_, offset)) {
        held_ = 0;
        offset_ = {};
        return false;
    }
    offset_ = offset;
    return true;
}

bool FittingPieces::release() {
    // Piece and offset are cleared before anything is judged, so the drag is over on every path
    // out.
    const int piece = std::exchange(held_, 0);
    const Point offset = std::exchange(offset_, {});
    // The test for no piece must come first, as the others use the number as an index.
    if (!piece || pageOf(piece) != page_ ||
        !overlap(movedBy(pieces_[piece - 1].point, offset), slots_[piece - 1]))
        return false;
    placed_[piece - 1] = true;
    return true;
}

int FittingPieces::pageOf(int piece) const {
    // With 3 to a page, piece 3 gives 2 / 3 + 1 = 1 and piece 4 gives 3 / 3 + 1 = 2.
    return (piece - 1) / perPage_ + 1;
}

bool FittingPieces::pageFilled(int page) const {
    // The last page may be short: with 7 pieces and 3 to a page, page 3 checks piece 7 alone.
    for (int piece = (page - 1) * perPage_ + 1; piece <= std::min(page * perPage_, int(placed_.size()));
         ++piece)
        if (!placed(piece))
            return false;
    return true;
}

bool FittingPieces::pageDone() const {
    // On the last page this stays false even when it is filled; solved tells the end of the
    // puzzle.
    return pageOf(int(pieces_.size())) > page_ && pageFilled(page_);
}

void FittingPieces::turnPage() {
    // Callers need not ask first, since an unfinished or last page simply stays.
    if (pageDone())
        ++page_;
}

void FittingPieces::placeSlots(int first, std::span<const Rect> slots) {
    // This overwrites entries and adds none, so slots_ must already hold a rectangle for each slot
    // given.
    std::ranges::copy(slots, slots_.begin() + (first - 1));
}

bool FittingPieces::solved() const {
    return std::ranges::all_of(placed_, [](bool placed) { return placed; });
}

} // namespace level_engine
