// Level 1's hints. Each view lists, in the order of the walkthrough, the steps that lead to it and through
// it. The frames of the hands and drag paths are listed in hint_targets.h.
#include "levels/level1/walkthrough.h"

namespace level1 {
namespace {

// Picks the next hint for wherever the player is. The map at the end links each frame name to an
// ordered list of rules, and the earliest rule whose condition still holds speaks for the next
// thing to do. Steps such as getMatches come ready-made from the walkthrough and are shared
// between lists, so a view can also send the player elsewhere for what it lacks. Since progress
// variables only tell which stages are done, the order of the rules carries the logic.
const HintRules goBack = otherwise(backArrow);
// Like goBack, this has no condition, so it belongs at the end of a list: rules placed after it
// would not be reached.
const HintRules closeItem = otherwise(pointAt("closeBtn"));

// ---- The rooms

constexpr Hint toBedroom = pointAt("main1.main2"), fromBedroom = pointAt("main2.main1"),
               toLumberRoom = pointAt("main1.main3"), fromLumberRoom = pointAt("main3.main1");

// One trip to the bedroom covers several errands, so the first such rule joins them with "or":
// with the matchbox and the diary taken but puzzle11 still 0, it keeps sending the player there
// for the casket. Later trips come only after the study steps that they depend on.
const HintRules inStudy{
    getCane,
    getMoonBook,
    getWindingKey,
    getBrassKey,
    getCandle,
    getScroll,
    {puzzle14 < 3 || puzzle10 < 1 || puzzle11 < 1, toBedroom},
    readDiary,
    getSilverKey,
    getPuzzleBox,
    {puzzle12 < 2, toBedroom},
    readScroll,
    getSunBook,
    getIronKey,
    {puzzle15 < 2, toBedroom},
    getNote,
    warmNote,
    {puzzle16 < 3, toBedroom},
    openDoor,
    {puzzle33 < 4, toLumberRoom},
    readWallet,
    {puzzle19 < 3, toLumberRoom},
    readLedger,
    otherwise(toLumberRoom),
};

// What can be had in this room comes before the first way out. The cabinet's wallet follows the
// trip for puzzle8, because the grid stays covered until that variable is 3.
const HintRules inBedroom{
    getDiary,
    getCasket,
    getButton,
    getBag,
    turnMirror,
    getMatches,
    getStarBook,
    getNote,
    {puzzle8 < 3, fromBedroom},
    getWallet,
    readDiary,
    getSilverKey,
    {puzzle4 < 2 || puzzle3a < 1, fromBedroom},
    readScroll,
    getSunBook,
    {puzzle33 < 4, fromBedroom},
    readWallet,
    {puzzle19 < 3, fromBedroom},
    readLedger,
    otherwise(fromBedroom),
};

// The first rule covers the keypad and the second the rest of the safe: at puzzle20 = 3 only the
// second holds. At 5 the antique box is taken and neither does.
const HintRules inLumberRoom{
    stackBoxes,
    {puzzle16 < 3, fromLumberRoom},
    readWallet,
    getCopperKey,
    getLedger,
    readLedger,
    {puzzle20 < 2, hotspot(KeypadGlow)},
    {puzzle20 < 5, hotspot(SafeGlow)},
};

// ---- The longer close-ups

HintRules shelve(Item book, HintFrame gap) {
    // Picks one book when several are carried, by the fixed order sun, star, moon: with the star
    // and moon books in hand, the star book is the one to drag.
    return {firstCarried(book, {SunBook, StarBook, MoonBook}), dragItem(book, gap)};
}

// The two guarded groups split the view at puzzle6 = 2. Shelving depends on what is carried, so
// without its guard it could still speak after the books are done. The second group needs its own
// guard because puzzle6 = 1 would also satisfy its first test, below 3, and bring up the page too
// early.
const HintRules atBookcase{
    {puzzle6 < 1, pointAt("mc6@a1")},
    HintRules{shelve(SunBook, pathTo("gap1")), shelve(StarBook, pathTo("gap2")),
              shelve(MoonBook, pathTo("gap3")), toAllBooks}
        .onlyWhile(puzzle6 < 2),
    HintRules{{puzzle6 < 3, page(BookcasePage, 801)},
              getWindingKey,
              {puzzle6 < 4, dragItem(WindingKey, pathTo("mc6@a4.t1"))},
              {puzzle6 < 5, pointAt("zoom51")},
              {puzzle6 < 6, pointAt("obj6")},
              goBack}
        .onlyWhile(puzzle6 >= 2),
};

// Each of the three stages takes an item, so the steps that fetch it stand just before its drag.
// The mirror precedes the matches because the chest that holds them stays covered until it has
// been turned.
const HintRules atCandlestick{
    toCandle,
    {puzzle8 < 1, dragItem(Candle, pathTo("mc8@a1.spark"))},
    turnMirror,
    getMatches,
    {puzzle8 < 2, dragItem(Matchbox, pathTo("mc8@a2.spark"))},
    getBag,
    getNote,
    {puzzle8 < 3, dragItem(BlankNote, pathTo("mc8@a3.spark"))},
    {puzzle16 < 2, hotspot(CabinetGlow)},
};

// The rows of two are only layout: the order runs left to right, then down. The padlock needs
// nothing but the iron key, so nearly the whole list is the way to that key.
const HintRules atPadlock{
    getCane,       getMoonBook,
    getWindingKey, getBrassKey,
    getScroll,     turnMirror,
    getStarBook,   toSilverKey,
    getPuzzleBox,  readScroll,
    getButton,     getSunBook,
    getIronKey,    {puzzle9 < 1, dragItem(IronKey, pathTo("mc9@a1.spark"))},
};

// If the wheels already show 2, 5, 4, 6, 3, 7, the hint points at the lock to press. That rule
// must precede the page rule, which holds for any setting while puzzle14 is below 2.
const HintRules atChest{
    {puzzle14 < 1, pointAt("mc14@a1")},
    turnMirror,
    {puzzle14 < 2 && wheelsShow(FinalArr14), pointAt("mc14@a2.lock1")},
    {puzzle14 < 2, page(ChestPage, 802)},
    {puzzle14 < 3, pointAt("obj14")},
    {puzzle14a < 1, pointAt("obj14a")},
    goBack,
};

// The clock opens with two taps, and its dials take the numerals on the wallet's card.
const HintRules atClock{
    {puzzle18 < 1, pointAt("mc18@a1")},   {puzzle18 < 2, pointAt("mc18@a2")}, toWalletRead,
    {puzzle18 < 3, page(ClockPage, 804)}, {puzzle18 < 4, pointAt("obj18")},   goBack,
};

// The copper key comes out of the clock, which can't be reached before the boxes are stacked and
// stays covered until the wallet is read; hence these three steps in this order.
const HintRules atBureau{
    stackBoxes,
    toWalletRead,
    getCopperKey,
    {puzzle19 < 1, dragItem(CopperKey, pathTo("mc19@a1.spark"))},
    {puzzle19 < 2, pointAt("mc19@a2")},
    {puzzle19 < 3, pointAt("obj19")},
    goBack,
};

// Opening the outer door needs nothing, so it comes first. The keypad behind it is covered until
// the ledger is read, and the steps in between lead to the ledger.
const HintRules atSafe{
    {puzzle20 < 1, pointAt("mc20@a1")},
    stackBoxes,
    toWalletRead,
    getCopperKey,
    getLedger,
    readLedger,
    {puzzle20 < 2, page(KeypadPage, 805)},
    {puzzle20 < 3, pointAt("mc20@a3")},
    {puzzle20 < 4, pointAt("zoom52")},
    {puzzle20 < 5, pointAt("obj20")},
    goBack,
};

// ---- The longer item close-ups

const HintRules inScroll{
    {ipuzzle1 < 1, pointAt("iner1@a1")},
    getDiary,
    getCasket,
    getButton,
    readDiary,
    getSilverKey,
    getPuzzleBox,
    {ipuzzle2 < 3, openItem(PuzzleBox)},
    closeItem,
};

// The ring of tiles is covered until the scroll is read, so that step stands between fitting the
// button and the page with the picture hint.
const HintRules inPuzzleBox{
    {ipuzzle2 < 1, pointAt("iner2@a1")},
    getButton,
    {ipuzzle2 < 2, dragItem(IvoryButton, pathTo("iner2@a2.spark"))},
    toScrollRead,
    {ipuzzle2 < 3, page(PuzzleBoxPage, 806)},
    {ipuzzle2 < 4, pointAt("iobj2")},
    closeItem,
};

// Works like the chest: the diary must be read first, and wheels that already show 5, 9, 3, 6 turn
// the hint from the page to the lock.
const HintRules inCasket{
    {ipuzzle4 < 1, pointAt("iner4@a1")},
    getDiary,
    readDiary,
    {ipuzzle4 < 2 && wheelsShow(FinalArr15), pointAt("iner4@a2.lock1")},
    {ipuzzle4 < 2, page(CasketPage, 807)},
    {ipuzzle4 < 3, pointAt("iobj4")},
    closeItem,
};

// The wallet serves the clock in the lumber room, so once it is read the list goes on through the
// steps that open the door and stack the boxes.
const HintRules inWallet{
    {ipuzzle6 < 1, pointAt("iner6@a1")},
    {ipuzzle6 < 2, pointAt("iner6@a2")},
    toAllBooks,
    getWindingKey,
    getIronKey,
    openDoor,
    stackBoxes,
    {puzzle18 < 3, hotspot(ClockGlow)},
    closeItem,
};

// The lists are copied in when the map is built. Objects in one source file are initialised from
// top to bottom, so a list has to be defined above this point. A key entered twice keeps one entry
// without any error.
const std::map<std::string_view, HintRules> rules{
    {"main1", inStudy},
    {"a1", {{puzzle1 < 1, pointAt("obj1")}, goBack}},
    {"a2",
     {getCane,
      {puzzle2 < 1, dragItem(Cane, pathTo("mc2@a1.spark"))},
      {puzzle2 < 2, pointAt("mc2@a2.obj2")},
      goBack}},
    {"a3",
     {getCane,
      getBrassKey,
      {puzzle3 < 1, dragItem(BrassKey, pathTo("mc3@a1.spark"))},
      {puzzle3 < 2, pointAt("obj3")},
      {puzzle3a < 1, pointAt("obj3a")},
      goBack}},
    {"a4",
     {toSilverKey,
      {puzzle4 < 1, dragItem(SilverKey, pathTo("mc4@a1.spark"))},
      {puzzle4 < 2, pointAt("mc4@a2.obj4")},
      goBack}},
    {"a5", {{puzzle5 < 1, pointAt("a5.obj5")}, goBack}},
    {"a6", atBookcase},
    {"a7", {{puzzle7 < 1, pointAt("obj7")}, goBack}},
    {"a8", atCandlestick},
    {"a9", atPadlock},
    {"zoom51", otherwise(page(ToggleHintPage, toggleHintKey))},

    {"main2", inBedroom},
    {"a10", {{puzzle10 < 1, pointAt("obj10")}, goBack}},
    {"a11", {{puzzle11 < 1, pointAt("obj11")}, goBack}},
    {"a12", {{puzzle12 < 1, pointAt("mc12@a1")}, {puzzle12 < 2, pointAt("obj12")}, goBack}},
    {"a13",
     {{puzzle13 < 1, pointAt("mc13@a1")},
      {puzzle13 < 2, pointAt("mc13@a2.t1")},
      {puzzle14 < 2, hotspot(ChestGlow)},
      goBack}},
    {"a14", atChest},
    {"a15", {{puzzle15 < 1, pointAt("mc15@a1")}, {puzzle15 < 2, pointAt("obj15")}, goBack}},
    {"a16",
     {{puzzle16 < 1, pointAt("mc16@a1")},
      toNoteRead,
      {puzzle16 < 2, page(CabinetPage, 803)},
      {puzzle16 < 3, pointAt("obj16")},
      goBack}},

    {"main3", inLumberRoom},
    {"a17",
     {{puzzle17 < 1, pointAt("obj17")},
      {puzzle17a < 1, pointAt("obj17a")},
      {puzzle17b < 1, pointAt("obj17b")},
      {puzzle17c < 1, pointAt("obj17c")},
      goBack}},
    {"a18", atClock},
    {"a19", atBureau},
    {"a20", atSafe},
    {"zoom52", otherwise(page(LampHintPage, lampHintKey))},

    {"iner1", inScroll},
    {"iner2", inPuzzleBox},
    {"iner3", {{ipuzzle3 < 1, pointAt("iner3@a1")}, getCasket, {ipuzzle4 < 2, openItem(Casket)}}},
    {"iner4", inCasket},
    {"iner5", {{ipuzzle5 < 1, pointAt("iner5@a1")}, {ipuzzle5 < 2, pointAt("iobj5")}, closeItem}},
    {"iner6", inWallet},
    {"iner7", {{ipuzzle7 < 1, pointAt("iner7@a1")}, {puzzle20 < 2, hotspot(SafeGlow)}}},
};

} // namespace

// Only the pages of the two full-screen puzzles are given a text here.
HintData hints() {
    return {.rules = rules,
            .glows = glowTargets,
            .pointers = pointerTargets,
            .paths = pathTargets,
            .pageTexts = {{ToggleGoalPage, "txt52"},
                          {ToggleHintPage, "txt53"},
                          {LampGoalPage, "txt54"},
                          {LampHintPage, "txt55"}}};
}

} // namespace level1
