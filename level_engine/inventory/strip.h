// The column of slots in which the inventory is shown, five at a time.
#pragma once

#include "platform/display/scrollbar.h"

namespace level_engine {

class Level;

/// Slots and the cells behind them are numbered from 1. A slot's frame is the item that it shows.
class Strip {
public:
    static constexpr int slotCount = 34, slotsInView = 5;

    explicit Strip(Level& level);

    const platform::Clip& slot(int number) const { return slots_.at(number - 1).clip; }
    platform::Clip cell(int number) const { return invUI_mc_.child("cell", number); }

    /// Puts a slot above the others, to be dragged.
    void lift(int number) const;
    void sendHome(int number) const;

    /// From 1 to 5 for a slot in view; less before the window, and more after it.
    int positionInView(int number) const { return number - scrolledPast_; }
    void jumpToStart();

private:
    struct Slot {
        platform::Clip clip;
        platform::Point home;
    };

    void update(double position);

    Level& level_;
    platform::Scope scope_;
    platform::Clip mcContainer_, invUI_mc_;
    std::vector<Slot> slots_;
    int scrolledPast_ = 0;
    platform::Scrollbar mcScrollbar_;
};

} // namespace level_engine
