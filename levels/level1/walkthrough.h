// The steps of level 1, each with the hint that leads to it while it is still open.
#pragma once

#include "levels/level1/level1.h"

namespace level1 {

// The name is looked up while compiling, so it must be a constant, and nothing is searched when a
// hint is asked for.
consteval Hint pointAt(std::string_view clip) {
    return hand(frameFor(pointerTargets, clip));
}

consteval HintFrame pathTo(std::string_view clip) {
    return frameFor(pathTargets, clip);
}

// ---- Single steps

inline const HintRules getCane{puzzle1 < 1, hotspot(CaneStandGlow)};
// Each condition holds while its step is open, and its number is the count of stages the step
// needs. The hearth takes the cane and then gives the key, so getBrassKey asks for puzzle2 < 2.
inline const HintRules getMoonBook{puzzle5 < 1, hotspot(EaselGlow)};
inline const HintRules getWindingKey{puzzle7 < 1, hotspot(MouseGlow)};
inline const HintRules getBrassKey{puzzle2 < 2, hotspot(HearthGlow)};
inline const HintRules getCandle{puzzle3 < 2, hotspot(CupboardGlow)};
// The scroll shares the candle's glow but not its variable, so a chain can ask for one without the
// other.
inline const HintRules getScroll{puzzle3a < 1, hotspot(CupboardGlow)};
inline const HintRules getPuzzleBox{puzzle4 < 2, hotspot(DrawerGlow)};
inline const HintRules getIronKey{puzzle6 < 6, hotspot(BookcaseGlow)};
// Three stages take the candle, the matches and the note; the fourth only ends the view, so 3 is
// enough.
inline const HintRules warmNote{puzzle8 < 3, hotspot(CandlestickGlow)};
inline const HintRules openDoor{puzzle9 < 1, hotspot(PadlockGlow)};

inline const HintRules getDiary{puzzle10 < 1, hotspot(BedsideGlow)};
inline const HintRules getCasket{puzzle11 < 1, hotspot(WindowSeatGlow)};
inline const HintRules getButton{puzzle12 < 2, hotspot(QuiltGlow)};
inline const HintRules turnMirror{puzzle13 < 2, hotspot(MirrorGlow)};
inline const HintRules getMatches{puzzle14 < 3, hotspot(ChestGlow)};
inline const HintRules getStarBook{puzzle14a < 1, hotspot(ChestGlow)};
inline const HintRules getBag{puzzle15 < 2, hotspot(WardrobeGlow)};
inline const HintRules getWallet{puzzle16 < 3, hotspot(CabinetGlow)};

// One missing box keeps this open: with the variables at 1, 1, 0 and 1 it still holds.
inline const HintRules getBoxes{puzzle17 < 1 || puzzle17a < 1 || puzzle17b < 1 || puzzle17c < 1,
                                hotspot(BoxesGlow)};
inline const HintRules getCopperKey{puzzle18 < 4, hotspot(ClockGlow)};
inline const HintRules getLedger{puzzle19 < 3, hotspot(BureauGlow)};

inline const HintRules readScroll{ipuzzle1 < 1, openItem(Scroll)};
inline const HintRules getSunBook{ipuzzle2 < 4, openItem(PuzzleBox)};
inline const HintRules readDiary{ipuzzle3 < 1, openItem(Diary)};
inline const HintRules getSilverKey{ipuzzle4 < 3, openItem(Casket)};
inline const HintRules getNote{ipuzzle5 < 2, openItem(Bag)};
inline const HintRules readWallet{ipuzzle6 < 2, openItem(Wallet)};
inline const HintRules readLedger{ipuzzle7 < 1, openItem(Ledger)};

// The boxes go from large to tiny, and puzzle33 counts those placed. At 2 the first two drags no
// longer hold, so the small box is next.
inline const HintRules stackBoxes{getBoxes,
                                  {puzzle33 < 1, dragItem(LargeBox, pathTo("box@a1.spark"), "main3")},
                                  {puzzle33 < 2, dragItem(MiddleBox, pathTo("box@a2.spark"), "main3")},
                                  {puzzle33 < 3, dragItem(SmallBox, pathTo("box@a3.spark"), "main3")},
                                  {puzzle33 < 4, dragItem(TinyBox, pathTo("box@a4.spark"), "main3")}};

// ---- Chains of steps

inline const HintRules toSilverKey{getDiary, getCasket, readDiary, getSilverKey};
// A chain lists what a step needs before the step itself: the cane rakes out the key that opens
// the cupboard.
inline const HintRules toCandle{getCane, getBrassKey, getCandle};
inline const HintRules toScrollRead{getCane, getBrassKey, getScroll, readScroll};
// toSilverKey stands before getPuzzleBox because the drawer accepts only the silver key.
inline const HintRules toAllBooks{getMoonBook,  turnMirror,   getStarBook, toSilverKey,
                                  getPuzzleBox, toScrollRead, getButton,   getSunBook};
// The candle, the matches and the note must all be found before warmNote, as the candlestick takes
// them in that order.
inline const HintRules toNoteRead{toCandle, turnMirror, getMatches, getBag, getNote, warmNote};
inline const HintRules toWalletRead{toNoteRead, getWallet, readWallet};

} // namespace level1
