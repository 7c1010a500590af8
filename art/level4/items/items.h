// Level 4's items as the inventory, the pick-up flight and the close-ups show them. Each fills a 100-unit
// cell round the origin, at a three-quarter angle, lit from the upper left. The rooms and views that show
// an item in place call the same drawing, scaled to their view.
#pragma once

#include "art/kit/kit.h"

namespace level4::art::items {

inline constexpr int itemCount = 47;
/// The inventory slot shows nothing on this frame.
inline constexpr int emptyFrame = 48;

/// Items 6, 7, 8, 16 and 25 are never given, and have no picture.
constexpr bool isGiven(int number) {
    return number >= 1 && number <= itemCount && number != 6 && number != 7 && number != 8 && number != 16 &&
           number != 25;
}

/// The gems (17) and the counterweights (42) are held several at a time.
constexpr bool stacks(int number) {
    return number == 17 || number == 42;
}

/// The drawing of item 1 to `itemCount`, posed in its cell, without the icon's keyline.
kit::Node item(int number);
/// As the strip and the pick-up flight show it; empty for an item never given.
kit::Node icon(int number);
/// A stacking item as its cell shows it while `held` copies are in hand: up to three lie fanned behind
/// one another. Any other item, or one copy, is its plain icon.
kit::Node icon(int number, int held);

// The hall's tackle and what Pell makes of it.
kit::Node tackleTin();
kit::Node copperCoin();
kit::Node lineSpool();
kit::Node foldingKnife();
/// Laced shut, as it hangs in the hall.
kit::Node rodBag();
kit::Node hookInCork();
kit::Node fishingRod();
kit::Node silverFish();
kit::Node catKey();
kit::Node fishingReel();

// The store room's finds.
kit::Node starBox();
kit::Node chisel();
/// One of the six: cut round, clear blue. Every copy and every socket of the orb is the same blue.
kit::Node gem();
kit::Node paperRoll();
/// The three tokens, each the shape of its hollow in the star box's lid, about 60 units across.
kit::Node crescentToken();
kit::Node triangleToken();
kit::Node discToken();
kit::Node windingKey();
kit::Node tinCase();
kit::Node orb();

// The laboratory's.
kit::Node puzzleBox();
kit::Node willowBark();
kit::Node foldedCard();
kit::Node riverPearl();
kit::Node crankHandle();
kit::Node brassKnob();
kit::Node ironKey();
kit::Node recipeBook();

// The vault's, and the ingredients of the elixir.
kit::Node stonewareJar();
kit::Node woodenEgg();
kit::Node birdcageBox();
kit::Node knottedRoot();
kit::Node leatherPouch();
kit::Node mosaicCasket();
kit::Node dewVial();
kit::Node silverDust();
kit::Node counterweight();
kit::Node saltCrystal();
kit::Node amberDrop();
kit::Node marigold();
kit::Node elixir();
/// It glows: its own light spreads round it, so it reads lit on any backdrop.
kit::Node fireFeather();

} // namespace level4::art::items
