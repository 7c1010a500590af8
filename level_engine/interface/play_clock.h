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
    void soundcontrolfun();

    Level& level_;
    platform::Scope scope_;
    platform::Timer id_;
};

/// Hours, minutes and seconds, as in "01:01:40".
std::string clockText(int seconds);

} // namespace level_engine
