// What the player carries, newest first. Every change is saved and shown in the strip at once.
#pragma once

#include "level_engine/level_data.h"

namespace level_engine {

class Inventory {
public:
    /// Takes the items from the save, leaving out any that the level does not know.
    explicit Inventory(Level& level);

    const std::vector<int>& items() const { return items_; }
    /// 0 when the item is not carried.
    int slotNumber(int item) const;
    /// Another of these is carried, and the two share a slot.
    bool joinsStack(int item) const;
    bool hasRoomFor(int item) const;

    std::string nameOf(int item) const;
    /// Null for an item that does not open.
    const ItemCloseUp* closeUpOf(int item) const;

    /// Moves the items one slot along, to free the first for an item that is on its way.
    void Goreverse();
    void add(int item);
    /// Uses one of the item up.
    void spend(int item);
    /// Removes the item, or its whole stack, and closes the gap.
    void visiblefalse(int item);
    /// Puts an item at the end of the row, unless it is carried already.
    void visibletrue(int item);

private:
    /// Null for an item that does not stack.
    const Variable* counterOf(int item) const;
    void saveOrder() const;
    void saveSlotRecord(int number, int item) const;
    void draw() const;
    void drawSlot(int number, int item) const;

    Level& level_;
    std::vector<int> items_;
    /// The slots kept free before the first item.
    int gap_ = 0;
};

} // namespace level_engine
