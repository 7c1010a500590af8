// The flight of a picked-up item, and what follows its landing.
#include "level_engine/inventory/pick_up.h"

#include "level_engine/level.h"

namespace level_engine {

using platform::Clip;

namespace {

constexpr double flashMilliseconds = 150, heldUpMilliseconds = 1800;
constexpr double flightSeconds = .4, stackFlightSeconds = .8;
/// The item shrinks to this width on its way.
constexpr double landingWidth = 110;

} // namespace

// `fullSize_` is read from `flyer_`, so `flyer_` must stay declared before it, and it is read here
// because each flight leaves the clip shrunk.
PickUp::PickUp(Level& level)
    : level_(level), scope_(level.stage), flyer_(level.gameMc["_tween12"]),
      tweenbox_(level.getClass("invtweenbox", "tweenbox")), fullSize_(flyer_.pose()),
      GlowObjMc_(level.getClass("MGlow_mc", "GlowObjMc")) {
    for (const Clip& clip : {flyer_, GlowObjMc_, level.gameMc["p_mc"], level.gameMc["pobjMc"]})
        clip.setInput(false);
    flyer_.hide();
}

// Room is checked before anything changes, so a refusal makes no flash or sound and leaves open
// hints alone.
void PickUp::take(const Clip& object, const Find& find) {
    if (!level_.inventory.hasRoomFor(find.item))
        return;
    flash();
    level_.sounds.playsound("Minventory");
    level_.GlowVisFalseFun();
    object.hide();
    clickFunction(find);
}

void PickUp::flash() {
    const Clip container = level_.gameMc.parent();
    container.addChild(GlowObjMc_);
    GlowObjMc_.setPosition(container.fromStage(level_.stage.pointer()));
    scope_.after(flashMilliseconds, [this] { GlowObjMc_.removeFromParent(); });
}

// Callers need not know whether an item is in the air: a find that comes during a flight is
// queued, and `land` starts it.
void PickUp::clickFunction(const Find& find) {
    if (flying_)
        return waiting_.push_back(find);
    takeOff(find);
}

// The flag and the input hold set here last until `land` undoes both, so every path from here must
// end there.
void PickUp::takeOff(const Find& find) {
    flying_ = true;
    level_.input.hold(Busy::PickUp);
    level_.drag.cancel();
    flyer_.gotoAndStop(find.item);
    flyer_.setPose(fullSize_);
    flyer_.setPosition(level_.gameMc["p_mc"].position());
    flyer_.show();

    // A further piece of a stacked item skips the caption and the wait, and heads for the slot
    // that already holds its kind.
    if (!level_.inventory.joinsStack(find.item))
        return holdUp(find);
    const Clip& stack = level_.strip.slot(level_.inventory.slotNumber(find.item));
    // The strip and the flyer have different parents, so the slot's place goes through stage
    // coordinates, where the offset is added.
    const platform::Point landing = stack.parent().toStage(stack.position()) + level_.data.items.stackLanding;
    fly(find, level_.gameMc.fromStage(landing), stackFlightSeconds);
}

void PickUp::holdUp(const Find& find) {
    flyer_["invboxm"].addChild(tweenbox_);
    tweenbox_.show();
    tweenbox_["txtObject1"].setText(level_.inventory.nameOf(find.item));
    level_.inventory.Goreverse();
    level_.strip.jumpToStart();
    level_.sounds.playsound("Mobjnappear");
    scope_.after(heldUpMilliseconds,
                 [this, find] { fly(find, level_.gameMc["pobjMc"].position(), flightSeconds); });
}

void PickUp::fly(const Find& find, platform::Point to, double seconds) {
    level_.sounds.playsound("Mitemcollect");
    tweenbox_.hide();
    // With a full scale of 1 and an `oc` 220 wide, this gives 1 * 110 / 220 = .5. Both axes take
    // it.
    const double scale = fullSize_.scaleX * landingWidth / flyer_["oc"].bounds().width;
    scope_.tween(flyer_, seconds, {.x = to.x, .y = to.y, .scaleX = scale, .scaleY = scale},
                 [this, find] { land(find); });
}

void PickUp::land(const Find& find) {
    flyer_.hide();
    level_.inventory.add(find.item);
    level_.state.raise(find.variable, find.value);
    level_.progress.NProgresscheck();
    // Cleared before the rules and `landed` run, so that an item they hand over takes off at once
    // instead of queueing.
    flying_ = false;
    level_.input.release(Busy::PickUp);

    const ItemData& items = level_.data.items;
    apply(items.beforeUsedUp, level_);
    apply(items.usedUp, level_);
    apply(items.afterUsedUp, level_);
    if (find.landed)
        find.landed();
    // If the rules or `landed` have started a flight, the queue waits for that one to land.
    if (!flying_ && !waiting_.empty()) {
        // Copied, since `pop_front` destroys the element.
        const Find next = waiting_.front();
        waiting_.pop_front();
        takeOff(next);
    }
}

} // namespace level_engine
