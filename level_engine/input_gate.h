// Switches every touch on the level off while something animates.
#pragma once

#include "platform/display/clip.h"

#include <set>

namespace level_engine {

/// Movements that nothing may interrupt.
enum class Busy { PickUp, CloseUp, TaskPanel };

class InputGate {
public:
    explicit InputGate(platform::Clip gameMc) : gameMc_(std::move(gameMc)) {}

    /// A plain switch: one `enabletrue` undoes any number of `enablefalse`.
    void enablefalse() { switchTo(false); }
    void enabletrue() { switchTo(true); }

    /// Keeps input off until the release, whatever the switch says.
    void hold(Busy reason) {
        holds_.insert(reason);
        switchTo(on_);
    }
    void release(Busy reason) {
        holds_.erase(reason);
        switchTo(on_);
    }

private:
    void switchTo(bool on) {
        on_ = on;
        gameMc_.setInput(on_ && holds_.empty());
    }

    platform::Clip gameMc_;
    bool on_ = true;
    std::set<Busy> holds_;
};

} // namespace level_engine
