// The rules of the rings.
#include "level_engine/puzzles/turning_rings.h"

#include <algorithm>

namespace level_engine {

namespace {

/// Eight more would bring the ring back where it stands.
int mostWaiting(int positions) {
    return positions - 1;
}

} // namespace

TurningRings::TurningRings(std::vector<std::vector<int>> targets, int positions)
    : targets_(std::move(targets)), positions_(positions), rings_(targets_.empty() ? 0 : targets_[0].size()) {
}

bool TurningRings::tap(int ring) {
    Ring& tapped = rings_[ring - 1];
    if (solved())
        return false;
    if (tapped.turning) {
        tapped.waiting = std::min(tapped.waiting + 1, mostWaiting(positions_));
        return false;
    }
    tapped.turning = true;
    return true;
}

bool TurningRings::turned(int ring) {
    Ring& rested = rings_[ring - 1];
    rested.position = (rested.position + 1) % positions_;
    rested.turning = false;
    if (!solved() && allAligned()) {
        // Every other ring is at rest, so only this one can have taps waiting.
        ++stage_;
        rested.waiting = 0;
        return false;
    }
    if (rested.waiting == 0)
        return false;
    --rested.waiting;
    rested.turning = true;
    return true;
}

bool TurningRings::aligned(int ring) const {
    const Ring& shown = rings_[ring - 1];
    return !solved() && !shown.turning && shown.position == targets_[stage_ - 1][ring - 1] % positions_;
}

bool TurningRings::allAligned() const {
    for (int ring = 1; ring <= int(rings_.size()); ++ring)
        if (!aligned(ring))
            return false;
    return true;
}

} // namespace level_engine
