// What the player can carry in level 4. An item's number is its frame in an inventory slot.
#pragma once

namespace level4 {

enum Item {
    TackleTin = 1,
    CopperCoin,
    LineSpool,
    FoldingKnife,
    RodBag,
    HookInCork = 9, ///< 6 to 8 have neither a picture nor a place.
    FishingRod,
    SilverFish,
    CatKey,
    FishingReel,
    StarBox,
    Chisel,
    Gem = 17, ///< 16 lies nowhere. Six are found, and share one slot.
    PaperRoll,
    CrescentToken,
    TriangleToken,
    DiscToken,
    WindingKey,
    TinCase,
    Orb,
    PuzzleBox = 26, ///< 25 lies nowhere.
    WillowBark,
    FoldedCard,
    RiverPearl,
    CrankHandle,
    BrassKnob,
    IronKey,
    RecipeBook,
    StonewareJar,
    WoodenEgg,
    BirdcageBox,
    KnottedRoot,
    LeatherPouch,
    MosaicCasket,
    DewVial,
    SilverDust,
    Counterweight, ///< Four are found, and share one slot.
    SaltCrystal,
    AmberDrop,
    Marigold,
    Elixir,
    FireFeather,
};

/// The name of item N is the text whose number is this plus N. Level 4 has fewer texts before them.
inline constexpr int itemNameBase = 60;

} // namespace level4
