// The vault: the clay-sealed jar, the carved egg, the hamper, the pouch by the stair, the painted ceiling
// whose star patterns open the strongbox, and the stone ring of the portal, which the crank, four
// counterweights and the fire feather set turning.
#include "level_engine/level.h"
#include "levels/level4/level4.h"

namespace level4 {
namespace {

/// The page of the hint box that shows the strongbox's star patterns.
constexpr int strongboxCluePage = 5;
/// The ring turns for a moment before the ending begins.
constexpr double endingMilliseconds = 1500;

const View sealedJar{puzzle26, {{offers("obj34", StonewareJar)}}};
const View woodenEgg{puzzle27, {{offers("obj35", WoodenEgg)}}};
const View hamper{puzzle28, {{offers("obj36", BirdcageBox), offers("obj37", KnottedRoot, puzzle28a)}}};
const View pouch{puzzle29, {{offers("obj38", LeatherPouch)}}};

// Looking up at the ceiling is enough to learn the strongbox's code.
const View ceiling{puzzle30, {{theEnd()}}};

const Condition ceilingSeen = puzzle30 >= 1;

// A tap swings the hatch down on four star windows. The patterns of the ceiling open the door on the
// mosaic casket.
const View strongbox{
    .variable = puzzle31,
    .stages = {{tap("fix")},
               {coveredUntil(ceilingSeen, ClueFirst), openLock({.answer = strongboxCode,
                                                                .clueKnown = ceilingSeen,
                                                                .wrongMessage = WrongCombination,
                                                                .openingSound = "solver",
                                                                .pressSound = "Marrowsnd",
                                                                .faces = "a"})},
               {offers("obj39", MosaicCasket)}},
    .cues = {atFrame(5, "cub")},
    .clueMark = {{slide4, 2, strongboxCluePage}},
};

/// Each weight hangs on its own chain, whatever part of it touches the machine.
StepAction hangsWeight() {
    return accepts(Counterweight, {.wholeItem = true});
}

/// The ring stands open: the last task is done, and a moment later the ending begins.
void ringOpens(Level& level) {
    completeTask(StartPortal)(level);
    level.later(endingMilliseconds, [&level] {
        if (level.state[puzzle32] < 6 || !taskDone(StartPortal).holds(level))
            return;
        level.closeUps.closeAtOnce();
        goTo("zoom1")(level);
    });
}

// The crank goes onto its boss, a weight onto each chain and the feather into the keystone.
const View portal{
    .variable = puzzle32,
    .stages = {{locked(PartsMissing), accepts(CrankHandle)},
               {locked(PartsMissing), hangsWeight()},
               {locked(PartsMissing), hangsWeight()},
               {locked(PartsMissing), hangsWeight()},
               {locked(PartsMissing), hangsWeight()},
               {locked(KeystoneDark), accepts(FireFeather)},
               {runs(ringOpens)}},
    .cues = {atFrame(12, "swap"), atFrame(30, "stoneattach"), atFrame(33, "chaindr"),
             atFrame(55, "stoneattach"), atFrame(60, "chaindr"), atFrame(84, "stoneattach"),
             atFrame(88, "chaindr"), atFrame(111, "stoneattach"), atFrame(116, "chaindr"),
             atFrame(146, "chaindr"), atFrame(151, "watepo"), atFrame(152, "portal"), atFrame(177, "swap")},
};

const std::vector<Rule> refresh{
    {always, stopped({"mc26", "mc27", "mc28", "mc29", "mc31", "mc32"})},
    {puzzle26 >= 1, hide({"mc26.obj34", "mov26"})},
    {puzzle27 >= 1, hide({"mc27.obj35", "mov27"})},
    {puzzle28 >= 1, hide({"mc28.obj36"})},
    {puzzle28a >= 1, hide({"mc28.obj37"})},
    {puzzle28 >= 1 && puzzle28a >= 1, hide({"mov28"})},
    {puzzle29 >= 1, hide({"mc29.obj38", "mov29"})},
    {ceilingSeen && puzzle31 >= 2, hide({"mov30"})},
    // The hatch hangs open once tapped, and the door once the code is right.
    {puzzle31 >= 1, moveTo("mc31", "a2")},
    {puzzle31 >= 2, moveTo("mc31", "a3")},
    {puzzle31 >= 3, hide({"mc31.obj39", "mov31"})},
    {puzzle32 >= 1, moveTo("mc32", "a2")},
    {puzzle32 >= 2, moveTo("mc32", "a3")},
    {puzzle32 >= 3, moveTo("mc32", "a4")},
    {puzzle32 >= 4, moveTo("mc32", "a5")},
    {puzzle32 >= 5, moveTo("mc32", "a6")},
    {puzzle32 >= 6, moveTo("mc32", "a7")},
    {puzzle32 >= 6, hide({"mov32"})},
};

} // namespace

Scene vault() {
    return {
        .label = "main4",
        .closeUps = {{26, sealedJar},
                     {27, woodenEgg},
                     {28, hamper},
                     {29, pouch},
                     {30, ceiling},
                     {31, strongbox},
                     {32, portal}},
        // A game left while the ring was still opening takes up where it stopped.
        .onEntry = {{puzzle32 >= 6 && !taskDone(StartPortal), ringOpens}},
        .refresh = refresh,
        .specialHint = VaultGlows,
        .specialGlows = vaultGlowSlots(),
    };
}

} // namespace level4
