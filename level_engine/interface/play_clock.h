// Counts the seconds played, and with each of them sets the music to the volume of the place.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class PlayClock {
public:
    explicit PlayClock(Level& level);

    void start();
    void stop() { id_.cancel(); }
    bool running() const { return id_.running(); }
    int seconds() const;

private:
    void timerfun();
    /// Turns the music down behind a close-up or a puzzle.
    void soundcontrolfun();

    Level& level_;
    platform::Scope scope_;
    platform::Timer id_;
};

} // namespace level_engine
