// Level 1's hints. Each view lists, in the order of the walkthrough, the steps that lead to it and through
// it. The frames of the hands and drag paths are placed in art/level1/level1.cpp.
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// ---- Steps that are done elsewhere

const HintRules getCane{puzzle1 < 1, hotspot(CaneStandGlow)};
const HintRules getMoonBook{puzzle5 < 1, hotspot(EaselGlow)};
const HintRules getWindingKey{puzzle7 < 1, hotspot(MouseGlow)};
const HintRules getBrassKey{puzzle2 < 2, hotspot(HearthGlow)};
const HintRules getCandle{puzzle3 < 2, hotspot(CupboardGlow)};
const HintRules getScroll{puzzle3a < 1, hotspot(CupboardGlow)};
const HintRules getPuzzleBox{puzzle4 < 2, hotspot(DrawerGlow)};
const HintRules getIronKey{puzzle6 < 6, hotspot(BookcaseGlow)};
const HintRules warmNote{puzzle8 < 3, hotspot(CandlestickGlow)};
const HintRules openDoor{puzzle9 < 1, hotspot(PadlockGlow)};

const HintRules getDiary{puzzle10 < 1, hotspot(BedsideGlow)};
const HintRules getCasket{puzzle11 < 1, hotspot(WindowSeatGlow)};
const HintRules getButton{puzzle12 < 2, hotspot(QuiltGlow)};
const HintRules turnMirror{puzzle13 < 2, hotspot(MirrorGlow)};
const HintRules getMatches{puzzle14 < 3, hotspot(ChestGlow)};
const HintRules getStarBook{puzzle14a < 1, hotspot(ChestGlow)};
const HintRules getBag{puzzle15 < 2, hotspot(WardrobeGlow)};
const HintRules getWallet{puzzle16 < 3, hotspot(CabinetGlow)};

const HintRules getBoxes{puzzle17 < 1 || puzzle17a < 1 || puzzle17b < 1 || puzzle17c < 1, hotspot(BoxesGlow)};
const HintRules getCopperKey{puzzle18 < 4, hotspot(DialsGlow)};
const HintRules getLedger{puzzle19 < 3, hotspot(CopperLockGlow)};

const HintRules readScroll{ipuzzle1 < 1, openItem(Scroll)};
const HintRules getSunBook{ipuzzle2 < 4, openItem(PuzzleBox)};
const HintRules readDiary{ipuzzle3 < 1, openItem(Diary)};
const HintRules getSilverKey{ipuzzle4 < 3, openItem(Casket)};
const HintRules getNote{ipuzzle5 < 2, openItem(Bag)};
const HintRules readWallet{ipuzzle6 < 2, openItem(Wallet)};
const HintRules readLedger{ipuzzle7 < 1, openItem(Ledger)};

const HintRules stackBoxes{getBoxes,
                           {puzzle33 < 1, dragItem(LargeBox, {19, 1}, "main3")},
                           {puzzle33 < 2, dragItem(MiddleBox, {19, 2}, "main3")},
                           {puzzle33 < 3, dragItem(SmallBox, {19, 3}, "main3")},
                           {puzzle33 < 4, dragItem(TinyBox, {19, 4}, "main3")}};

// ---- Chains of steps

const HintRules toSilverKey{getDiary, getCasket, readDiary, getSilverKey};
const HintRules toCandle{getCane, getBrassKey, getCandle};
const HintRules toScrollRead{getCane, getBrassKey, getScroll, readScroll};
const HintRules toAllBooks{getMoonBook,  turnMirror,   getStarBook, toSilverKey,
                           getPuzzleBox, toScrollRead, getButton,   getSunBook};
const HintRules toNoteRead{toCandle, turnMirror, getMatches, getBag, getNote, warmNote};
const HintRules toWalletRead{toNoteRead, getWallet, readWallet};

const HintRules goBack = otherwise(backArrow);
const HintRules closeItem = otherwise(hand(90));

// ---- The rooms

constexpr Hint toBedroom = hand(80), fromBedroom = hand(81), toLumberRoom = hand(83),
               fromLumberRoom = hand(84);

const HintRules inStudy{getCane,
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
                        otherwise(toLumberRoom)};

const HintRules inBedroom{getDiary,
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
                          otherwise(fromBedroom)};

const HintRules inLumberRoom{stackBoxes,
                             {puzzle16 < 3, fromLumberRoom},
                             readWallet,
                             getCopperKey,
                             getLedger,
                             readLedger,
                             {puzzle20 < 2, hotspot(KeypadGlow)},
                             {puzzle20 < 5, hotspot(SafeGlow)}};

// ---- The longer close-ups

HintRules shelve(Item book) {
    return {firstCarried(book, {SunBook, StarBook, MoonBook}), dragItem(book, 14)};
}

const HintRules atBookcase{
    {puzzle6 < 1, hand(7)},
    HintRules{shelve(SunBook), shelve(StarBook), shelve(MoonBook), toAllBooks}.onlyWhile(puzzle6 < 2),
    HintRules{{puzzle6 < 3, page(BookcasePage, 801)},
              getWindingKey,
              {puzzle6 < 4, dragItem(WindingKey, 25)},
              {puzzle6 < 5, hand(8)},
              {puzzle6 < 6, hand(9)},
              goBack}
        .onlyWhile(puzzle6 >= 2)};

const HintRules atCandlestick{
    toCandle,   {puzzle8 < 1, dragItem(Candle, {15, 1})},    turnMirror,
    getMatches, {puzzle8 < 2, dragItem(Matchbox, {15, 2})},  getBag,
    getNote,    {puzzle8 < 3, dragItem(BlankNote, {15, 3})}, {puzzle16 < 2, hotspot(CabinetGlow)}};

const HintRules atPadlock{getCane,       getMoonBook,
                          getWindingKey, getBrassKey,
                          getScroll,     turnMirror,
                          getStarBook,   toSilverKey,
                          getPuzzleBox,  readScroll,
                          getButton,     getSunBook,
                          getIronKey,    {puzzle9 < 1, dragItem(IronKey, 16)}};

const HintRules atChest{{puzzle14 < 1, hand(15)},
                        turnMirror,
                        {puzzle14 < 2 && wheelsShow(FinalArr14), hand(92)},
                        {puzzle14 < 2, page(ChestPage, 802)},
                        {puzzle14 < 3, hand({16, 1})},
                        {puzzle14a < 1, hand({16, 2})},
                        goBack};

const HintRules atDials{{puzzle18 < 1, hand({24, 1})},        {puzzle18 < 2, hand({24, 2})}, toWalletRead,
                        {puzzle18 < 3, page(DialsPage, 804)}, {puzzle18 < 4, hand(25)},      goBack};

const HintRules atCopperLock{stackBoxes,
                             toWalletRead,
                             getCopperKey,
                             {puzzle19 < 1, dragItem(CopperKey, 17)},
                             {puzzle19 < 2, hand({26, 1})},
                             {puzzle19 < 3, hand({26, 2})},
                             goBack};

const HintRules atSafe{{puzzle20 < 1, hand(35)},
                       stackBoxes,
                       toWalletRead,
                       getCopperKey,
                       getLedger,
                       readLedger,
                       {puzzle20 < 2, page(KeypadPage, 805)},
                       {puzzle20 < 3, hand({28, 1})},
                       {puzzle20 < 4, hand({28, 2})},
                       {puzzle20 < 5, hand(29)},
                       goBack};

// ---- The longer item close-ups

const HintRules inScroll{{ipuzzle1 < 1, hand(30)},
                         getDiary,
                         getCasket,
                         getButton,
                         readDiary,
                         getSilverKey,
                         getPuzzleBox,
                         {ipuzzle2 < 3, openItem(PuzzleBox)},
                         closeItem};

const HintRules inPuzzleBox{{ipuzzle2 < 1, hand(31)},
                            getButton,
                            {ipuzzle2 < 2, dragItem(IvoryButton, {11, 2})},
                            toScrollRead,
                            {ipuzzle2 < 3, page(PuzzleBoxPage, 806)},
                            {ipuzzle2 < 4, hand(32)},
                            closeItem};

const HintRules inCasket{{ipuzzle4 < 1, hand(34)},
                         getDiary,
                         readDiary,
                         {ipuzzle4 < 2 && wheelsShow(FinalArr15), hand(91)},
                         {ipuzzle4 < 2, page(CasketPage, 807)},
                         {ipuzzle4 < 3, hand(48)},
                         closeItem};

const HintRules inWallet{{ipuzzle6 < 1, hand(38)},
                         {ipuzzle6 < 2, hand(39)},
                         toAllBooks,
                         getWindingKey,
                         getIronKey,
                         openDoor,
                         stackBoxes,
                         {puzzle18 < 3, hotspot(DialsGlow)},
                         closeItem};

const std::map<std::string_view, HintRules> rules{
    {"main1", inStudy},
    {"a1", {{puzzle1 < 1, hand(1)}, goBack}},
    {"a2", {getCane, {puzzle2 < 1, dragItem(Cane, {11, 1})}, {puzzle2 < 2, hand(2)}, goBack}},
    {"a3",
     {getCane,
      getBrassKey,
      {puzzle3 < 1, dragItem(BrassKey, 12)},
      {puzzle3 < 2, hand(3)},
      {puzzle3a < 1, hand(4)},
      goBack}},
    {"a4", {toSilverKey, {puzzle4 < 1, dragItem(SilverKey, 13)}, {puzzle4 < 2, hand(5)}, goBack}},
    {"a5", {{puzzle5 < 1, hand(6)}, goBack}},
    {"a6", atBookcase},
    {"a7", {{puzzle7 < 1, hand(10)}, goBack}},
    {"a8", atCandlestick},
    {"a9", atPadlock},
    {"zoom51", otherwise(page(ToggleHintPage, toggleHintKey))},

    {"main2", inBedroom},
    {"a10", {{puzzle10 < 1, hand(11)}, goBack}},
    {"a11", {{puzzle11 < 1, hand(12)}, goBack}},
    {"a12", {{puzzle12 < 1, hand({13, 1})}, {puzzle12 < 2, hand({13, 2})}, goBack}},
    {"a13",
     {{puzzle13 < 1, hand({14, 1})},
      {puzzle13 < 2, hand({14, 2})},
      {puzzle14 < 2, hotspot(ChestGlow)},
      goBack}},
    {"a14", atChest},
    {"a15", {{puzzle15 < 1, hand(17)}, {puzzle15 < 2, hand(57)}, goBack}},
    {"a16",
     {{puzzle16 < 1, hand(18)},
      toNoteRead,
      {puzzle16 < 2, page(CabinetPage, 803)},
      {puzzle16 < 3, hand(19)},
      goBack}},

    {"main3", inLumberRoom},
    {"a17",
     {{puzzle17 < 1, hand(20)},
      {puzzle17a < 1, hand(21)},
      {puzzle17b < 1, hand(22)},
      {puzzle17c < 1, hand(23)},
      goBack}},
    {"a18", atDials},
    {"a19", atCopperLock},
    {"a20", atSafe},
    {"zoom52", otherwise(page(LampHintPage, lampHintKey))},

    {"iner1", inScroll},
    {"iner2", inPuzzleBox},
    {"iner3", {{ipuzzle3 < 1, hand(33)}, getCasket, {ipuzzle4 < 2, openItem(Casket)}}},
    {"iner4", inCasket},
    {"iner5", {{ipuzzle5 < 1, hand(36)}, {ipuzzle5 < 2, hand(37)}, closeItem}},
    {"iner6", inWallet},
    {"iner7", {{ipuzzle7 < 1, hand(40)}, {puzzle20 < 2, hotspot(SafeGlow)}}},
};

} // namespace

HintData hints() {
    return {.rules = rules,
            .glows = glowTargets,
            .pageTexts = {{ToggleGoalPage, "txt52"},
                          {ToggleHintPage, "txt53"},
                          {LampGoalPage, "txt54"},
                          {LampHintPage, "txt55"}}};
}

} // namespace level1
