// What the player can carry in level 2. An item's number is its frame in an inventory slot.
#pragma once

namespace level2 {

enum Item {
    TommyBar = 1,
    BoxSpanner,
    CartridgeFuse,
    LampTin,
    Penknife,
    BrassKey,
    Match,
    Screwdriver,
    Oilcloth,
    ClawHammer,
    DocumentTube,
    CrankHandle,
    TapeRoll,
    Logbook,
    PrintedStrip,
    WireBrush,
    SelectorKey,
    Heron,
    AlmanacCard,
    Frog,
    Carp,
    Otter,
    Dragonfly,
    Maul,
    OilCan,
    ValveTube,
    NotchedMirror,
    RoundNotchMirror,
    Crowbar,
    Lens,
    StraightNotchMirror,
    VNotchMirror,
    CrossKey,
    LockingPin,
    Unused, ///< Has a frame and a name, but lies nowhere.
    RedFilter,
    LockerKey,
    SilverMirror,
};

/// The name of item N is the text whose number is this plus N.
inline constexpr int itemNameBase = 70;

} // namespace level2
