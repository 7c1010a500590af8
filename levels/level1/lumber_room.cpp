// The lumber room: boxes to climb, a cuckoo clock, a bureau and the safe that holds the antique box.
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// Builds the lumber room as a chain in which each find opens the next place. The four boxes are
// picked up and stacked to reach the clock, the clock gives the key to the bureau, and the
// bureau's ledger gives the code for the safe. The views record their finished stages in
// variables, and the refresh rules turn those values into what the room shows.
const View boxes{
    .variable = puzzle17,
    .stages = {{offers("obj17", TinyBox), offers("obj17a", SmallBox, puzzle17a),
                offers("obj17b", MiddleBox, puzzle17b), offers("obj17c", LargeBox, puzzle17c)}},
};

// One stage for one box. The stages come in a fixed order, so a smaller box isn't accepted before
// its turn, and puzzle33 counts the boxes in place: 4 means that the stack is complete.
StageStep stacks(Item box) {
    return {lockedSpot(OutOfReach), accepts(box, {.sound = "boxdrop"})};
}

// Stacked from the largest up, the boxes make steps to the clock.
const View steps{
    .variable = puzzle33,
    .stages = {stacks(LargeBox), stacks(MiddleBox), stacks(SmallBox), stacks(TinyBox), {theEnd()}},
};

// The lists go dial by dial. The second starts at 2, has 13 faces and must show 10; an answer has
// to stay within its dial's number of faces.
const ButtonDials numerals{.buttons = "n",
                           .faces = "s",
                           .faceCounts = dialFaces,
                           .start = {1, 2, 3, 4},
                           .answer = dialAnswer,
                           .pressSound = "fix",
                           .solvedMilliseconds = solvedPause,
                           .sound = "slide"};

// The dials are covered until the wallet's second tap. Once they are solved the wallet has no
// further use, so the last stage takes it away before offering the key.
const View cuckooClock{
    .variable = puzzle18,
    .stages = {{tap("fix")},
               {tap("fix")},
               {coveredUntil(ipuzzle6 >= 2, NeedsClue), buttonDials(numerals)},
               {runs(useUp(Wallet)), offers("obj18", CopperKey)}},
    .clueMark = {{cle3, 3, ClockPage}},
};

const View bureau{
    .variable = puzzle19,
    .stages = {{lockedSpot(NeedsKey), accepts(CopperKey)}, {tap("slide")}, {offers("obj19", Ledger)}},
    .cues = {{"turn", "sound5"}},
};

// Shared by the cover over the keypad and the lock itself, so that both go by the same test.
const Condition ledgerRead = ipuzzle7 >= 1;
const CodeLock keypad{.board = "puzz",
                      .keys = "q",
                      .code = keypadCode,
                      .clueKnown = ledgerRead,
                      .pressSound = "click",
                      .sound = "slide"};

// The safe's fourth stage is the way into the lamp dial.
const View safe{
    .variable = puzzle20,
    .stages = {{tap("fix")},
               {hidesBeside("mc19"), coveredUntil(ledgerRead, NeedsClue), codeLock(keypad)},
               {runs(useUp(Ledger)), tap("fix")},
               {opensWhen(puzzle52 >= 1, "slide")},
               {offers("obj20", AntiqueBox)}},
    .clueMark = {{cle4, 2, KeypadPage}},
};

// The boxes have a variable each and can be taken in any order, so their common spot "mov17" goes
// only when all four are gone. The clock's rule always applies, because it has to hide the spot as
// well as show it: at puzzle33 = 3 the clock is still out of reach.
const std::vector<Rule> refresh{
    {puzzle17 >= 1, hide({"obj17"})},
    {puzzle17a >= 1, hide({"obj17a"})},
    {puzzle17b >= 1, hide({"obj17b"})},
    {puzzle17c >= 1, hide({"obj17c"})},
    {puzzle17 >= 1 && puzzle17a >= 1 && puzzle17b >= 1 && puzzle17c >= 1, hide({"mov17"})},
    {always, showOnly("mov18", puzzle33 >= 4)},
    {puzzle18 >= 2, moveTo("mc18", "ajar")},
    {puzzle18 >= 3, moveTo("mc18", "open")},
    {puzzle18 >= 4, emptied(18)},
    {puzzle19 >= 2, moveTo("mc19", "open")},
    {puzzle19 >= 3, emptied(19)},
    {puzzle20 >= 3, moveTo("mc20", "ajar")},
    {puzzle20 >= 4, moveTo("mc20", "open")},
    {puzzle20 >= 5, emptied(20)},
};

} // namespace

// The stack isn't a close-up but a clip in the room itself, so the boxes are dragged to "box"
// without opening anything.
Scene lumberRoom() {
    return {
        .label = "main3",
        .closeUps = {{17, boxes}, {18, cuckooClock}, {19, bureau}, {20, safe}},
        .clips = {{"box", steps}},
        .refresh = refresh,
        .specialHint = LumberRoomGlows,
    };
}

} // namespace level1
