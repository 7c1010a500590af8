// Pressing, dragging and dropping items.
#include "level_engine/inventory/item_drag.h"

#include "level_engine/level.h"

namespace level_engine {

using platform::Clip;
using platform::Trigger;

namespace {

// Handles a press on a slot from start to end. The slot is marked and its item named; then an item
// that opens shows its close-up, while another follows the pointer until it is released, cancelled
// or strays on to the buttons. On release it is offered to the room, the close-up or both in turn,
// and then sent home. `selected_` is the marked slot and `held_` the one being dragged, each 0 for
// none, and a held slot is also the selected one.
constexpr platform::Glow highlight{.colour = 0xFFFF00};
constexpr double nameTagMilliseconds = 500;

void showNameTag(const Clip& cell, const std::string& name) {
    cell["txt_mc"].gotoAndStop(2);
    cell["txt_mc.txt_mc1.txtmc"].setVisible(!name.empty());
    cell["txt_mc.txt_mc1.txtObject"].setText(name);
}

} // namespace

ItemDrag::ItemDrag(Level& level)
    : level_(level), scope_(level.stage), drag_(level.stage), Invbox_(level.gameMc["Invbox"]),
      txtobject_mc_(level.hud.mcGamePlayUI["txtobject_mc"]) {
    Invbox_.gotoAndStop(level.data.items.LastFNo);
    for (int number = 1; number <= Strip::slotCount; ++number)
        scope_.onPress(level.strip.slot(number), [this, number] { downFun(number); });
    scope_.on(level.stage.root(), Trigger::Move,
              [this](const platform::Event& move) { mouseOut(move.point); });
}

void ItemDrag::downFun(int number) {
    const int item = level_.strip.slot(number).currentFrame();
    // The earlier slot has to be sent home and unmarked before `select` overwrites its number.
    cancel();
    level_.GlowVisFalseFun();
    select(number, item);
    if (const ItemCloseUp* closeUp = level_.inventory.closeUpOf(item)) {
        Invbox_.gotoAndStop(level_.data.items.LastFNo);
        // After half a second the name moves from the tag on the cell to the name box.
        nameTagTimer_ = scope_.after(nameTagMilliseconds, [this] {
            hideNameTag();
            txtobject_mc_.setAlpha(1);
        });
        level_.closeUps.showItem(*closeUp);
    } else {
        startDrag(number, item);
    }
}

void ItemDrag::select(int number, int item) {
    selected_ = number;
    const Clip oc = level_.strip.slot(number)["oc"];
    oc.gotoAndStop(2);
    oc.setGlow(highlight);

    const std::string name = level_.inventory.nameOf(item);
    showNameTag(level_.strip.cell(number), name);
    txtobject_mc_.show();
    // Unless the level shows it in the name box, the name is read once: on the tag, and then as the title of
    // a close-up.
    txtobject_mc_.setAlpha(level_.data.interface.itemNameBox ? 1 : 0);
    txtobject_mc_["txtObject"].setText(name);
}

void ItemDrag::hideNameTag() {
    nameTagTimer_.cancel();
    const Clip cell = level_.strip.cell(selected_);
    showNameTag(cell, "");
    // Blanking the name turns the tag to frame 2, so the return to frame 1 has to come last.
    cell["txt_mc"].gotoAndStop(1);
}

void ItemDrag::hideName() {
    hideNameTag();
    txtobject_mc_.hide();
}

void ItemDrag::mouseOut(platform::Point pointer) {
    // Leaving the slot hides the name but keeps the mark. During a drag the name stays, since the
    // slot moves with the pointer.
    if (selected_ && !held_ && !level_.strip.slot(selected_).bounds().contains(pointer))
        hideName();
}

void ItemDrag::NewClickFun() {
    if (!selected_)
        return;
    // The name is hidden first, because that needs `selected_`, which the next step sets to 0.
    hideName();
    const Clip oc = level_.strip.slot(std::exchange(selected_, 0))["oc"];
    oc.gotoAndStop(1);
    oc.setGlow({});
}

void ItemDrag::startDrag(int number, int item) {
    held_ = number;
    Invbox_.gotoAndStop(item);
    level_.strip.lift(number);
    const Clip& slot = level_.strip.slot(number);
    slot.find("txt").hide();
    slot.startDrag();

    const Clip root = level_.stage.root();
    // All three handlers belong to the drag's own scope, so `sendHome` removes them together and a
    // release after that offers nothing.
    drag_.on(root, Trigger::Tick, [this] { hitchecksfun(); });
    drag_.on(root, Trigger::Cancel, [this] { cancel(); });
    drag_.on(root, Trigger::Release, [this, item] { upFun(item); });
}

// An item that strays on to the interface's buttons is given back.
void ItemDrag::hitchecksfun() {
    const Clip& slot = level_.strip.slot(held_);
    const Clip& zones = level_.hud.mcGamePlayUI;
    if (zones["hit1"].overlaps(slot) || zones["hit2"].overlaps(slot) || zones["hit3"].overlaps(slot) ||
        zones["hit4"].overlaps(slot["mj"]))
        sendHome();
}

void ItemDrag::upFun(int item) {
    // The clip is taken before any offer, since using up the item cancels the drag and sets
    // `held_` to 0.
    const Clip held = level_.strip.slot(held_);
    const Scene* scene = level_.scenes.current();
    const bool open = level_.closeUps.isOpen();
    const bool overItem = open && level_.closeUps.label().starts_with("iner");
    // The room comes first when nothing is open, or when the open label starts with `iner` and the
    // scene allows drops beneath it. Otherwise the close-up is asked first, and the room only if
    // the scene permits.
    const bool roomFirst = !open || (overItem && scene && scene->clipsTakeDropsUnderItems);
    if (roomFirst)
        level_.scenes.offerDrop(item, held);
    // An item the room has already used up is no longer carried and is not offered again.
    if (open && level_.inventory.slotNumber(item))
        level_.closeUps.stages().offerDrop(item, held);
    // What the close-up had no use for falls through to the room behind it.
    if (!roomFirst && scene && scene->clipsTakeDropsUnderCloseUps && level_.inventory.slotNumber(item))
        level_.scenes.offerDrop(item, held);
    cancel();
}

void ItemDrag::spend(int item) {
    Invbox_.gotoAndStop(level_.data.items.LastFNo);
    level_.inventory.spend(item);
}

void ItemDrag::cancel() {
    // The drag ends before the mark is removed, because `sendHome` still needs `selected_` to hide
    // the name. With nothing held or selected, cancelling changes nothing.
    if (held_)
        sendHome();
    NewClickFun();
}

// The item stays marked as the one that was chosen last.
void ItemDrag::sendHome() {
    drag_.clear();
    hideName();
    const Clip& slot = level_.strip.slot(held_);
    slot.stopDrag();
    slot.find("txt").show();
    if (!level_.data.items.strayKeepsGlow)
        slot["oc"].setGlow({});
    // `held_` is cleared only here, as the steps above still use it to find the slot.
    level_.strip.sendHome(std::exchange(held_, 0));
}

} // namespace level_engine
