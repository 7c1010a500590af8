// What each button of the in-level interface does.
#include "ui_library/common_code.h"

namespace ui_library {

// Answers button presses by passing them to the shell through rootAccess_, mostly with a click
// sound. The level and its settings panel are looked up at each use rather than kept, since a
// level may not be attached; settingMc() then gives an empty clip.
platform::Clip CommonCode::settingMc() {
    const auto* level = rootAccess_.gamecontainer();
    return level ? level->settingMc() : platform::Clip();
}

void CommonCode::leave(ReturnRoute route) {
    rootAccess_.MainMenu(route);
    rootAccess_.btnSoundFun();
}

void CommonCode::gotoshareGame() {
    rootAccess_.shareGameFun();
    rootAccess_.btnSoundFun();
}

void CommonCode::pauseGame() {
    rootAccess_.btnSoundFun();
    rootAccess_.pauseGame();
}

void CommonCode::funRateUs() {
    rootAccess_.rateusFun();
    rootAccess_.btnSoundFun();
}

void CommonCode::outMenuClose() {
    rootAccess_.btnSoundFun();
    settingMc().hide();
}

// The click is heard both ways: before the effects go off, and after they have come on.
void CommonCode::effectmutefun() {
    rootAccess_.btnSoundFun();
    rootAccess_.effectsoundvarcheck();
    rootAccess_.btnSoundFun();
    showSwitches(settingMc());
}

// The switch must flip before the rest, because both the panel and the choice below read the new
// state. Turning music on starts it only if a level is attached.
void CommonCode::bgmutefun() {
    rootAccess_.btnSoundFun();
    rootAccess_.bgsoundvarcheck();
    showSwitches(settingMc());
    if (!rootAccess_.bgsoundon())
        rootAccess_.stopAllSounds();
    else if (auto* level = rootAccess_.gamecontainer())
        level->gamesound();
}

void CommonCode::gotostorefun() {
    rootAccess_.btnSoundFun();
    rootAccess_.EarnPanelFun();
}

void CommonCode::Mlevelskipfun() {
    // Looks the level up when the answer arrives, not when the button is pressed, and finishes it
    // only if the skip was granted and a level is attached.
    rootAccess_.deductSkiplevelkeys([&rootAccess = rootAccess_](bool granted) {
        if (auto* level = rootAccess.gamecontainer(); level && granted)
            level->finish();
    });
}

void CommonCode::Contact() {
    rootAccess_.ContactFun2();
    rootAccess_.btnSoundFun();
}

void CommonCode::langbtnfun() {
    rootAccess_.langfun();
}

void CommonCode::gotowalkthrough() {
    rootAccess_.walkthroughFun();
    rootAccess_.btnSoundFun();
}

void CommonCode::funpuzzlevideo() {
    rootAccess_.PuzzleVideoFun();
}

} // namespace ui_library
