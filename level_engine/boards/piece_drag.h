// A piece held in the finger: lifted above the others, following the finger, and let go where it started.
#pragma once

#include "level_engine/boards/pieces.h"

#include <optional>

namespace level_engine {

class Level;

/// What a board's rules say while a piece is dragged. Offsets are on the stage, from the piece's home.
struct DragRules {
    /// Whether this piece may be lifted.
    std::function<bool(int piece)> grab;
    /// Whether the piece may go on; if not, it goes straight back home.
    std::function<bool(platform::Point offset)> moveTo;
    /// The finger let go; the piece is already home again.
    std::function<void(int piece, platform::Point offset)> dropped;
    /// The touch was taken away; the piece is already home again.
    std::function<void()> cancelled;
};

class PieceDrag {
public:
    PieceDrag(Level& level, const Pieces& pieces, std::optional<platform::Glow> highlight,
              std::string_view pressSound, DragRules rules);
    PieceDrag(const PieceDrag&) = delete;

    /// Presses on the pieces lift them, until `scope` is cleared.
    void listen(platform::Scope& scope);

private:
    void lift(int piece);
    platform::Point offset() const;
    void sendHome();

    Level& level_;
    const Pieces& pieces_;
    const std::optional<platform::Glow> highlight_;
    const std::string_view pressSound_;
    const DragRules rules_;
    /// What listens while a piece is held.
    platform::Scope drag_;
    /// The piece in the finger, or 0, and where it lies at home, in its parent and on the stage.
    int inHand_ = 0;
    platform::Point home_{}, homeOnStage_{};
};

} // namespace level_engine
