// The bedroom: seven close-ups, with the chest's wheels and the cabinet's grid.
#include "level_engine/level.h"
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// The mirror turns to and fro, with the chest's combination on its back.
void turnsOver(Step& step) {
    // Stage 2 of the mirror. The press handler runs after this call has returned, so it captures
    // the level and the clip rather than the step.
    const platform::Clip t1 = step.clip["t1"];
    t1.setButtonMode(true);
    step.scope.onPress(t1, [&level = step.level, t1] {
        level.sounds.playsoundk("fix");
        level.GlowVisFalseFun();
        // This press is what records that the combination was seen. The chest's wheels stay
        // covered until puzzle13 is 2, so opening the mirror alone, which sets 1, doesn't uncover
        // them.
        level.state.raise(puzzle13, 2);
        // Frame 1 goes to 2 and anything else goes back to 1, so repeated presses alternate
        // between the two faces. The tumble is looked up only after the turn.
        t1.gotoAndStop(t1.currentFrame() == 1 ? 2 : 1);
        t1["tumble"].gotoAndPlay(2);
    });
}

const View bedsideTable{puzzle10, {{offers("obj10", Diary)}}};
const View windowSeat{puzzle11, {{offers("obj11", Casket)}}};
// Pulling back the blanket sets puzzle12 to 1 and taking the button sets it to 2; the refresh
// rules test the same two values.
const View quilt{puzzle12, {{tap("blanket")}, {offers("obj12", IvoryButton)}}};
const View mirror{puzzle13, {{tap("slide")}, {turnsOver}}};
const View wardrobe{puzzle15, {{tap("blanket")}, {offers("obj15", Bag)}}};

// Stage 3 offers two things that can be taken in either order. The matchbox counts on puzzle14,
// which becomes 3, and the book on puzzle14a, so neither hides whether the other is still there.
const View chest{
    .variable = puzzle14,
    .stages = {{tap("fix")},
               {coveredUntil(puzzle13 >= 2, NeedsClue),
                openLock(
                    {.answer = FinalArr14, .clueKnown = puzzle13 >= 1, .wrongMessage = WrongCombination})},
               {offers("obj14", Matchbox), offers("obj14a", StarBook, puzzle14a)}},
    .cues = {{"unlock", "slide"}},
    .clueMark = {{cle1, 2, ChestPage}},
};

// puzzle8 belongs to the candlestick in the study. Its third stage, which takes the blank note,
// brings it to 3.
const Condition noteRead = puzzle8 >= 3;

// Pieces have to reach exact cells: piece 1 starts in row 4, column 1 and ends in row 2, column 5.
// Only the columns are given here; 30 cells in rows of 5 make the 6 rows.
const SlidingGrid grid{
    .board = "puz4",
    .cells = "q",
    .arrows = "n",
    .start = array5,
    .answer = final_array5,
    .columns = gridColumns,
    .emptyCell = emptyCell,
    .pressSound = "fix",
    .slideSeconds = .5,
    .solvedMilliseconds = solvedPause,
    .sound = "door",
};

const View cabinet{
    .variable = puzzle16,
    .stages = {{tap("fix")},
               {coveredUntil(noteRead, NeedsClue), slidingGrid(grid), skippable(3, noteRead, grid.sound)},
               {offers("obj16", Wallet)}},
    .clueMark = {{cle2, 2, CabinetPage}},
};

const Condition chestEmptied = puzzle14 >= 3 && puzzle14a >= 1;

// The conditions are thresholds, so several can hold at once: at puzzle14 = 3 both "open" and
// "matchboxTaken" apply. Later states are listed after earlier ones; keep that order when adding a
// rule.
const std::vector<Rule> refresh{
    {puzzle10 >= 1, hide({"obj10", "mov10"})},
    {puzzle11 >= 1, hide({"obj11", "mov11"})},
    {puzzle12 >= 1, moveTo("mc12", "open")},
    {puzzle12 >= 2, emptied(12)},
    {puzzle13 >= 1, moveTo("mc13", "open")},
    // The mirror can be read until the chest is open.
    {puzzle14 >= 2, emptied(13)},
    {puzzle14 >= 2, moveTo("mc14", "open")},
    {puzzle14 >= 3, moveTo("mc14", "matchboxTaken")},
    {puzzle14a >= 1, moveTo("mc14", "bookTaken")},
    {chestEmptied, emptied(14)},
    {puzzle15 >= 1, moveTo("mc15", "open")},
    {puzzle15 >= 2, emptied(15)},
    {puzzle16 >= 2, moveTo("mc16", "open")},
    {puzzle16 >= 3, emptied(16)},
};

} // namespace

// Each number is the overlay frame of its close-up, and the hints use the same frames as keys,
// "a10" to "a16".
Scene bedroom() {
    return {
        .label = "main2",
        .closeUps = {{10, bedsideTable},
                     {11, windowSeat},
                     {12, quilt},
                     {13, mirror},
                     {14, chest},
                     {15, wardrobe},
                     {16, cabinet}},
        .refresh = refresh,
        .specialHint = BedroomGlows,
    };
}

} // namespace level1
