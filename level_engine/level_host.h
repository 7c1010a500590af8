// What a level may ask of the shell.
#pragma once

#include <functional>

namespace platform {
class Audio;
class Domain;
class SaveValue;
class Stage;
} // namespace platform

namespace level_engine {

/// The help that stays free once it has been paid for.
enum class Help {
    Hint,        ///< Known by its `zoomID`.
    SpecialHint, ///< Known by the number of its scene.
    PuzzleSkip,  ///< Known by its `videoID1`.
};

/// Told whether a request was granted: inside the call, later, or never.
using Answer = std::function<void(bool granted)>;

class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual platform::Stage& stage() = 0;
    virtual platform::Audio& audio() = 0;
    /// The level's own package, with the interface library as its parent.
    virtual const platform::Domain& domain() = 0;

    /// The player's switches for music and for effects.
    virtual bool bgsoundon() const = 0;
    virtual bool effctsound() const = 0;
    /// The coin balance.
    virtual int TotalHintCount() const = 0;

    /// The level's save, which the level writes into as it goes. It is asked for afresh at every use.
    virtual platform::SaveValue levelSave() = 0;
    /// Replaces the save with an empty one and stores that at once.
    virtual void clearLevelSave() = 0;

    /// Whether that help has been paid for in this level.
    virtual bool bought(Help help, int id) const = 0;
    virtual void deductHintPuzzleCoins(Answer answer, int zoomID) = 0;
    /// The special hint of the scene on show.
    virtual void deductnewHintPuzzleCoins(Answer answer) = 0;
    virtual void deductSkipPuzzleCoins(Answer answer, int videoID1) = 0;
    /// Grants a skip that was paid for before.
    virtual void reduceSkip(Answer answer) = 0;
    /// Whether the solution of that puzzle is on sale.
    virtual bool hasSolution(int videoID1) const = 0;
    /// Opens the coins panel.
    virtual void EarnPanelFun() = 0;
    /// What an offer of help would have bought has come about by itself: its panel closes, and nothing is
    /// charged.
    virtual void withdrawOffer() = 0;

    /// A cut scene or a full-screen puzzle has come up, or gone: the shell keeps its small signs off it.
    virtual void coversScreen(bool covered) { (void)covered; }

    /// The level is complete: its clock has stopped and `mcGameCong` waits to be filled. The level clears
    /// its save when this returns.
    virtual void shared_object() = 0;
};

} // namespace level_engine
