// The riverside hall: the tackle on the window seat and the desk, the swollen drawer, the net under the beam,
// the landing step over the river, Sulphur on his key, and the two doors out: the store room's and the
// laboratory's sealed one.
#include "level_engine/level.h"
#include "levels/level4/level4.h"

namespace level4 {
namespace {

using platform::Clip;

const View tackleTin{puzzle1, {{offers("obj1", TackleTin)}}};

const View deskTop{puzzle2, {{offers("obj2", CopperCoin), offers("obj3", LineSpool, puzzle2a)}}};

/// The knife's tip lies over the drawer's front, apart from the knife, and goes with it once it has landed.
StepAction knifeAndItsTip() {
    return [](Step& step) {
        const Clip knife = step.clip["obj4"], tip = step.clip["d1"];
        if (step.level.state[puzzle3] >= 2) {
            knife.hide();
            tip.hide();
            return;
        }
        knife.setButtonMode(true);
        step.scope.onPress(knife, [&level = step.level, knife, tip] {
            level.pickUp.take(knife, {FoldingKnife, puzzle3, 2, [tip] { tip.hide(); }});
        });
    };
}

// A tap: the drawer sticks, then jerks free on the folding knife.
const View drawer{
    .variable = puzzle3,
    .stages = {{tap("fix")}, {knifeAndItsTip()}},
    .cues = {atFrame(10, "stick"), atFrame(24, "swap")},
};

const Condition knifeStillNeeded = ipuzzle1 < 2;

/// The knife has cuts still to make in the rod bag: should it have gone missing, it is found again.
StepAction knifeKeptWhileNeeded() {
    return [](Step& step) {
        if (knifeStillNeeded.holds(step.level))
            giveBack(FoldingKnife)(step.level);
    };
}

// The knife saws through the cord, and the net drops open on the rod bag. The knife is kept for the bag.
const View net{
    .variable = puzzle4,
    .stages = {{locked(TiedFast), accepts(FoldingKnife, {.givenBack = knifeStillNeeded})},
               {knifeKeptWhileNeeded(), offers("obj5", RodBag)}},
    .cues = {atFrame(4, "swap"), atFrame(11, "bag"), atFrame(21, "bag"), atFrame(26, "bag"),
             atFrame(31, "bag"), atFrame(41, "bag"), atFrame(51, "bag"), atFrame(66, "bag"),
             atFrame(71, "bag"), atFrame(81, "bag")},
};

// The rod is cast from the landing step, and a fish comes up flapping.
const View landingStep{
    .variable = puzzle5,
    .stages = {{locked(FishRising), accepts(FishingRod)}, {offers("obj11", SilverFish)}},
    .cues = {atFrame(6, "rod"), atFrame(27, "fish")},
};

/// Sulphur meows at whoever opens his close-up while he still lies on the key.
StepAction meows() {
    return [](Step& step) { step.level.sounds.playsoundk("meow"); };
}

// Given the fish, the cat uncurls and steps off the key to eat it.
const View cat{
    .variable = puzzle6,
    .stages = {{meows(), locked(CatWontBudge), accepts(SilverFish)}, {offers("obj12", CatKey)}},
    .cues = {atFrame(6, "meow")},
};

// The cat's key turns in the plank door, which swings in on the store room.
const View storeDoor{
    .variable = puzzle7,
    .stages = {{locked(NeedsOwnKey), accepts(CatKey)}, {runs(completeTask(WinCatKey))}},
    .cues = {atFrame(3, "insert"), atFrame(16, "dooropen")},
};

// The orb in the hollow sends light along the seams; the green line fades and the door swings in.
const View laboratoryDoor{
    .variable = puzzle8,
    .stages = {{locked(NoHandle), accepts(Orb)}, {runs(completeTask(UnsealLaboratory))}},
    .cues = {atFrame(19, "magic"), atFrame(45, "dooropen")},
};

const std::vector<Rule> refresh{
    {always, stopped({"mc1", "mc2", "mc3", "mc6", "mc7"})},
    {always, showOnly("zoom51", puzzle35 < 1 || puzzle35a < 1)},
    {always, showOnly("main3", puzzle8 >= 1)},
    {puzzle1 >= 1, hide({"mc1.obj1", "mov1"})},
    {puzzle2 >= 1, hide({"mc2.obj2"})},
    {puzzle2a >= 1, hide({"mc2.obj3"})},
    {puzzle2 >= 1 && puzzle2a >= 1, hide({"mov2"})},
    {puzzle3 >= 1, moveTo("mc3", "a2")},
    {puzzle3 >= 2, hide({"mc3.obj4", "mov3"})},
    {puzzle4 >= 2, hide({"mov4"})},
    {puzzle5 >= 2, hide({"mov5"})},
    {puzzle6 >= 1, moveTo("mc6", "a2")},
    {puzzle6 >= 2, hide({"mc6.obj12", "mov6"})},
    {puzzle7 >= 1, moveTo("mc7", "a2")},
    {puzzle7 >= 1, hide({"mov7"})},
    {puzzle8 >= 1, hide({"mov8"})},
    // The key in hand is the task done, even before the door has been tried.
    {puzzle6 >= 2, completeTask(WinCatKey)},
};

} // namespace

Scene hall() {
    return {
        .label = "main1",
        .closeUps = {{1, tackleTin},
                     {2, deskTop},
                     {3, drawer},
                     {4, net},
                     {5, landingStep},
                     {6, cat},
                     {7, storeDoor},
                     {8, laboratoryDoor}},
        .onEntry = {{always, store(zpuzzlesolved1, 1)}},
        .refresh = refresh,
        .specialHint = HallGlows,
        .specialGlows = hallGlowSlots(),
    };
}

} // namespace level4
