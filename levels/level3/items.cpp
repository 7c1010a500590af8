// The four items that open for a closer look, and when spent items leave the inventory.
#include "levels/level3/level3.h"

namespace level3 {
namespace {

// The fruit drops into the bowl, and the shard crushes it into a sour red juice. The shard has served the
// column too, or still will.
const View clayBowl{
    .variable = ipuzzle1,
    .stages = {{locked(ipuzzle1 < 2, SomethingBelongs), accepts(ThornFruit)},
               {locked(ipuzzle1 < 2, SomethingBelongs), accepts(BoneShard, {.givenBack = puzzle4 < 1})},
               {offers("obj26", BowlOfJuice)}},
    .cues = {{"p1", "drop"}, {"p2", "mix"}},
};

// Opening it is enough: its painting is the armoury wall's answer.
const View tablet{ipuzzle2, {{theEnd()}}};

// The branch goes into the blade's socket, and the vine lashes them into a spade.
const View spadeBlade{
    .variable = ipuzzle3,
    .stages = {{locked(ipuzzle3 < 2, SomethingBelongs), accepts(Branch, {.sound = ""})},
               {locked(ipuzzle3 < 2, SomethingBelongs), accepts(Vine, {.sound = ""})},
               {offers("obj18", Spade)}},
    .cues = {{"p1", "fix"}, {"p2", "knot"}},
};

const View casket{
    .variable = ipuzzle4,
    .stages = {{tap("fix")}, {offers("obj25", Seal)}},
    .cues = {{"p1", "door"}},
};

} // namespace

ItemData items() {
    return {
        .kinds = BowlOfJuice,
        .LastFNo = 35,
        .nameBase = itemNameBase,
        .closeUps = {{1, ClayBowl, clayBowl},
                     {2, Tablet, tablet},
                     {3, SpadeBlade, spadeBlade},
                     {4, Casket, casket}},
        // The tablet goes once its picture is solved, or once the guardians hold what it showed.
        .usedUp = {{ipuzzle1 >= 3, useUp(ClayBowl)},
                   {guardiansArmed, useUp(ThornFruit)},
                   {ipuzzle3 >= 3, useUp(SpadeBlade)},
                   {ipuzzle4 >= 2, useUp(Casket)},
                   {puzzle18 >= 4 || guardiansArmed, useUp(Tablet)}},
        .afterUsedUp = {{puzzle17 >= 5, completeTask(FindArmouryKey)}},
        .strayKeepsGlow = true,
    };
}

} // namespace level3
