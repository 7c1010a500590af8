// Blocks that the player drags into their cut-outs, for a stage of a view or a full-screen puzzle.
#pragma once

#include "level_engine/boards/piece_drag.h"
#include "level_engine/puzzles/fitting_pieces.h"

namespace level_engine {

class Level;

/// Blocks `h1`... of the board, each with its fitting point `z1`, go into the cut-outs `hit1`..., which are
/// clear until filled. The rails `v1`... send a block that touches them back home.
struct FitPieces {
    /// The child of the stage clip that holds them, if any.
    std::string_view board{};
    int pieces;
    int rails = 4;
    /// The child of the board whose frame is the page of cut-outs on show, and the cut-outs on each page.
    /// Without it, all lie on the board itself.
    std::string_view pages{};
    int perPage = 0;
    /// Of the block in the finger, if any.
    std::optional<platform::Glow> highlight{};
    std::string_view pressSound = "click1", fitSound{};
    /// Between the last cut-out of a page and the next page.
    double pageMilliseconds = 150;
    /// As the stage opens, once the last block is in.
    std::string_view sound{};
};

class PieceBoard {
public:
    /// Lays the blocks out afresh. `solved` runs once the last is in, after which nothing more is dragged.
    PieceBoard(Level& level, const platform::Clip& board, FitPieces layout, platform::Scope& scope,
               platform::Action solved);
    PieceBoard(const PieceBoard&) = delete;

    const FittingPieces& rules() const { return rules_; }

private:
    FittingPieces measure() const;
    /// A block that could never fit is a fault of the art.
    void reportFaults() const;
    /// The cut-outs of a page, by number.
    std::vector<int> onPage(int page) const;
    std::vector<platform::Rect> slotBounds(int page) const;
    platform::Clip slot(int number) const;
    void showSlots(int page) const;

    void dropped(int piece);
    void turnPage();

    Level& level_;
    const platform::Clip board_;
    const FitPieces layout_;
    platform::Scope& scope_;
    platform::Action solved_;
    Pieces pieces_;
    FittingPieces rules_;
    PieceDrag drag_;
};

} // namespace level_engine
