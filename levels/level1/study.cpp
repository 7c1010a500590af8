// The study, where the search begins: nine close-ups and the chained door.
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// One stage, so puzzle1 is 0 while the cane stands here and 1 once it is taken, the value refresh
// tests to hide obj1 and mov1. The easel and the mouse work the same way.
const View caneStand{puzzle1, {{offers("obj1", Cane)}}};
const View easel{puzzle5, {{offers("obj5", MoonBook)}}};
const View clockworkMouse{puzzle7, {{offers("obj7", WindingKey)}}};

// The cane rakes a key out of the coals.
const View hearth{
    .variable = puzzle2,
    .stages = {{lockedSpot(SomethingMissing), accepts(Cane)}, {offers("obj2", BrassKey)}},
};

// The candle finishes the second stage of puzzle3, while the scroll has puzzle3a to itself, so the
// two can be taken in either order. That is why refresh asks for both variables before it calls
// emptied(3).
const View cupboard{
    .variable = puzzle3,
    .stages = {{lockedSpot(NeedsKey), accepts(BrassKey)},
               {offers("obj3", Candle), offers("obj3a", Scroll, puzzle3a)}},
    .cues = {{"turn", "sound5"}, {"swing", "cub"}},
};

const View drawer{
    .variable = puzzle4,
    .stages = {{lockedSpot(NeedsKey), accepts(SilverKey)}, {offers("obj4", PuzzleBox)}},
    .cues = {{"turn", "sound5"}, {"slide", "cub"}},
};

// Each gap keeps its own variable, apart from puzzle6, which counts the bookcase's stages and not
// its books.
const std::vector<Place> gapsOnTheShelf{
    {SunBook, puzzle6a, "r1"},
    {StarBook, puzzle6b, "r2"},
    {MoonBook, puzzle6c, "r3"},
};

// The tiles start in plain order, 1 to 5, so an answer in that same order would leave nothing to
// swap.
const SwapTiles pictureOfTheHouse{
    .tiles = "n",
    .start = {1, 2, 3, 4, 5},
    .answer = bookcaseTiles,
    .highlight = {.colour = 0xFFF3C0, .blur = 20, .strength = 4},
    .pressSound = "fix",
    .solvedMilliseconds = solvedPause,
    .sound = "slide",
};

// The bookcase gives up its secret a layer at a time. Its fifth stage is the way into the toggle lock.
const View bookcase{
    .variable = puzzle6,
    .stages = {{tap("fix")},
               {lockedSpot(NeedsBooks), collects(gapsOnTheShelf, {.target = "tt"})},
               {says(MendPicture), swapTiles(pictureOfTheHouse)},
               {lockedSpot(NeedsWinding), accepts(WindingKey, {.target = "t1"})},
               {opensWhen(puzzle51 >= 1, "slide")},
               {offers("obj6", IronKey)}},
    .cues = {{"panels", "slide"}},
    .clueMark = {{cle7, 3, BookcasePage}},
};

// Held over the flame, the blank note shows the pattern of the bedroom's cabinet.
const View candlestick{
    .variable = puzzle8,
    .stages = {{lockedSpot(CandlestickLacks), accepts(Candle)},
               {lockedSpot(CandlestickLacks), accepts(Matchbox)},
               {lockedSpot(CandlestickLacks), accepts(BlankNote)},
               {theEnd()}},
    .cues = {{"strike", "matchbox"}, {"note", "paper"}, {"scorch", "burn"}},
};

const View padlock{
    .variable = puzzle9,
    .stages = {{lockedSpot(NeedsKey), accepts(IronKey)}, {theEnd(), closesOverlay()}},
    .cues = {{"turn", "sound5"}, {"swing", "door"}},
};

// puzzle30 follows puzzle9: the first stage passes once the padlock has taken the iron key.
// Refresh waits for puzzle30 to reach 2 before it shows main3, so the last stage has to count as
// well.
const View door{
    .variable = puzzle30,
    .stages = {{passesWhen(puzzle9 >= 1)}, {theEnd(), runs(completeTask(OpenLumberRoom))}},
};

// Conditions use >=, so several rows for one clip can hold together and the furthest state must
// come last. With puzzle6 at 5, mc6 is sent to open, filled, mended and then unlocked. At 4 it
// stays on mended, for the key is in but the toggle lock is still to be solved.
const std::vector<Rule> refresh{
    {puzzle1 >= 1, hide({"obj1", "mov1"})},
    {puzzle2 >= 1, moveTo("mc2", "open")},
    {puzzle2 >= 2, hide({"mc2", "mov2"})},
    {puzzle3 >= 1, moveTo("mc3", "open")},
    {puzzle3 >= 2, moveTo("mc3", "candleTaken")},
    {puzzle3a >= 1, moveTo("mc3", "scrollTaken")},
    {puzzle3 >= 2 && puzzle3a >= 1, emptied(3)},
    {puzzle4 >= 1, moveTo("mc4", "open")},
    {puzzle4 >= 2, emptied(4)},
    {puzzle5 >= 1, hide({"obj5", "mov5"})},
    {puzzle6 >= 1, moveTo("mc6", "open")},
    {puzzle6 >= 2, moveTo("mc6", "filled")},
    {puzzle6 >= 3, moveTo("mc6", "mended")},
    {puzzle6 >= 5, moveTo("mc6", "unlocked")},
    {puzzle6 >= 6, emptied(6)},
    {puzzle7 >= 1, hide({"obj7", "mov7"})},
    {puzzle8 >= 1, moveTo("mc8", "a2")},
    {puzzle8 >= 2, moveTo("mc8", "a3")},
    // The note can be read until its pattern has been used.
    {puzzle16 >= 2, hide({"mov8"})},
    {puzzle30 >= 2, hide({"mov9"})},
    {always, showOnly("main3", puzzle30 >= 2)},
    {always, introduceTasks()},
};

} // namespace

// The entry is stored before goTo can leave for the intro. The toggle lock returns to the label
// main1 and close-up 6, so a change to either must be made there too.
Scene study() {
    return {
        .label = "main1",
        .closeUps = {{1, caneStand},
                     {2, hearth},
                     {3, cupboard},
                     {4, drawer},
                     {5, easel},
                     {6, bookcase},
                     {7, clockworkMouse},
                     {8, candlestick},
                     {9, padlock}},
        .clips = {{"door", door}},
        .onEntry = {{always, store(zpuzzlesolved1, 1)}, {puzzle27 < 1, goTo("zoom1")}},
        .refresh = refresh,
        .specialHint = StudyGlows,
        .closingSeconds = .2,
    };
}

} // namespace level1
