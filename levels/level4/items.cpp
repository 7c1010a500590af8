// What the player carries in level 4: the items that open, the two that stack, and when spent items leave.
#include "levels/level4/item_views.h"

namespace level4 {

ItemData items() {
    return {
        .kinds = FireFeather,
        .LastFNo = 48,
        .nameBase = itemNameBase,
        .closeUps = itemCloseUps(),
        .stacks = {{Gem, Gobj1}, {Counterweight, Gobj2}},
        // The list and the card stay until their locks are open, and the book until the still has had its
        // seventh ingredient. The chisel goes once the jar is split; the rock and the jar hand it back
        // whenever they are opened, and the next pick-up or room takes it away again.
        .usedUp = {{ipuzzle1 >= 6, useUp(RodBag)},
                   {ipuzzle1 >= 2, useUp(FoldingKnife)},
                   {ipuzzle4 >= 2, useUp(TackleTin)},
                   {ipuzzle6 >= 3, useUp(StarBox)},
                   {ipuzzle14 >= 1, useUp(Chisel)},
                   {ipuzzle10 >= 2, useUp(PuzzleBox)},
                   {ipuzzle7 >= 2 && ipuzzle7a >= 1 && ipuzzle7b >= 1, useUp(TinCase)},
                   {puzzle15 >= 2, useUp(PaperRoll)},
                   {ipuzzle13 >= 2 && ipuzzle13a >= 1, useUp(MosaicCasket)},
                   {ipuzzle14 >= 2 && ipuzzle14a >= 1 && ipuzzle14b >= 1 && ipuzzle14c >= 1,
                    useUp(StonewareJar)},
                   {ipuzzle15 >= 2, useUp(WoodenEgg)},
                   {puzzle23 >= 2, useUp(FoldedCard)},
                   {ipuzzle16 >= 2, useUp(BirdcageBox)},
                   {ipuzzle17 >= 2, useUp(LeatherPouch)},
                   {puzzle25 >= 7, useUp(RecipeBook)}},
    };
}

} // namespace level4
