// Rings that turn a step at a time under fixed windows, through stages that each want other markers there.
#pragma once

#include <vector>

namespace level_engine {

/// Rings and stages count from 1. A ring rests at one of `positions` angles, counted in taps from its start.
/// A tap made while its ring turns waits for that turn to end.
class TurningRings {
public:
    /// For each stage, the taps on each ring from the start that bring the stage's markers under the windows.
    explicit TurningRings(std::vector<std::vector<int>> targets, int positions = 8);

    /// True when the ring sets off now; otherwise the tap waits.
    bool tap(int ring);
    /// The ring has come to rest a step on. If every ring now stands aligned, the stage is passed and the
    /// taps still waiting are dropped. True when a waiting tap sets the ring off again.
    bool turned(int ring);

    bool turning(int ring) const { return rings_[ring - 1].turning; }
    int position(int ring) const { return rings_[ring - 1].position; }
    /// At rest with the current stage's marker under its window.
    bool aligned(int ring) const;
    int stage() const { return stage_; }
    bool solved() const { return stage_ > int(targets_.size()); }

private:
    struct Ring {
        int position = 0, waiting = 0;
        bool turning = false;
    };

    bool allAligned() const;

    std::vector<std::vector<int>> targets_;
    int positions_;
    std::vector<Ring> rings_;
    int stage_ = 1;
};

} // namespace level_engine
