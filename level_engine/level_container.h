// A loaded level, as the shell and the in-level interface see it.
#pragma once

#include "platform/display/clip.h"

#include <memory>

namespace level_engine {

class LevelHost;

/// The level owns its listeners, timers and sounds, and they end with it. It must go before its package does.
class LevelContainer {
public:
    virtual ~LevelContainer() = default;

    // ---- From hand-over to completion

    /// Restores the level from its save and shows its Play and Continue page, ready to be pressed.
    virtual void getAccess() = 0;
    /// Goes on where the save left off, or begins a new game if it holds no progress.
    virtual void startPlay() = 0;
    /// Empties the save and begins again.
    virtual void replay() = 0;
    /// Goes straight to the congratulation panel.
    virtual void finish() = 0;

    /// Stops the play clock and sends a dragged item home. Saving and silence are the shell's business.
    virtual void pause() = 0;
    /// Starts the clock and the music again. Harmless when the level is not paused.
    virtual void resume() = 0;

    // ---- Sound and coins

    /// Starts the music of the scene on show from its beginning.
    virtual void gamesound() = 0;
    /// Plays an effect of the interface library.
    virtual void playsound(std::string_view effect) = 0;
    /// Carries on as if the voice line had ended. The level notices a line that was cut off by itself.
    virtual void soundComplete() = 0;
    /// Shows the shell's balance. Does nothing outside play.
    virtual void updateCoins() = 0;
    /// Gives input back, unless an item is in flight or a close-up is still opening.
    virtual void enabletrue() = 0;

    // ---- What is on show

    /// For the shell to attach. Hiding it hides the level.
    virtual platform::Clip root() const = 0;
    /// The level timeline, whose current label tells the scene.
    virtual platform::Clip gameMc() const = 0;
    /// In a scene, a cut scene or a puzzle: neither on the title page nor completed.
    virtual bool inPlay() const = 0;
    /// These are empty until they have been built: the first two for play, the last on completion.
    virtual platform::Clip mcGamePlayUI() const = 0;
    virtual platform::Clip settingMc() const = 0;
    virtual platform::Clip mcGameCong() const = 0;

    /// Seconds played.
    virtual int timeCount() const = 0;
    /// The puzzle on show, as the keys of paid skips and solution videos name it.
    virtual int videoID1() const = 0;

    /// The items carried, in slot order.
    virtual std::vector<int> items() const = 0;
    /// Empty when the item is not carried. The slot may lie outside the strip's window: the arrows
    /// `mcUpLeft` and `mcDownRight` of gameMc's `_mcScrollbar` scroll it.
    virtual platform::Clip slotOf(int item) const = 0;
};

/// The one function that a level package's code exports. The host must outlive the level.
using CreateLevel = void(LevelHost& host, std::unique_ptr<LevelContainer>& level);
inline constexpr const char* createLevelName = "createLevel";

} // namespace level_engine

extern "C" level_engine::CreateLevel createLevel;
