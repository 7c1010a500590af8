// The two hint buttons: choosing a hint, having it paid for and showing it.
#pragma once

#include "level_engine/level_data.h"

namespace level_engine {

class Hints {
public:
    explicit Hints(Level& level) : level_(level) {}

    /// The hint for the next step.
    void BghintFun();
    /// The special hint, which lights every hotspot of the room that still holds something.
    void newBghintFun();

private:
    const Hint* HintCountFun1() const;
    void ShowHintCheckzoom(const Hint& hint);
    void recordPurchase();
    void showHint(const Hint& hint);
    void showHotspot(int glow);

    Level& level_;
    /// The last hotspot glow that was asked for.
    int HID_ = 0;
};

} // namespace level_engine
