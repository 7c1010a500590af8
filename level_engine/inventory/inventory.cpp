// Adding, removing, saving and drawing the items carried.
#include "level_engine/inventory/inventory.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

using platform::SaveValue;

namespace {

// Keeps the carried items in one ordered list, from which slot numbers, the save and the strip are
// all worked out. A change edits the list or a stack's counter, saves what changed and redraws
// every slot. Items of a stacking kind share one entry, and their number is held in a variable of
// the level's state. A gap before the first item can be opened for one that is on its way, and
// adding an item closes it.
constexpr std::string_view invFrameHint = "invFrameHint";
constexpr int nothing = 0;

} // namespace

Inventory::Inventory(Level& level) : level_(level) {
    const SaveValue saved = level.state.save()[invFrameHint];
    // Numbers outside the level's kinds are dropped, as is whatever exceeds the slots. The list is
    // then written back, so the save matches what is drawn.
    for (const SaveValue& element : saved.elements())
        if (const int item = element.toInt();
            item >= 1 && item <= level.data.items.kinds && std::ssize(items_) < Strip::slotCount)
            items_.push_back(item);
    saveOrder();
    draw();
}

int Inventory::slotNumber(int item) const {
    const auto found = std::ranges::find(items_, item);
    // The first item is in slot 1, or in slot 2 while the gap is open.
    return found == items_.end() ? 0 : gap_ + 1 + int(found - items_.begin());
}

const Variable* Inventory::counterOf(int item) const {
    const auto& stacks = level_.data.items.stacks;
    return stacks.contains(item) ? &stacks.at(item) : nullptr;
}

bool Inventory::joinsStack(int item) const {
    return counterOf(item) && slotNumber(item);
}

bool Inventory::hasRoomFor(int item) const {
    // An item that joins a stack takes no new slot, so it fits even when the row is full.
    return joinsStack(item) || std::ssize(items_) < Strip::slotCount;
}

std::string Inventory::nameOf(int item) const {
    return level_.text(level_.data.items.nameBase + item);
}

const ItemCloseUp* Inventory::closeUpOf(int item) const {
    return findBy(level_.data.items.closeUps, &ItemCloseUp::item, item);
}

void Inventory::Goreverse() {
    gap_ = 1;
    draw();
}

void Inventory::add(int item) {
    if (!joinsStack(item)) {
        items_.insert(items_.begin(), item);
        saveSlotRecord(1, item);
    }
    // The counter rises for the first of a stack as well as for later ones.
    if (const Variable* counter = counterOf(item))
        level_.state.set(*counter, level_.state[*counter] + 1);
    gap_ = 0;
    saveOrder();
    draw();
}

void Inventory::spend(int item) {
    const Variable* counter = counterOf(item);
    // The last of a stack, like an item that does not stack, leaves the row altogether. A counter
    // of 3 merely drops to 2, and the order needs no saving.
    if (!counter || level_.state[*counter] <= 1)
        return visiblefalse(item);
    level_.state.set(*counter, level_.state[*counter] - 1);
    draw();
}

void Inventory::visiblefalse(int item) {
    const auto found = std::ranges::find(items_, item);
    if (found == items_.end())
        return;
    // The items behind it change slots, so none may be in the hand.
    level_.drag.cancel();
    items_.erase(found);
    if (const Variable* counter = counterOf(item))
        level_.state.set(*counter, 0);
    saveOrder();
    draw();
}

void Inventory::visibletrue(int item) {
    if (slotNumber(item) || !hasRoomFor(item))
        return;
    items_.push_back(item);
    saveOrder();
    draw();
}

void Inventory::saveOrder() const {
    level_.state.save().set(invFrameHint, SaveValue::arrayOf(items_));
    // With three items, the records from slot 4 onwards are emptied.
    for (int number = int(items_.size()) + 1; number <= Strip::slotCount; ++number)
        saveSlotRecord(number, nothing);
}

// These records are part of the save format, though the order list alone is read back.
void Inventory::saveSlotRecord(int number, int item) const {
    level_.state.save().set("inven" + std::to_string(number),
                            item == nothing
                                ? SaveValue::array()
                                : SaveValue::array({true, true, item, "i" + std::to_string(item)}));
}

void Inventory::draw() const {
    for (int number = 1; number <= Strip::slotCount; ++number) {
        // With a gap of 1, slot 1 gives index -1 and is drawn empty, while slot 2 shows the first
        // item.
        const int index = number - 1 - gap_;
        drawSlot(number, index >= 0 && index < std::ssize(items_) ? items_[index] : nothing);
    }
}

void Inventory::drawSlot(int number, int item) const {
    const platform::Clip& slot = level_.strip.slot(number);
    slot.setVisible(item != nothing);
    // The slot's frame equals the item's number, and `ItemDrag::downFun` reads the item back from
    // it, so the two must stay the same.
    slot.gotoAndStop(item != nothing ? item : level_.data.items.LastFNo);
    if (const Variable* counter = counterOf(item))
        slot["txt"].setText(std::to_string(level_.state[*counter]));
    // The mark of an item that opens.
    level_.strip.cell(number)["mc"].setVisible(closeUpOf(item) != nullptr);
}

} // namespace level_engine
