// The seven items that open for a closer look, and when spent items leave the inventory.
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// These four hold the answers of the puzzle box, the casket, the dials and the keypad.
const View scroll{ipuzzle1, {{tap("sound2")}, {theEnd()}}};
// Opening the diary is its first stage, so ipuzzle3 = 1 means that it has been read. The casket
// waits for that value.
const View diary{ipuzzle3, {{tap("bookop")}, {theEnd()}}};
// Two taps are needed, and the clock's dials stay covered until the second has set ipuzzle6 to 2.
const View wallet{ipuzzle6, {{tap("bookop")}, {tap("fix")}, {theEnd()}}, {{"drawOut", "whoosh1"}}};
const View ledger{ipuzzle7, {{tap("bookop")}, {theEnd()}}};

const View bag{ipuzzle5, {{tap("bag")}, {offers("iobj5", BlankNote)}}};

// Entry N lists the places next to place N, counted from 1. Each link is entered from both ends: 1
// names 5 and 5 names 1, which closes the ring. Keep both sides in step.
const SwapTiles ringOfTiles{
    .board = "puz",
    .tiles = "n",
    .start = {1, 2, 3, 4, 5},
    .answer = puz_final,
    .neighbours = {{2, 5}, {1, 3}, {2, 4}, {3, 5}, {1, 4}},
    .highlight = {.colour = 0x00FFFF, .blur = 20},
    .seconds = .5,
    .pressSound = "fix",
    .restMilliseconds = restAfterSliding,
    .sound = "cub",
};

// The button isn't accepted while the player is in "main3". Solving the ring sets ipuzzle2 to 3
// and leads to the last stage, which uses up the scroll on arrival; the table in items() ties the
// same loss to that value.
const View puzzleBox{
    .variable = ipuzzle2,
    .stages = {{tap("fix")},
               {lockedSpot(SomethingMissing), accepts(IvoryButton, {.when = !inScene("main3")})},
               {coveredUntil(ipuzzle1 >= 1, NeedsClue), swapTiles(ringOfTiles)},
               {runs(useUp(Scroll)), offers("iobj2", SunBook)}},
    .clueMark = {{cle5, 3, PuzzleBoxPage}},
};

const Condition diaryRead = ipuzzle3 >= 1;

const View casket{
    .variable = ipuzzle4,
    .stages = {{tap("fix")},
               {coveredUntil(diaryRead, NeedsClue),
                openLock({.answer = FinalArr15, .clueKnown = diaryRead, .wrongMessage = WrongCombination})},
               {runs(useUp(Diary)), offers("iobj4", SilverKey)}},
    .cues = {{"turn", "cub"}},
    .clueMark = {{cle6, 2, CasketPage}},
};

} // namespace

// In a close-up entry the first number is the "iner" frame and the second the item: the puzzle box
// is frame 2 but item 6. The number of kinds is taken from the last item, so one added after
// AntiqueBox needs a change here.
ItemData items() {
    return {
        .kinds = AntiqueBox,
        .LastFNo = 35,
        .nameBase = itemNameBase,
        .closeUps = {{1, Scroll, scroll},
                     {2, PuzzleBox, puzzleBox},
                     {3, Diary, diary},
                     {4, Casket, casket},
                     {5, Bag, bag},
                     {6, Wallet, wallet},
                     {7, Ledger, ledger}},
        .usedUp = {{ipuzzle2 >= 3, useUp(Scroll)},
                   {ipuzzle2 >= 4, useUp(PuzzleBox)},
                   {ipuzzle4 >= 2, useUp(Diary)},
                   {ipuzzle4 >= 3, useUp(Casket)},
                   {ipuzzle5 >= 2, useUp(Bag)}},
        .afterUsedUp = {{puzzle20 >= 5, completeTask(FindBox)}},
    };
}

} // namespace level1
