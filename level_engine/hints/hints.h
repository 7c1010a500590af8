// The two hint buttons: choosing a hint, having it paid for and showing it.
#pragma once

#include "level_engine/level_data.h"
#include "platform/storage/save_value.h"

namespace level_engine {

class Hints {
public:
    explicit Hints(Level& level) : level_(level) {}

    /// The hint for the next step.
    void BghintFun();
    /// The special hint, which lights every hotspot of the room that still holds something.
    void newBghintFun();

private:
    /// The hint that fits the view on show, or null.
    const Hint* HintCountFun1() const;
    /// Shows it once it has been paid for.
    void ShowHintCheckzoom(const Hint& hint);
    /// The saved list of the glows that were paid for, begun if there is none yet.
    platform::SaveValue arrShownHint() const;
    void showHint(const Hint& hint);
    void showHotspot(int glow);
    /// Which holders of the room's special hint glow.
    std::vector<bool> litSlots(const Scene& scene) const;

    Level& level_;
    /// The last hotspot glow that was asked for.
    int HID_ = 0;
};

} // namespace level_engine
