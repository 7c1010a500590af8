// Taking an object: it is held up with its name, and then flies into the strip.
#pragma once

#include "level_engine/rules.h"
#include "platform/display/scope.h"

#include <deque>

namespace level_engine {

/// An item, and the value that a variable takes once it has landed.
struct Find {
    int item;
    Variable variable;
    int value;
    /// Runs once it has landed, after the level's own rules.
    platform::Action landed{};
};

class PickUp {
public:
    explicit PickUp(Level& level);

    /// With the strip full, the object stays where it is.
    void take(const platform::Clip& object, const Find& find);
    /// Hands an item over without an object to press. One item flies at a time: another waits for it to land.
    void clickFunction(const Find& find);

private:
    void flash();
    void holdUp(const Find& find);
    void fly(const Find& find, platform::Point to, double seconds);
    void land(const Find& find);
    void takeOff(const Find& find);

    Level& level_;
    platform::Scope scope_;
    /// `_tween12`, with a frame for each item, and the caption that goes with it.
    platform::Clip flyer_, tweenbox_;
    platform::Pose fullSize_;
    platform::Clip GlowObjMc_;
    bool flying_ = false;
    std::deque<Find> waiting_;
};

} // namespace level_engine
