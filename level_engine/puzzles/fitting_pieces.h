// Blocks dragged into cut-outs of their own shape, past rails that send a block back when it touches one.
#pragma once

#include "platform/display/geometry.h"

#include <span>
#include <string>
#include <vector>

namespace level_engine {

/// Pieces and slots count from 1, and piece N fits slot N. Every rectangle is on the stage, as the pieces lie
/// at home. The slots may come in pages of `perPage`, which are filled in turn: a piece of another page than
/// the one on show never fits.
class FittingPieces {
public:
    struct Piece {
        platform::Rect bounds;
        /// The part that must lie over the slot.
        platform::Rect point;
    };

    FittingPieces(std::vector<Piece> pieces, std::vector<platform::Rect> slots,
                  std::vector<platform::Rect> rails, int perPage = 0);

    /// What would keep a player from fitting a piece: one that starts on a rail or in its slot, or that
    /// has no clear straight way to it. Empty for a fair layout. Pieces already placed, and those whose
    /// slots are not yet placed, are not asked about.
    std::vector<std::string> faults() const;

    /// Any piece that is not yet placed may be picked up, whatever the page.
    bool grab(int piece);
    /// Moves the held piece this far from home. Its way there is swept, so that no quick flick slips
    /// through a rail; one that touches a rail drops the piece back home, and returns false.
    bool moveTo(platform::Point offset);
    /// Lets go of the held piece. True if it fits its slot there; either way its drag is over.
    bool release();

    /// 0 when none is.
    int held() const { return held_; }
    platform::Point offset() const { return offset_; }
    bool placed(int piece) const { return placed_[piece - 1]; }
    int page() const { return page_; }
    /// Every slot of the page on show is filled and a further page waits.
    bool pageDone() const;
    void turnPage();
    /// Where the slots from `first` on stand, for pages whose cut-outs are only seen once they are on show.
    /// Until then a slot is an empty rectangle.
    void placeSlots(int first, std::span<const platform::Rect> slots);
    bool solved() const;

private:
    int pageOf(int piece) const;
    bool pageFilled(int page) const;
    bool blocked(const Piece& piece, platform::Point from, platform::Point to) const;
    /// How far the piece must go for its point to stand in the middle of its slot.
    platform::Point wayToSlot(int piece) const;

    std::vector<Piece> pieces_;
    std::vector<platform::Rect> slots_, rails_;
    int perPage_;
    std::vector<bool> placed_;
    int held_ = 0, page_ = 1;
    platform::Point offset_{};
};

} // namespace level_engine
