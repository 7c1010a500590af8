// A player who presses, drags and interrupts at random. The same seed gives the same actions everywhere.
#pragma once

#include "tests/support/hint_follower.h"

#include <random>

namespace support {

class Monkey {
public:
    Monkey(RecordedGame& game, const LevelPlan& plan, unsigned seed)
        : game_(game), plan_(plan), random_(seed) {}

    /// One action, and perhaps a pause after it. Now and then it follows a hint, and so gets on.
    void act();

private:
    void tap();
    void doubleTap();
    void flurry();
    void tapAnywhere();
    void dragItem();
    void dragAnything();
    void finishDrag(platform::Point to);
    void back();
    void background();
    void restart();
    void followHint();

    int below(std::size_t limit) { return int(random_() % limit); }
    platform::Point pointIn(platform::Rect area);
    /// A point at which one of these clips takes a press.
    platform::Point aimAt(std::vector<platform::Clip> clips);
    std::vector<platform::Clip> buttons();

    RecordedGame& game_;
    const LevelPlan& plan_;
    std::mt19937 random_;
};

} // namespace support
