// What the buttons of the in-level interface may ask of the shell.
#pragma once

#include "level_engine/level_container.h"
#include "level_engine/level_host.h"

namespace ui_library {

/// Where the player goes on leaving a level.
enum class ReturnRoute {
    Title,
    LevelMap,
    Reset, ///< Through the level map, which empties the save and loads the level again.
};

class RootAccess {
public:
    virtual ~RootAccess() = default;

    /// Null when no level is attached.
    virtual level_engine::LevelContainer* gamecontainer() = 0;
    /// The number of the current level.
    virtual int ssst() const = 0;

    virtual bool bgsoundon() const = 0;
    virtual bool effctsound() const = 0;
    /// These two flip their switch and write the record.
    virtual void bgsoundvarcheck() = 0;
    virtual void effectsoundvarcheck() = 0;
    /// The click of a button.
    virtual void btnSoundFun() = 0;
    virtual void stopAllSounds() = 0;

    /// Stores and unloads the level.
    virtual void MainMenu(ReturnRoute route) = 0;
    virtual void pauseGame() = 0;
    /// Opens the language chooser.
    virtual void langfun() = 0;

    /// Opens the coins panel.
    virtual void EarnPanelFun() = 0;
    virtual void deductSkiplevelkeys(level_engine::Answer answer) = 0;
    /// Whether the walkthrough of this level is on sale.
    virtual bool hasWalkthrough() const = 0;
    virtual void walkthroughFun() = 0;
    virtual void PuzzleVideoFun() = 0;

    virtual void shareGameFun() = 0;
    virtual void rateusFun() = 0;
    /// Shows the contact pop-up.
    virtual void ContactFun2() = 0;
};

} // namespace ui_library
