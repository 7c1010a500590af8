// What the player can carry in level 3. An item's number is its frame in an inventory slot.
#pragma once

namespace level3 {

enum Item {
    Pole = 1,
    RiverStone,
    BoneShard,
    StoneBeetle,
    Pebble, ///< Has a frame and a name, but lies nowhere.
    ClayBowl,
    StoneLizard,
    DryLeaf, ///< Has a frame and a name, but lies nowhere.
    Vine,
    SpadeBlade,
    Tablet,
    Cloth,
    ThornFruit,
    Casket,
    DoorRing,
    Branch,
    ArmouryKey,
    Spade,
    Spear,
    Shield,
    Sword,
    Bow,
    Quiver,
    HandAxe,
    Seal,
    BowlOfJuice,
};

/// The name of item N is the text whose number is this plus N.
inline constexpr int itemNameBase = 70;

} // namespace level3
