// Level 2's hints. Each view lists its rows in order, and the first that holds gives the hint: its own steps
// first, then whatever else stands in their way, far away as it may be. The frames of the hands and drag
// paths are listed in hint_targets.h.
#include "level_engine/level.h"
#include "levels/level2/level2.h"

namespace level2 {
namespace {

// The clip must be listed in pointerTargets; drag paths have a table of their own, which pathTo
// reads.
consteval Hint pointAt(std::string_view clip) {
    return hand(frameFor(pointerTargets, clip));
}

consteval HintFrame pathTo(std::string_view clip) {
    return frameFor(pathTargets, clip);
}

/// A hand in another room, where the player is taken first.
consteval Hint handIn(std::string_view scene, std::string_view clip) {
    // The frame is that of an ordinary hand; only leaveTo is added. atGauges uses it for the
    // printed strip, which lies in the office, main2.
    Hint hint = hand(frameFor(pointerTargets, clip));
    hint.leaveTo = scene;
    return hint;
}

// This row has no condition, so it must stand last in a list: a row placed after it would never be
// reached. The constants below are built from one another in the order they are defined, so a row
// must be defined above the lists that use it.
const HintRules goBack = otherwise(backArrow);
const HintRules closeItem = otherwise(pointAt("closeBtn"));

/// A step of the hidden store is still open, or one of those that lead on from it.
const Condition storeOpen = !storeEmptied;
// Narrower than storeOpen: puzzle35, puzzle39 and puzzle40 are left out. The plaque and the office
// door use it, as they need the store only for what opens the tin.
const Condition storeToolsOpen = puzzle38 < 1 || puzzle36 < 2 || puzzle37 < 2 || puzzle41 < 2;
/// Something still lies in the tool chest, or something besides the maul.
const Condition chestOpen =
    puzzle42 < 1 || puzzle42a < 1 || puzzle42b < 1 || puzzle42c < 1 || puzzle42d < 1 || puzzle42e < 1;
// If only puzzle42e is still 0, chestOpen holds and this does not. atSockets asks for this one,
// since the maul is of no use at the sockets.
const Condition medallionsOpen =
    puzzle42 < 1 || puzzle42a < 1 || puzzle42b < 1 || puzzle42c < 1 || puzzle42d < 1;

// ---- Single steps, each with the glow that leads to it

const HintRules getBar{puzzle1 < 1, hotspot(TommyBarGlow)};
// The cabinet's third stage only shows a message, so two finished stages are enough.
const HintRules openCabinet{puzzle3 < 2, hotspot(CabinetGlow)};
// Levering the grating brings puzzle2 to 1 and taking the spanner to 2, so this row covers both.
const HintRules getSpanner{puzzle2 < 2, hotspot(GratingGlow)};
// The way down lies under the grating, so the glow is the same as for the spanner, but the
// condition looks at the store's own progress and can hold long after puzzle2 is done.
const HintRules searchStore{storeOpen, hotspot(GratingGlow)};
const HintRules openJunctionBox{puzzle6 < 1, hotspot(JunctionBoxGlow)};
// The fuse is only in hand once it has landed: a game left while it flew finds it in the box again.
const HintRules getFuse{puzzle7 < 2, hotspot(FuseGlow)};
const HintRules fitFilter{puzzle4 < 1, hotspot(PlaqueGlow)};
// Stage one is the tap and stage two the lock. The third only closes the view, so the row ends at
// 2.
const HintRules openOfficeDoor{puzzle5 < 2, hotspot(OfficeDoorGlow)};
const HintRules setGauges{puzzle8 < 1, hotspot(GaugesGlow)};

const HintRules fitLampFuse{puzzle10 < 1, hotspot(FuseHolderGlow)};
const HintRules getTube{puzzle9 < 1, hotspot(TubeGlow)};
// puzzle11a is the tape alone. The locker's other object is counted by puzzle11, so this row can
// end while that one still lies there.
const HintRules getTape{puzzle11a < 1, hotspot(LockerGlow)};
const HintRules readLog{puzzle12 < 1, hotspot(WeatherLogGlow)};
const HintRules getLogbook{puzzle13 < 3, hotspot(StrongboxGlow)};
const HintRules startPrinter{puzzle14 < 3, hotspot(PrinterGlow)};
const HintRules setDrum{puzzle15 < 3, hotspot(DrumGlow)};

const HintRules getBrush{puzzle16 < 1, hotspot(BrushGlow)};
const HintRules openAlmanac{puzzle21 < 3, hotspot(AlmanacGlow)};
const HintRules cleanPlinth{puzzle17 < 3, hotspot(PlinthGlow)};
const HintRules setMedallions{puzzle18 < 1, hotspot(SocketsGlow)};
// The key and the mirror have separate variables, and the row holds until both are taken, in
// whichever order.
const HintRules getKeyAndMirror{puzzle19 < 2 || puzzle19a < 1, hotspot(RecessGlow)};

const HintRules getOilCan{puzzle23 < 1, hotspot(OilCanGlow)};
const HintRules emptyDrawer{puzzle27 < 2 || puzzle27a < 1, hotspot(DrawerGlow)};
const HintRules emptyChest{chestOpen, hotspot(ChestGlow)};
const HintRules getValve{puzzle24 < 3, hotspot(BoardGlow)};
const HintRules fitValve{puzzle26 < 1, hotspot(PowerBoxGlow)};
const HintRules raiseShutter{puzzle25 < 3, hotspot(ShutterGlow)};

const HintRules getCrowbar{puzzle28 < 1, hotspot(CrowbarGlow)};
// Two objects again: with puzzle30 at 2 and puzzle30a at 0 the row still holds.
const HintRules emptyCupboard{puzzle30 < 2 || puzzle30a < 1, hotspot(CupboardGlow)};
const HintRules openCrate{puzzle29 < 3, hotspot(CrateGlow)};

const HintRules readStrip{ipuzzle1 < 1, openItem(PrintedStrip)};
const HintRules readLogbook{ipuzzle2 < 1, openItem(Logbook)};
const HintRules openTin{ipuzzle3 < 3, openItem(LampTin)};
const HintRules openTube{ipuzzle4 < 3, openItem(DocumentTube)};
const HintRules readCard{ipuzzle5 < 1, openItem(AlmanacCard)};

/// Before the court's projector can be finished: the medallions, the plinth, the statue's recess.
const HintRules toStatue{{chestOpen, hotspot(ChestGlow)}, readCard, openAlmanac, cleanPlinth, setMedallions};

// ---- The rooms

const HintRules inForecourt{
    getBar,
    openCabinet,
    getSpanner,
    searchStore,
    openJunctionBox,
    getFuse,
    openTin,
    fitFilter,
    openOfficeDoor,
    {puzzle9 < 1, pointAt("main1.main2")},
    openTube,
    {puzzle13 < 3 || puzzle14 < 3, pointAt("main1.main2")},
    readLogbook,
    {puzzle50 < 2, pointAt("main1.main2")},
    readStrip,
    setGauges,
    {puzzle11 < 2, pointAt("main1.main2")},
    otherwise(pointAt("main1.main3")),
};

// Power comes first: the fuse is fetched from the forecourt, fitted here, and then the main switch
// is thrown back in the forecourt. The drum is asked for twice. With puzzle15 at 2 its first row
// no longer holds, so the logbook is read before setDrum asks for the last stage.
const HintRules inOffice{
    {puzzle7 < 2, pointAt("main2.main1")},
    fitLampFuse,
    {puzzle3 < 2, pointAt("main2.main1")},
    getTube,
    openTube,
    {puzzle11 < 2, hotspot(LockerGlow)},
    getTape,
    {puzzle12 < 1, hotspot(WeatherLogGlow)},
    getLogbook,
    startPrinter,
    {puzzle15 < 2, hotspot(DrumGlow)},
    readLogbook,
    setDrum,
    {puzzle50 < 2, pointAt("mc15@a2.obj15")},
    otherwise(pointAt("main2.main1")),
};

// The chest's things are needed for nearly everything here, so the workshop comes straight after
// the brush. The crate's row stands before the projector's because the lens must be in hand to
// finish it.
const HintRules inCourt{
    getBrush,
    {chestOpen, pointAt("main3.main4")},
    readCard,
    openAlmanac,
    cleanPlinth,
    setMedallions,
    {puzzle19 < 2, hotspot(RecessGlow)},
    {puzzle19a < 1, hotspot(RecessGlow)},
    {puzzle11 < 2, pointAt("main3.main1")},
    {puzzle29 < 3, hand({93, 1})},
    {puzzle20 < 3, hotspot(ProjectorGlow)},
    otherwise(hand({93, 1})),
};

// One row covers four of the court's steps: if any is open, the player goes there before the board
// is tried, since the statue's recess holds the board's selector key.
const HintRules inWorkshop{
    getOilCan,
    {puzzle27 < 2, hotspot(DrawerGlow)},
    {puzzle27a < 1, hotspot(DrawerGlow)},
    emptyChest,
    readCard,
    {puzzle21 < 3 || puzzle17 < 3 || puzzle18 < 1 || puzzle19 < 2, pointAt("main4.main3")},
    getValve,
    fitValve,
    {puzzle11 < 2, pointAt("main4.main3")},
    raiseShutter,
    {puzzle29 < 3, pointAt("main4.main5")},
    {puzzle20 < 3, pointAt("main4.main3")},
    otherwise(pointAt("main4.main5")),
};

// The row with three conditions covers what the beam head needs from elsewhere, the drawer's two
// objects and the finished projector, so it must stand before the beam head's own row.
const HintRules inLampRoom{
    getCrowbar,
    {puzzle30 < 2, hotspot(CupboardGlow)},
    {puzzle30a < 1, hotspot(CupboardGlow)},
    {puzzle32 < 2, hotspot(ToolBoxGlow)},
    openCrate,
    {puzzle27 < 2 || puzzle27a < 1 || puzzle20 < 3, hand(95)},
    {puzzle31 < 3, hotspot(BeamHeadGlow)},
    {puzzle33 < 2, hotspot(PinHousingGlow)},
    // A game left as the wheel began to turn sets it going again.
    {puzzle34 < 2, hotspot(WheelGlow)},
    otherwise(hand({93, 2})),
};

// The hammer's row comes well before the plaster's, because the drag to the stone needs the claw
// hammer in hand.
const HintRules inStore{
    {puzzle35 < 1, hotspot(OilclothGlow)},
    {puzzle38 < 1, hotspot(HammerGlow)},
    {puzzle39 < 1, hotspot(FishKeyGlow)},
    {puzzle39 < 2, hotspot(FishMouthGlow)},
    {puzzle40 < 1, hotspot(MatchboxGlow)},
    {puzzle40 < 2, hotspot(MatchGlow)},
    {puzzle41 < 1, hotspot(LorryGlow)},
    {puzzle41 < 2, hotspot(ScrewdriverGlow)},
    {puzzle36 < 1, dragItem(BrassKey, pathTo("main6.box@a1.hit"))},
    {puzzle36 < 2, hotspot(CashBoxGlow)},
    {puzzle37 < 1, dragItem(ClawHammer, pathTo("stone@a1.hit"))},
    {puzzle37 < 2, hotspot(PlasterGlow)},
    otherwise(pointAt("main6.main1")),
};

/// The chest's six things, once its blocks are fitted, in the order of their variables.
HintRules inChest() {
    // Only the first thing's frame is looked up. The hands of the others must follow it in
    // pointerTargets without a gap and in the order of chestContents: thing 0 uses firstHand,
    // thing 5 uses firstHand + 5.
    constexpr int firstHand = frameFor(pointerTargets, "zm53@a2.obj22").number;
    HintRules rows{};
    // Each pass wraps the rows so far and adds one at the end, so earlier things keep precedence.
    for (int thing = 0; thing < std::ssize(chestContents); ++thing)
        rows = {rows, {chestContents[thing].taken < 1, hand(firstHand + thing)}};
    // The clip's label is read when the condition is tested, not when the table is built. On any
    // label but a2 none of these rows applies.
    return rows.onlyWhile({[](const Level& level) { return level.gameMc["zm53"].currentLabel() == "a2"; }});
}

// ---- The forecourt's close-ups

const HintRules atGrating{
    getBar,
    {puzzle2 < 1, dragItem(TommyBar, pathTo("a2.mc2@a1.spark"))},
    {puzzle2 < 2, hand({1, 2})},
    {storeOpen, pointAt("mc2@a2.main6")},
    goBack,
};

// The rows read from left to right, then down. The red filter is in the tin, and the tin needs
// tools from the store, so the drag can come only after both.
const HintRules atPlaque{
    getBar,         {storeToolsOpen, hotspot(GratingGlow)},
    openTin,        {puzzle4 < 1, dragItem(RedFilter, pathTo("a4.mc4@a1.spark"))},
    openOfficeDoor, goBack,
};

// The tap needs nothing, so it comes before the errands. Once the wheels show 5, 4, 6, 3, 2 the
// hand points at the lock. That row must stand before the clue page, whose condition holds at the
// same time and would hide it.
const HintRules atOfficeDoor{
    {puzzle5 < 1, pointAt("mc5@a1")},
    getBar,
    {storeToolsOpen, hotspot(GratingGlow)},
    openTin,
    fitFilter,
    {puzzle5 < 2 && wheelsShow(officeDoorCode), pointAt("mc5@a2.lock1")},
    {puzzle5 < 2, page(OfficeDoorPage, easyCluesKey)},
    goBack,
};

// The spanner lies under the grating, which needs the bar, hence the order of the first two rows.
const HintRules atJunctionBox{
    getBar,
    getSpanner,
    {puzzle6 < 1, dragItem(BoxSpanner, pathTo("a6.mc6@a1.spark"))},
    goBack,
};

// Of all the store's things only the oilcloth is asked for, by puzzle35, as nothing else is needed
// to reach the fuse. There is no row for the fuse itself, which flies to the strip without a
// click.
const HintRules insideJunctionBox{
    getBar,
    {puzzle35 < 1, hotspot(GratingGlow)},
    {puzzle7 < 1, dragItem(Oilcloth, pathTo("a7.mc7@a1.spark"))},
    goBack,
};

/// Everything before the inner door, and then the door's own clue.
const HintRules atGauges{
    getBar,      getSpanner,
    searchStore, openJunctionBox,
    getFuse,     openTin,
    fitFilter,   openOfficeDoor,
    openCabinet, fitLampFuse,
    getTube,     openTube,
    getTape,     readLog,
    getLogbook,  {puzzle14 < 3, hotspot(PrinterGlow)},
    setDrum,     {puzzle50 < 2, handIn("main2", "mc15@a2.obj15")},
    readStrip,   {puzzle8 < 1, page(GaugePage, gaugesKey)},
};

// ---- The office's close-ups

const HintRules atFuseHolder{
    getBar,          getSpanner, {puzzle35 < 1, hotspot(GratingGlow)},
    openJunctionBox, getFuse,    {puzzle10 < 1, dragItem(CartridgeFuse, pathTo("a10.mc10@a1.spark"))},
    openCabinet,     goBack,
};

// The key to the locker comes out of the document tube. After that each object has its own row:
// with puzzle11 at 2 and puzzle11a at 0 the second hand is shown.
const HintRules atLocker{
    getTube,
    openTube,
    {puzzle11 < 1, dragItem(LockerKey, pathTo("a11.mc11@a1.spark"))},
    {puzzle11 < 2, hand({8, 1})},
    {puzzle11a < 1, hand({8, 2})},
    goBack,
};

// The weather log is read before the lock is tried. As at the office door, the row for wheels
// already set to 6, 2, 4, 3, 5 must precede the clue page.
const HintRules atStrongbox{
    {puzzle13 < 1, pointAt("mc13@a1")},
    readLog,
    {puzzle13 < 2 && wheelsShow(strongboxCode), pointAt("mc13@a2.lock1")},
    {puzzle13 < 2, page(StrongboxPage, strongboxKey)},
    {puzzle13 < 3, pointAt("mc13@a3.obj13")},
    goBack,
};

// The tape is locked away in the locker, so the tube and its key come first. The drag then aims at
// the spot of the second stage, a2, which the tap has opened.
const HintRules atPrinter{
    {puzzle14 < 1, pointAt("mc14@a1")},
    getTube,
    openTube,
    getTape,
    {puzzle14 < 2, dragItem(TapeRoll, pathTo("a14.mc14@a2.spark"))},
    {puzzle14 < 3, pointAt("mc14@a3.t1")},
    goBack,
};

// The printer must run before the drum can be reached. The last stage needs the logbook, which
// lies in the strongbox, and the strongbox needs the weather log, so these three rows keep that
// order.
const HintRules atDrum{
    getTube,
    openTube,
    getTape,
    startPrinter,
    {puzzle15 < 2, pointAt("mc15@a2")},
    readLog,
    getLogbook,
    readLogbook,
    {puzzle15 < 3, page(DrumPage, easyCluesKey)},
    goBack,
};

// ---- The court's close-ups

const HintRules atPlinth{
    {puzzle42e < 1, hotspot(ChestGlow)},
    {puzzle17 < 1, dragItem(Maul, pathTo("a17.mc17@a1.spark"))},
    getBrush,
    {puzzle17 < 2, dragItem(WireBrush, pathTo("a17.mc17@a2.spark"))},
    goBack,
};

/// The medallions to their sockets, the one furthest left in the strip first.
HintRules atSockets() {
    constexpr Item order[] = {Carp, Frog, Otter, Dragonfly, Heron};
    // All five medallions share one drag path, so only the item differs from row to row.
    constexpr HintFrame toSockets = pathTo("a18.mc18@a1.spark");
    // firstCarried wants the whole set as plain numbers, so that it can tell which of these items
    // comes first in the strip.
    const std::vector<int> medallions(std::begin(order), std::end(order));
    HintRules rows{};
    // The 5 must match the length of order. At most one of these rows holds at a time, as only one
    // medallion can be the furthest left.
    for (int socket = 0; socket < 5; ++socket)
        rows = {rows, {firstCarried(order[socket], medallions), dragItem(order[socket], toSockets)}};
    // A medallion in hand is placed before the player is sent for more. The heron is not in the
    // chest but in the almanac box, which is why the card and the box follow.
    return {rows, {medallionsOpen, hotspot(ChestGlow)}, readCard, openAlmanac, goBack};
}

// The recess stays covered until the statue has turned, so everything that turns it comes first.
const HintRules atRecess{
    toStatue,
    {puzzle19 < 2, pointAt("obj19")},
    {puzzle19a < 1, pointAt("obj19a")},
    goBack,
};

// The chest's first row asks for all six things: the almanac card is the way to the court's medallions.
const HintRules atProjector{
    {chestOpen, hotspot(ChestGlow)},
    readCard,
    openAlmanac,
    cleanPlinth,
    setMedallions,
    {puzzle19a < 1, hotspot(RecessGlow)},
    {puzzle20 < 1, dragItem(SilverMirror, pathTo("a20.mc20@a1.spark"))},
    {puzzle19 < 2, hotspot(RecessGlow)},
    getValve,
    fitValve,
    getOilCan,
    raiseShutter,
    getCrowbar,
    openCrate,
    {puzzle20 < 2, dragItem(Lens, pathTo("a20.mc20@a2.spark"))},
    {puzzle20 < 3, pointAt("mc20@a3")},
    emptyDrawer,
    emptyCupboard,
    {puzzle31 < 3, hotspot(BeamHeadGlow)},
    goBack,
};

// Only puzzle42 is asked of the chest, not chestOpen, because the card alone is needed to set the
// moons.
const HintRules atAlmanac{
    {puzzle21 < 1, pointAt("mc21@a1")},
    {puzzle42 < 1, hotspot(ChestGlow)},
    readCard,
    {puzzle21 < 2, page(AlmanacPage, easyCluesKey)},
    {puzzle21 < 3, pointAt("mc21@a3.obj21")},
    goBack,
};

// ---- The workshop's close-ups

/// Before the control board: the statue's recess holds the selector key.
const HintRules toSelectorKey{
    {chestOpen, hotspot(ChestGlow)},     readCard, openAlmanac, cleanPlinth, setMedallions,
    {puzzle19 < 2, hotspot(RecessGlow)},
};

// The board takes the key, then its tile puzzle, zoom52, and then gives up obj24, one value of
// puzzle24 for each.
const HintRules atBoard{
    toSelectorKey,
    {puzzle24 < 1, dragItem(SelectorKey, pathTo("a24.mc24@a1.spark"))},
    {puzzle24 < 2, pointAt("mc24@a2.zoom52")},
    {puzzle24 < 3, pointAt("mc24@a3.obj24")},
    goBack,
};

// The crank handle goes to the spot on a2 and the oil to the one on a3, so the two drags can't
// change places. The valve is fitted first, and the handle is fetched from the locker.
const HintRules atShutter{
    toSelectorKey,
    getValve,
    fitValve,
    {puzzle11 < 2, hotspot(LockerGlow)},
    {puzzle25 < 2, dragItem(CrankHandle, pathTo("a25.mc25@a2.spark"))},
    getOilCan,
    {puzzle25 < 3, dragItem(OilCan, pathTo("a25.mc25@a3.spark"))},
    goBack,
};

// The valve tube comes out of the control board, so the board's own needs lead the list.
const HintRules atPowerBox{
    toSelectorKey,
    getValve,
    {puzzle26 < 1, dragItem(ValveTube, pathTo("a26.mc26@a1.spark"))},
    goBack,
};

// Nothing from elsewhere is needed here. One tap opens the drawer, and its two objects then have a
// row each.
const HintRules atDrawer{
    {puzzle27 < 1, pointAt("mc27@a1")},
    {puzzle27 < 2, pointAt("obj27")},
    {puzzle27a < 1, pointAt("obj27a")},
    goBack,
};

// ---- The lamp room's close-ups

const HintRules atCrate{
    getCrowbar,
    {puzzle29 < 1, dragItem(Crowbar, pathTo("a29.mc29@a1.spark"))},
    {puzzle29 < 2, pointAt("mc29@a2")},
    {puzzle29 < 3, pointAt("mc29@a3.obj29")},
    goBack,
};

const HintRules atCupboard{
    {puzzle30 < 1, pointAt("mc30@a1")},
    {puzzle30 < 2, hand({32, 1})},
    {puzzle30a < 1, hand({32, 2})},
    goBack,
};

/// The four mirror segments to their mounts, the one furthest left in the strip first.
HintRules mirrorsToMounts() {
    // The mirrors are handled like the medallions: one shared path, and a row that holds only for
    // the leftmost one carried.
    constexpr Item order[] = {StraightNotchMirror, VNotchMirror, NotchedMirror, RoundNotchMirror};
    constexpr HintFrame toMounts = pathTo("a31.mc31@a2.spark");
    const std::vector<int> mirrors(std::begin(order), std::end(order));
    HintRules rows{};
    // The 4 must match the length of order, or a mirror would be left out or the array overrun.
    for (int mount = 0; mount < 4; ++mount)
        rows = {rows, {firstCarried(order[mount], mirrors), dragItem(order[mount], toMounts)}};
    // No closing row is added, so atBeamHead can put its own rows for the cupboard and the drawer
    // after these.
    return rows;
}

// Until the mounts are filled, the head asks only for its mirrors; then for the court's picture.
const HintRules atBeamHead{
    {puzzle31 < 1, pointAt("mc31@a1")},
    HintRules{mirrorsToMounts(),
              {puzzle30 < 2 || puzzle30a < 1, hotspot(CupboardGlow)},
              {puzzle27 < 2 || puzzle27a < 1, hotspot(DrawerGlow)}}
        .onlyWhile(puzzle31 < 2),
    HintRules{{chestOpen, hotspot(ChestGlow)},
              readCard,
              openAlmanac,
              {puzzle17 < 2, hotspot(PlinthGlow)},
              setMedallions,
              getKeyAndMirror,
              getValve,
              fitValve,
              getOilCan,
              raiseShutter,
              getCrowbar,
              openCrate,
              {puzzle20 < 3, hotspot(ProjectorGlow)},
              {puzzle31 < 3, page(BeamPage, beamKey)},
              goBack}
        .onlyWhile(puzzle31 >= 2),
};

const HintRules atToolBox{
    {puzzle32 < 1, hand({34, 1})},
    {puzzle32 < 2, hand({34, 2})},
    goBack,
};

// The tool box must be emptied first, since the cross key dragged here comes from it. The housing
// then gives the pin that atWheel needs.
const HintRules atPinHousing{
    {puzzle32 < 2, hotspot(ToolBoxGlow)},
    {puzzle33 < 1, dragItem(CrossKey, pathTo("a33.mc33@a1.spark"))},
    {puzzle33 < 2, pointAt("mc33@a2.obj33")},
    goBack,
};

// There is no way back in this list: once puzzle34 reaches 1 and the tools are done, none of its
// rows holds.
const HintRules atWheel{
    {puzzle32 < 2, hotspot(ToolBoxGlow)},
    {puzzle33 < 2, hotspot(PinHousingGlow)},
    {puzzle34 < 1, dragItem(LockingPin, pathTo("a34.mc34@a1.spark"))},
};

// ---- The items that open

const HintRules inStrip{
    {ipuzzle1 < 1, pointAt("iner1@a1")},
    setGauges,
    closeItem,
};

// Once the logbook is read, the hints go on to the drum it serves, with the printer's needs before
// it.
const HintRules inLogbook{
    {ipuzzle2 < 1, hand({37, 1})}, getTube, openTube, getTape, startPrinter, setDrum, closeItem,
};

// The penknife and then the screwdriver open the tin, so the store is searched first, and the
// third step takes what is inside.
const HintRules inTin{
    searchStore,
    {ipuzzle3 < 1, dragItem(Penknife, pathTo("iner3@a1.spark"))},
    {ipuzzle3 < 2, dragItem(Screwdriver, pathTo("iner3@a2.spark"))},
    {ipuzzle3 < 3, hand({37, 2})},
    closeItem,
};

// The first tap needs no tool, so it comes before the trip to the store for the match.
const HintRules inTube{
    {ipuzzle4 < 1, pointAt("iner4@a1")},
    searchStore,
    {ipuzzle4 < 2, dragItem(Match, pathTo("iner4@a2.spark"))},
    {ipuzzle4 < 3, pointAt("iner4@a3.iobj4")},
    closeItem,
};

// After reading, the hint leads to the almanac box until its dials are set, at puzzle21 = 2.
// Taking the heron is left to the other lists.
const HintRules inCard{
    {ipuzzle5 < 1, pointAt("iner5@a1")},
    {puzzle21 < 2, hotspot(AlmanacGlow)},
    closeItem,
};

// The keys are the labels of rooms, close-ups, the chest's zoom1 and opened items, and must match
// those labels exactly. A key given twice would keep only one of its lists, without any error.
// Views with a step or two have their rows written here.
std::map<std::string_view, HintRules> rules() {
    return {
        {"main1", inForecourt},
        {"a1", {{puzzle1 < 1, hand({1, 1})}, goBack}},
        {"a2", atGrating},
        {"a3", {{puzzle3 < 1, pointAt("mc3@a1")}, {puzzle3 < 2, pointAt("mc3@a2")}, goBack}},
        {"a4", atPlaque},
        {"a5", atOfficeDoor},
        {"a6", atJunctionBox},
        {"a7", insideJunctionBox},
        {"a8", atGauges},

        {"main2", inOffice},
        {"a9", {{puzzle9 < 1, pointAt("a9.obj9")}, goBack}},
        {"a10", atFuseHolder},
        {"a11", atLocker},
        {"a12", {{puzzle13 < 2, hotspot(StrongboxGlow)}, goBack}},
        {"a13", atStrongbox},
        {"a14", atPrinter},
        {"a15", atDrum},

        {"main3", inCourt},
        {"a16", {{puzzle16 < 1, pointAt("a16.obj16")}, goBack}},
        {"a17", atPlinth},
        {"a18", atSockets()},
        {"a19", atRecess},
        {"a20", atProjector},
        {"a21", atAlmanac},

        {"main4", inWorkshop},
        {"zoom1", inChest()},
        {"a22", {{chestOpen, pointAt("mc22@a1")}, goBack}},
        {"a23", {{puzzle23 < 1, pointAt("a23.obj23")}, goBack}},
        {"a24", atBoard},
        {"a25", atShutter},
        {"a26", atPowerBox},
        {"a27", atDrawer},

        {"main5", inLampRoom},
        {"a28", {{puzzle28 < 1, pointAt("a28.obj28")}, goBack}},
        {"a29", atCrate},
        {"a30", atCupboard},
        {"a31", atBeamHead},
        {"a32", atToolBox},
        {"a33", atPinHousing},
        {"a34", atWheel},

        {"main6", inStore},

        {"iner1", inStrip},
        {"iner2", inLogbook},
        {"iner3", inTin},
        {"iner4", inTube},
        {"iner5", inCard},
    };
}

} // namespace

// The tables handed over are the same ones that the helpers above looked frames up in, so the
// numbers stored in the rows fit them.
HintData hints() {
    return {.rules = rules(), .glows = glowTargets, .pointers = pointerTargets, .paths = pathTargets};
}

} // namespace level2
