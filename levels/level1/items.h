// What the player can carry in level 1. An item's number is its frame in an inventory slot.
#pragma once

namespace level1 {

enum Item {
    Cane = 1,
    BrassKey,
    Candle,
    Scroll,
    Paper, ///< Has a picture and a name, but lies nowhere.
    PuzzleBox,
    MoonBook,
    IronKey,
    WindingKey,
    Diary,
    Casket,
    IvoryButton,
    Matchbox,
    StarBook,
    Bag,
    Wallet,
    SunBook,
    SilverKey,
    BlankNote,
    TinyBox,
    SmallBox,
    MiddleBox,
    LargeBox,
    CopperKey,
    Ledger,
    AntiqueBox,
};

/// The name of item N is the text whose number is this plus N.
inline constexpr int itemNameBase = 70;

} // namespace level1
