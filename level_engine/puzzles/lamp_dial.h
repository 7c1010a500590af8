// A pointer that jumps round a dial, and lamps that light as it stops at each of them in turn.
#pragma once

#include <span>

namespace level_engine {

/// Positions count from 1, where the pointer starts.
class LampDial {
public:
    LampDial(int positions, std::span<const int> lamps) : positions_(positions), lamps_(lamps) {}

    /// Backwards for a negative jump. Tells whether a lamp has lit.
    bool turn(int jump) {
        position_ = ((position_ - 1 + jump) % positions_ + positions_) % positions_ + 1;
        if (solved() || position_ != lamps_[lit_])
            return false;
        ++lit_;
        return true;
    }

    int position() const { return position_; }
    int lit() const { return lit_; }
    bool solved() const { return lit_ == int(lamps_.size()); }

private:
    int positions_;
    std::span<const int> lamps_;
    int position_ = 1, lit_ = 0;
};

} // namespace level_engine
