// The buttons round the picture: the main interface, the puzzle interface and the settings panel.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class Hud {
public:
    explicit Hud(Level& level);
    ~Hud();

    void showMainInterface() { showInterface(false); }
    /// It takes the place of the main interface and the inventory.
    void showPuzzleInterface() { showInterface(true); }
    /// Both make way for a view that fills the screen.
    void hideInterfaces();
    void updateCoins();
    /// The special hint works only in a room with nothing open.
    void dimSpecialHint(bool dimmed);

    const platform::Clip mcGamePlayUI, puzzle_design, settingMc;

private:
    void showInterface(bool forPuzzle);
    void openSettings();
    void slideSettingsIn();
    void Earn_btnfun();

    Level& level_;
    platform::Scope scope_;
};

} // namespace level_engine
