// The display tree's root, the game's one clock, and the way in for the pointer.
#pragma once

#include "platform/display/scope.h"

namespace platform {

struct StageState;

class Stage {
public:
    Stage();
    ~Stage();

    /// Has no art of its own. Listen here for the stage-wide triggers.
    Clip root() const;
    /// An empty holder.
    Clip createClip(std::string name);

    /// Game time in milliseconds.
    double now() const;
    Point pointer() const;

    /// Captions follow the language by themselves, also those already on the stage.
    const std::string& language() const;
    void setLanguage(std::string_view key);

    /// Keeps something alive until the running turn has ended, so that a handler may drop its own owner.
    void discard(std::shared_ptr<void> leftover);

    // ---- Driven by the window or by the play runner

    /// Lets time pass: timers, timeline frames, tweens, then Trigger::Tick.
    void advance(double milliseconds);
    /// Milliseconds until something is due that may change what the stage shows: a timer, a tween, a frame
    /// script or a clip that plays where it is seen. Infinite while nothing is.
    double untilDue() const;
    /// Waits for the work on other threads, so that a virtual clock does not outrun it.
    void awaitOffloaded();
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Sends one of the triggers that reach the root alone.
    void announce(Trigger trigger);
    /// The clip that a press here would reach, if any.
    Clip clipAt(Point point) const;

    /// For the platform itself.
    StageState& state() const { return *state_; }

private:
    std::unique_ptr<StageState> state_;
};

} // namespace platform
