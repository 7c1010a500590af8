// The forecourt before the gatehouse: the grating down to the store, the switch cabinet, the office door and
// the inner door.
#include "level_engine/level.h"
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View tommyBar{puzzle1, {{offers("obj1", TommyBar)}}};

// The bar levers the grating over; the hatch below holds a spanner and the way down.
const View grating{
    .variable = puzzle2,
    .stages = {{lockedSpot(NeedsLever), accepts(TommyBar)}, {offers("obj2", BoxSpanner)}},
    .cues = {atFrame(10, "rod"), atFrame(40, "crash")},
};

// The main switch clicks a relay, but the office stays dark until its own fuse is in.
const View switchCabinet{
    .variable = puzzle3,
    .stages = {{tap("steelcub")}, {tap("switch")}, {theEnd(), says(RelayClicked)}},
};

// Through the red filter the plaque's speckle shows the office door's code.
const View plaque{
    .variable = puzzle4,
    .stages = {{lockedSpot(LensWindowEmpty), accepts(RedFilter)}, {theEnd()}},
};

const Condition plaqueRead = puzzle4 >= 1;

const View officeDoor{
    .variable = puzzle5,
    .stages = {{tap("fix")},
               {coveredUntil(plaqueRead, NeedsClue),
                openLock(
                    {.answer = officeDoorCode, .clueKnown = plaqueRead, .wrongMessage = WrongCombination})},
               {theEnd(), closesOverlay()}},
    .cues = {atFrame(4, "door")},
    .clueMark = {{cle1, 2, OfficeDoorPage}},
};

const View junctionBox{
    .variable = puzzle6,
    .stages = {{lockedSpot(BoltsRusted), accepts(BoxSpanner)}, {theEnd(), leadsTo(7)}},
};

/// The fuse comes out through the cloth and flies to the strip by itself. Until it has landed the stage is
/// not done, so a game left on the way hands it over again.
void handOverFuse(Level& level) {
    if (level.state[puzzle7] < 2)
        level.pickUp.clickFunction({CartridgeFuse, puzzle7, 2});
}

const View insideJunctionBox{
    .variable = puzzle7,
    .stages = {{lockedSpot(BrokenGlass), accepts(Oilcloth)}, {runs(handOverFuse)}},
};

const Condition stripRead = ipuzzle1 >= 1;
constexpr int gaugeHeights[] = {5, 5, 5, 5};

const ButtonDials gauges{
    .buttons = "n",
    .faces = "n",
    .faceCounts = gaugeHeights,
    .start = {1, 1, 1, 1},
    .answer = innerDoorCode,
    .pressSound = "fix",
    .solvedMilliseconds = 200,
    .sound = "door",
};

// The ring tumbler gives the gauges' answer away too, so its solving shows the clue mark.
const View innerDoorGauges{
    .variable = puzzle8,
    .stages = {{coveredUntil(stripRead, NeedsClue), buttonDials(gauges)},
               {runs(useUp(PrintedStrip)), theEnd(), closesOverlay()}},
    .clueMark = {{cle6, 1, GaugePage, puzzle51 >= 1}},
};

// The door swings in once its gauges are set, and that gets the surveyor into the works.
const View innerDoor{
    .variable = puzzle44,
    .stages = {{opensWhen(puzzle8 >= 1, "door")}, {theEnd(), runs(completeTask(GetInside))}},
};

const std::vector<Rule> refresh{
    {always, showOnly("mov7", puzzle6 >= 1 && puzzle7 < 2)},
    {always, showOnly("main3", puzzle8 >= 1)},
    {always, showOnly("main2", puzzle5 >= 2)},
    {puzzle1 >= 1, hide({"obj1", "mov1"})},
    {puzzle2 >= 1, moveTo("mc2", "a2")},
    {puzzle2 >= 2, moveTo("mc2", "a3")},
    {storeEmptied && puzzle2 >= 2, hide({"mov2", "main6"})},
    {puzzle3 >= 1, moveTo("mc3", "a2")},
    {puzzle3 >= 2, moveTo("mc3", "a3")},
    {puzzle3 >= 2, hide({"mov3"})},
    {puzzle5 >= 2, hide({"mov4"})},
    {puzzle5 >= 2, moveTo("mc5", "a3")},
    {puzzle5 >= 3, hide({"mov5"})},
    {puzzle6 >= 1, moveTo("mc6", "a2")},
    {puzzle7 >= 1, moveTo("mc6", "a3")},
    {puzzle6 >= 1, hide({"mov6"})},
    {puzzle8 >= 2, hide({"mov8"})},
    {always, introduceTasks()},
};

} // namespace

Scene forecourt() {
    return {
        .label = "main1",
        .closeUps = {{1, tommyBar},
                     {2, grating},
                     {3, switchCabinet},
                     {4, plaque},
                     {5, officeDoor},
                     {6, junctionBox},
                     {7, insideJunctionBox},
                     {8, innerDoorGauges}},
        .clips = {{"door", innerDoor}},
        .onEntry = {{always, store(zpuzzlesolved1, 1)}, {puzzle48 < 1, goTo("zoom2")}},
        .refresh = refresh,
        .specialHint = ForecourtGlows,
        .closingSeconds = .2,
    };
}

} // namespace level2
