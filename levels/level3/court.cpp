// The fallen court: the bones under the fig, the scaled column drum, the brimming basin and the crusted
// niche, with the archway to the hall and the steps up to the garden.
#include "levels/level3/level3.h"

namespace level3 {
namespace {

const View pole{puzzle1, {{offers("obj1", Pole)}}};
const View riverStone{puzzle2, {{offers("obj2", RiverStone)}}};

// The stone comes down on the leg bone, which splits on a long shard.
const View bones{
    .variable = puzzle3,
    .stages = {{locked(SomethingBelongs), accepts(RiverStone)}, {offers("obj3", BoneShard)}},
    .cues = {{"p1", "bone"}},
};

// The shard levers the beetle out of the crack. It still has the bowl's fruit to crush, unless it has
// done so already.
const View columnDrum{
    .variable = puzzle4,
    .stages = {{locked(WedgedDeep), accepts(BoneShard, {.sound = "", .givenBack = ipuzzle1 < 2})},
               {offers("obj4", StoneBeetle)}},
    .cues = {{"p1", "fix"}, {"p2", "stone"}},
};

// The pole rams the bung through, and the basin drains on a clay bowl.
const View basin{
    .variable = puzzle5,
    .stages = {{locked(DrainPlugged), accepts(Pole)}, {offers("obj6", ClayBowl)}},
    .cues = {{"p1", "pour"}, {"p2", "water"}},
};

// The juice eats the crust away from the lizard.
const View niche{
    .variable = puzzle6,
    .stages = {{locked(HeldInCrust), accepts(BowlOfJuice)}, {offers("obj7", StoneLizard)}},
    .cues = {{"1", "pour"}},
};

const std::vector<Rule> refresh{
    {always, stopped({"mc3", "mc4", "mc5", "mc6"})}, {puzzle1 >= 1, hide({"obj1", "mov1"})},
    {puzzle2 >= 1, hide({"obj2", "mov2"})},          {puzzle3 >= 1, moveTo("mc3", "a2")},
    {puzzle3 >= 2, hide({"mc3.sharp", "mov3"})},     {puzzle4 >= 1, moveTo("mc4", "a2")},
    {puzzle4 >= 2, hide({"mc4.piece", "mov4"})},     {puzzle5 >= 1, moveTo("mc5", "a2")},
    {puzzle5 >= 2, hide({"mc5.obj6", "mov5"})},      {puzzle6 >= 1, moveTo("mc6", "a2")},
    {puzzle6 >= 2, hide({"mc6.piece2", "mov6"})},
};

} // namespace

Scene court() {
    return {
        .label = "main1",
        .closeUps = {{1, pole}, {2, riverStone}, {3, bones}, {4, columnDrum}, {5, basin}, {6, niche}},
        .onEntry = {{always, store(zpuzzlesolved1, 1)}, {always, introduceTasks()}},
        .refresh = refresh,
        .specialHint = CourtGlows,
        .specialGlows = courtGlowSlots(),
        .closingSeconds = .2,
    };
}

} // namespace level3
