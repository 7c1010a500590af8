// The keeper's office, dark until its lamp has a fuse: the locker, the strongbox and the tape printer that
// prints the inner door's code.
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View documentTube{puzzle9, {{offers("obj9", DocumentTube)}}};

const View fuseHolder{
    .variable = puzzle10,
    .stages = {{lockedSpot(FuseMissing), accepts(CartridgeFuse)}, {theEnd(), closesOverlay()}},
};

const View locker{
    .variable = puzzle11,
    .stages = {{lockedSpot(SomethingFitsHere), accepts(LockerKey)},
               {offers("obj11", CrankHandle), offers("obj11a", TapeRoll, puzzle11a)}},
    .cues = {atFrame(3, "torch")},
};

// Opening it is enough: the ringed row is the strongbox's code.
const View weatherLog{puzzle12, {{theEnd()}}};

const Condition logSeen = puzzle12 >= 1;

const View strongbox{
    .variable = puzzle13,
    .stages = {{tap("fix")},
               {coveredUntil(logSeen, NeedsClue),
                openLock({.answer = strongboxCode, .clueKnown = logSeen, .wrongMessage = WrongCombination})},
               {offers("obj13", Logbook)}},
    .cues = {atFrame(4, "cub")},
    .clueMark = {{cle2, 2, StrongboxPage}},
};

const View printer{
    .variable = puzzle14,
    .stages = {{tap("fix")},
               {lockedSpot(SpindleEmpty), accepts(TapeRoll)},
               {tap("switch", "t1")},
               {theEnd(), leadsTo(15)}},
    .cues = {atFrame(10, "tape")},
};

const Condition motorRuns = puzzle14 >= 3, logbookRead = ipuzzle2 >= 1;

const SwapTiles drumSegments{
    .board = "puz",
    .tiles = "n",
    .start = {1, 2, 3, 4},
    .answer = drumOrder,
    .highlight = {.colour = 0xFF0000, .blur = 6, .strength = 2},
    .pressSound = "fix",
    .sound = "",
};

// The drum comes round by itself once the motor runs.
const View settingDrum{
    .variable = puzzle15,
    .stages = {{coveredUntil(motorRuns, PrinterUnpowered), opensWhen(motorRuns, "")},
               {tap("fix")},
               {coveredUntil(logbookRead, NeedsClue), swapTiles(drumSegments)},
               {runs(useUp(Logbook)), theEnd(), closesOverlay()}},
    .cues = {atFrame(4, "clickk"), atFrame(7, "clickk"), atFrame(10, "clickk"), atFrame(13, "clickk")},
    .clueMark = {{cle3, 3, DrumPage}},
};

// Once the drum is set, the printer feeds out the strip with the inner door's code.
const View printersMouth{
    .variable = puzzle50,
    .stages = {{opensWhen(puzzle15 >= 3, "print")}, {offers("obj15", PrintedStrip)}},
};

const Condition lit = puzzle3 >= 2 && puzzle10 >= 1;

// In the room, sparkles of their own show the empty fuse holder, which says what it lacks, and the locked
// locker.
const View emptyFuseHolder{puzzle10, {{lockedSpot(SomethingFitsHere, 6)}}};
const View lockedLocker{puzzle11, {{lockedSpot({.remarks = {}, .hit = "", .sparkle = 7})}}};

const std::vector<Rule> refresh{
    {always, showOnly("mov9", lit)},
    {always, showOnly("mov11", lit)},
    {always, showOnly("mov12", lit)},
    {always, showOnly("mov13", lit)},
    {always, showOnly("mov14", lit)},
    {always, showOnly("mov15", lit)},
    {always, showOnly("mc15a", lit)},
    {always, showOnly("mc13", lit)},
    {lit, moveTo("light", "a2")},
    {puzzle9 >= 1, hide({"obj9", "mov9"})},
    {puzzle10 >= 1, hide({"mov10"})},
    {puzzle11 >= 2 && puzzle11a >= 1, hide({"mov11"})},
    {puzzle13 >= 2, hide({"mov12"})},
    {puzzle13 >= 1, moveTo("mc13", "a2")},
    {puzzle13 >= 2, moveTo("mc13", "a3")},
    {puzzle13 >= 3, hide({"mc13.obj13", "mov13"})},
    {puzzle14 >= 1, moveTo("mc14", "a2")},
    {puzzle14 >= 2, moveTo("mc14", "a3")},
    {puzzle14 >= 3, moveTo("mc14", "a4")},
    {puzzle14 >= 4, hide({"mov14"})},
    {puzzle14 >= 3, moveTo("mc15a", "a2")},
    {puzzle15 >= 3, moveTo("mc15a", "a4")},
    {puzzle15 >= 3, hide({"mov15"})}, // A game left as the lamp came on finishes the fuse holder here, which
                                      // has no hotspot by then.
    {puzzle10 == 1, store(puzzle10, 2)},
    {puzzle10 >= 2 && puzzle3 >= 2, hide({"mc10.hit", "mc10.spark"})},
    {puzzle11 >= 1, hide({"mc11.spark"})},
};

} // namespace

Scene office() {
    return {
        .label = "main2",
        .closeUps = {{9, documentTube},
                     {10, fuseHolder},
                     {11, locker},
                     {12, weatherLog},
                     {13, strongbox},
                     {14, printer},
                     {15, settingDrum}},
        .clips = {{"mc15", printersMouth}, {"mc10", emptyFuseHolder}, {"mc11", lockedLocker}},
        .refresh = refresh,
        .specialHint = OfficeGlows,
    };
}

} // namespace level2
