// Putting glows into the holders of the hint layers, which have a frame for each place to point at.
#include "level_engine/hints/hint_glows.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

using platform::Clip;

// Places ready-made glow clips on three hint layers: the room, things to press and the way back. A
// layer is first sent to its frame, and then a glow is added to a holder there, for a hand after
// the holder has moved to the target of its step. One glow serves all three layers, while special
// hints have a set of their own. Clearing hides the layers and detaches every glow, which is also
// how the object starts.
Clip aimAtStep(const Clip& layer, std::string_view holder, HintFrame frame) {
    layer["step"].gotoAndStop(frame.step);
    layer[holder].setPosition(layer["step.target"].position());
    return layer[holder];
}

HintGlows::HintGlows(Level& level)
    : level_(level), sceneLayer_(level.gameMc["BGHintpath_mc"]),
      pointerLayer_(level.gameMc["FreeZoomHintpath_mc"]), backLayer_(level.gameMc["DownHintpath_mc"]),
      hintGlow_(level.getClass("MHintani_mc1", "hintGlow")) {
    char letter = 'A';
    // Enough glows for the neediest scene, shared by all: scenes that need 2 and 4 lead to four,
    // hintGlowA to hintGlowD.
    for (const Scene& scene : level.data.scenes)
        while (specialGlows_.size() < std::max(scene.closeUps.size(), scene.specialGlows.size()))
            specialGlows_.push_back(level.getClass("MHintani_mc3", std::string("hintGlow") + letter++));
    for (const Clip& layer : {sceneLayer_, pointerLayer_, backLayer_})
        layer.setInput(false);
    clear();
}

void HintGlows::showLayer(const Clip& layer, int frame) {
    layer.show();
    layer.gotoAndStop(frame);
    level_.sounds.playsound("Mglowsnd1");
}

void HintGlows::BGHintGlow(int frame) {
    showLayer(sceneLayer_, frame);
    sceneLayer_["mcHintVis"].addChild(hintGlow_);
}

void HintGlows::showSpecial(int frame, const std::vector<bool>& lit) {
    showLayer(sceneLayer_, frame);
    for (std::size_t index = 0; index < lit.size(); ++index) {
        // Holders count from 1. An unlit one gets its glow too but is hidden, so {true, false}
        // shows holder 1 and hides holder 2. Visibility is set either way, since an earlier hint
        // may have left it different.
        const Clip holder = sceneLayer_.child("mcHintVis", int(index) + 1);
        holder.addChild(specialGlows_[index]);
        holder.setVisible(lit[index]);
    }
}

void HintGlows::DummyHandVis(HintFrame frame) {
    showLayer(pointerLayer_, frame.number);
    aimAtStep(pointerLayer_, "mcHintVis", frame).addChild(hintGlow_);
}

void HintGlows::DownVisible() {
    showLayer(backLayer_, 1);
    backLayer_.addChild(hintGlow_);
}

void HintGlows::clear() {
    for (const Clip& layer : {sceneLayer_, pointerLayer_, backLayer_})
        layer.hide();
    hintGlow_.removeFromParent();
    for (const Clip& glow : specialGlows_)
        glow.removeFromParent();
}

} // namespace level_engine
