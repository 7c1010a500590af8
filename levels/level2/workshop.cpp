// The workshop: the tool chest that opens on the piece view, the control board, the power box and the
// rolling shutter up to the dam.
#include "level_engine/level.h"
#include "levels/level2/level2.h"

#include <algorithm>

namespace level2 {
namespace {

// Its lid is the piece view, which every later opening goes straight back to.
const View toolChest{
    .variable = puzzle22,
    .stages = {{tap("fix")}, {theEnd(), runs(goTo("zoom1"))}},
};

const View oilCan{puzzle23, {{offers("obj23", OilCan)}}};

// The board is the way into the sliding tiles, whose solving slides its shutters up.
const View controlBoard{
    .variable = puzzle24,
    .stages = {{lockedSpot(EmptyMounts), accepts(SelectorKey)},
               {opensWhen(puzzle52 >= 1, "sld")},
               {offers("obj24", ValveTube)}},
};

const Condition powered = puzzle26 >= 1;

const View shutter{
    .variable = puzzle25,
    .stages = {{coveredUntil(powered, ShutterStuck), opensWhen(powered, "sld")},
               {lockedSpot(ShutterStuck), accepts(CrankHandle)},
               {lockedSpot(ShutterStuck), accepts(OilCan)},
               {theEnd(), runs(completeTask(FindWayUp))}},
    .cues = {atFrame(15, "roll"), atFrame(38, "sld")},
};

const View powerBox{
    .variable = puzzle26,
    .stages = {{lockedSpot(EmptySocket), accepts(ValveTube)}, {theEnd(), leadsTo(25)}},
    .cues = {atFrame(12, "gloww")},
};

const View benchDrawer{
    .variable = puzzle27,
    .stages = {{tap("fix")}, {offers("obj27", NotchedMirror), offers("obj27a", RoundNotchMirror, puzzle27a)}},
};

const std::vector<Rule> refresh{
    {chestEmptied(), hide({"mov22"})},
    {always, showOnly("main5", puzzle25 >= 3)},
    {puzzle23 >= 1, hide({"obj23", "mov23"})},
    {puzzle24 >= 2, moveTo("mc24", "a2")},
    {puzzle24 >= 3, hide({"mov24"})},
    {puzzle26 >= 1, moveTo("mc25", "a2")},
    {puzzle25 >= 2, moveTo("mc25", "a3")},
    {puzzle25 >= 3, moveTo("mc25", "a4")},
    {puzzle25 >= 3, hide({"mov25"})},
    // A game left as the shutter rolled up finishes it here, and the task with it.
    {puzzle25 == 3, store(puzzle25, 4)},
    {puzzle25 >= 4, completeTask(FindWayUp)},
    {puzzle26 >= 1, moveTo("mc26", "a2")},
    {puzzle26 >= 2, hide({"mov26"})},
    {puzzle27 >= 2 && puzzle27a >= 1, hide({"mov27"})},
};

} // namespace

Condition chestEmptied() {
    return {[](const Level& level) {
        return std::ranges::all_of(chestContents,
                                   [&](const ChestThing& thing) { return level.state[thing.taken] >= 1; });
    }};
}

Scene workshop() {
    return {
        .label = "main4",
        .closeUps = {{22, toolChest},
                     {23, oilCan},
                     {24, controlBoard},
                     {25, shutter},
                     {26, powerBox},
                     {27, benchDrawer}},
        .refresh = refresh,
        .specialHint = WorkshopGlows,
    };
}

} // namespace level2
