// A press on an item in the strip: it tells its name, and then opens or follows the finger.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class ItemDrag {
public:
    explicit ItemDrag(Level& level);

    /// The item that was dropped has found its use.
    void spend(int item);
    /// Sends a dragged item home.
    void cancel();
    /// Takes the highlight and the name off the item that was pressed.
    void NewClickFun();

private:
    /// A slot has been pressed.
    void downFun(int number);
    void select(int number, int item);
    void hideNameTag();
    void hideName();
    void mouseOut(platform::Point pointer);
    void startDrag(int number, int item);
    /// Runs at every frame of a drag.
    void hitchecksfun();
    /// The item has been let go.
    void upFun(int item);
    void sendHome();

    Level& level_;
    platform::Scope scope_;
    /// For what lasts while an item is held.
    platform::Scope drag_;
    platform::Clip Invbox_, txtobject_mc_;
    /// Slot numbers, or 0.
    int selected_ = 0, held_ = 0;
    platform::Timer nameTagTimer_;
};

} // namespace level_engine
