// Pointing at an item in the strip.
#include "level_engine/hints/item_hint.h"

#include "level_engine/level.h"

namespace level_engine {

using platform::Clip;

namespace {

// Leads the player to an item in the strip. Each showing starts from a cleared layer, finds the
// item's slot and then takes one of two ways: outside the window it marks a scroll arrow and
// waits, inside it blinks the cell and may slide a hand to the target. A scroll runs the same
// steps again, so the arrow gives way to the item once it comes into view.
constexpr double slideSeconds = 1;

} // namespace

ItemHint::ItemHint(Level& level)
    : level_(level), scope_(level.stage), layer_(level.gameMc["InvenHintpath_mc"]),
      hintGlow2_(level.getClass("MHintani_mc2", "hintGlow2")),
      Hand_mc1_(level.getClass("Hand_mc", "Hand_mc1")) {
    layer_.setInput(false);
    clear();
}

void ItemHint::show(int item, HintFrame path) {
    item_ = item;
    path_ = path;
    InventoryDisplay();
}

void ItemHint::followScroll() {
    if (waitingForScroll_)
        InventoryDisplay();
}

void ItemHint::clear() {
    waitingForScroll_ = false;
    layer_.hide();
    hintGlow2_.removeFromParent();
    // The exchange empties the member, so a later clear does not reset this cell again.
    std::exchange(blinkingCell_, {}).gotoAndStop(1);
}

void ItemHint::InventoryDisplay() {
    clear();
    const int slot = level_.inventory.slotNumber(item_);
    // Slot 0 means the item is not carried, and the hint ends here with its layer hidden.
    if (!slot)
        return;
    layer_.show();
    const int position = level_.strip.positionInView(slot);
    // With five slots in view, position 0 marks the arrow towards the start and position 6 the
    // other one.
    if (position < 1 || position > Strip::slotsInView)
        return pointAtArrow(position < 1);

    layer_.gotoAndStop(itemInViewFrame);
    blink(slot);
    if (path_.number)
        slideHand(position);
    else
        level_.sounds.playsound("Mglowsnd1");
}

void ItemHint::pointAtArrow(bool towardsStart) {
    waitingForScroll_ = true;
    layer_.gotoAndStop(scrollArrowFrame);
    layer_[towardsStart ? "mcHintVis" : "mcHintVis1"].addChild(hintGlow2_);
    level_.sounds.playsound("Mglowsnd1");
}

void ItemHint::blink(int slot) {
    blinkingCell_ = level_.strip.cell(slot);
    blinkingCell_.gotoAndPlay(2);
}

// The path's frame draws a trail from each of the five positions; only the item's own is shown.
void ItemHint::slideHand(int position) {
    // The path's frame has to be on show before its target, trails and hand holders are looked up.
    layer_.gotoAndStop(path_.number);
    const platform::Point target = aimAtStep(layer_, "mcHintVis1", path_).position();
    for (int trail = 1; trail <= Strip::slotsInView; ++trail)
        layer_["step"].child("trail", trail).setVisible(trail == position);
    const Clip holder = layer_.child("ImcHintVis", position);
    holder.addChild(Hand_mc1_);
    // Input stays off for the one second of the slide and comes back in the tween's last step.
    level_.input.enablefalse();
    level_.sounds.playsound("Mglowsnd2");

    scope_.tween(holder, slideSeconds, {.x = target.x, .y = target.y}, [this, holder] {
        holder.hide();
        blinkingCell_.gotoAndStop(1);
        level_.input.enabletrue();
    });
}

} // namespace level_engine
