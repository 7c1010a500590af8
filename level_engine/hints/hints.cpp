// From a press on a hint button to the hint on the screen.
#include "level_engine/hints/hints.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

using platform::SaveValue;

// Both hint buttons follow one path: work out what to show, then show it at once if it is free or
// already bought, or else pass the host a callback that shows it once payment is granted. The
// next-step hint is chosen by the label of the view on show, may first leave that view, and is
// then handed to the part that draws its kind. The special hint instead lights several holders of
// the current room together.
void Hints::BghintFun() {
    level_.GlowVisFalseFun();
    const Hint* hint = HintCountFun1();
    if (!hint)
        return;
    if (!hint->leaveTo.empty()) {
        level_.closeUps.closeAtOnce();
        level_.gameMc.gotoAndStop(hint->leaveTo);
    }
    ShowHintCheckzoom(*hint);
}

const Hint* Hints::HintCountFun1() const {
    const auto& rules = level_.data.hints.rules;
    // An open close-up decides which rules apply, even though the main clip beneath it keeps a
    // label of its own.
    const auto found =
        rules.find(level_.closeUps.isOpen() ? level_.closeUps.label() : level_.gameMc.currentLabel());
    return found == rules.end() ? nullptr : found->second.choose(level_);
}

void Hints::ShowHintCheckzoom(const Hint& hint) {
    if (hint.kind == Hint::Kind::Hotspot)
        HID_ = hint.frame.number;
    if (!hint.zoomID || level_.host.bought(Help::Hint, hint.zoomID))
        return showHint(hint);
    // The hint is captured by copy, so the callback does not depend on the caller's reference when
    // it runs.
    const Answer answer = level_.whenGranted([this, hint] {
        arrShownHint().push(HID_);
        level_.puzzles.showPrices();
        showHint(hint);
    });
    level_.host.deductHintPuzzleCoins(answer, hint.zoomID);
}

SaveValue Hints::arrShownHint() const {
    const SaveValue save = level_.state.save();
    // The list is rebuilt from the saved elements and put back before it is returned, because the
    // caller pushes on to the returned value and that push has to reach the save.
    const SaveValue list = SaveValue::array(save["arrShownHint"].elements());
    save.set("arrShownHint", list);
    return list;
}

void Hints::showHint(const Hint& hint) {
    if (hint.zoomID)
        level_.sounds.playsound("Marrowsnd");
    switch (hint.kind) {
    case Hint::Kind::Hotspot:
        return showHotspot(hint.frame.number);
    case Hint::Kind::Item:
        return level_.itemHint.show(hint.item, hint.frame);
    case Hint::Kind::Text:
        return level_.hintBox.show(hint.frame.number);
    case Hint::Kind::Hand:
        return level_.glows.DummyHandVis(hint.frame);
    case Hint::Kind::BackArrow:
        return level_.glows.DownVisible();
    }
}

void Hints::showHotspot(int glow) {
    level_.closeUps.closeAtOnce();
    const auto& glows = level_.data.hints.glows;
    // The glow must have an entry in the level's list, since the entry found is used directly for
    // the label of its scene.
    level_.gameMc.gotoAndStop(std::ranges::find(glows, glow, &GlowTarget::frame)->scene);
    level_.glows.BGHintGlow(glow);
}

void Hints::newBghintFun() {
    const Scene* scene = level_.scenes.current();
    if (!scene || level_.closeUps.isOpen())
        return;
    level_.GlowVisFalseFun();
    const std::vector<bool> lit = litSlots(*scene);
    // With nothing left to light, there is nothing to sell.
    if (std::ranges::count(lit, true) == 0)
        return;

    HID_ = scene->specialHint;
    const auto show = [this, scene, lit] {
        arrShownHint(); // It is saved, but gains nothing.
        level_.sounds.playsound("Marrowsnd");
        level_.glows.showSpecial(scene->specialHint, lit);
    };
    // The place in the level's scene list gives the number the purchase is looked up by, so the
    // first scene is 1. This needs `scene` to point into that same list.
    const int sceneNumber = int(scene - level_.data.scenes.data()) + 1;
    if (level_.host.bought(Help::SpecialHint, sceneNumber))
        show();
    else
        level_.host.deductnewHintPuzzleCoins(level_.whenGranted(show));
}

std::vector<bool> Hints::litSlots(const Scene& scene) const {
    std::vector<bool> lit;
    for (const GlowSlot& slot : scene.specialGlows)
        lit.push_back(slot.lit.holds(level_));
    // A room without special glows of its own falls back on its close-ups: one entry each, in
    // order, true while the matching `mov` child is visible.
    if (scene.specialGlows.empty())
        for (const CloseUp& closeUp : scene.closeUps)
            lit.push_back(level_.gameMc.child("mov", closeUp.number).visible());
    return lit;
}

} // namespace level_engine
