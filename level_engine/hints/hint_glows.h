// The glows that point at a hotspot, at something in a close-up or at the way back.
#pragma once

#include "level_engine/hints/hint_frame.h"
#include "platform/display/clip.h"

#include <vector>

namespace level_engine {

class Level;

/// Moves a holder of a layer to the target of the step that its frame now serves, and gives that holder.
platform::Clip aimAtStep(const platform::Clip& layer, std::string_view holder, HintFrame frame);

class HintGlows {
public:
    explicit HintGlows(Level& level);

    /// On a hotspot of the room.
    void BGHintGlow(int frame);
    /// The frame has a holder for each slot of the room's special hint. On those that are `lit`.
    void showSpecial(int frame, const std::vector<bool>& lit);
    /// On something to press.
    void DummyHandVis(HintFrame frame);
    /// On the close button.
    void DownVisible();

    void hidePointer() { pointerLayer_.hide(); }
    void clear();

private:
    void showLayer(const platform::Clip& layer, int frame);

    Level& level_;
    platform::Clip sceneLayer_, pointerLayer_, backLayer_;
    platform::Clip hintGlow_;
    std::vector<platform::Clip> specialGlows_;
};

} // namespace level_engine
