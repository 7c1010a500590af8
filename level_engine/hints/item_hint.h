// The hint at an item: its cell blinks, and a hand shows where to drag it.
#pragma once

#include "level_engine/hints/hint_frame.h"
#include "platform/display/scope.h"

namespace level_engine {

class Level;

class ItemHint {
public:
    explicit ItemHint(Level& level);

    /// `path` is the frame of the layer that draws the way to the target, or 0 for an item to press.
    void show(int item, HintFrame path);
    /// While the item lies outside the strip's window, the hint points at an arrow and waits for it.
    void followScroll();
    void clear();

private:
    /// Points at the item, or at the arrow that brings it into view.
    void InventoryDisplay();
    void pointAtArrow(bool towardsStart);
    void blink(int slot);
    void slideHand(int position);

    Level& level_;
    platform::Scope scope_;
    platform::Clip layer_, hintGlow2_, Hand_mc1_, blinkingCell_;
    int item_ = 0;
    HintFrame path_;
    bool waitingForScroll_ = false;
};

} // namespace level_engine
