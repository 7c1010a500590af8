// A player of a level who only presses Hint, and then acts wherever the hint is drawn.
#pragma once

#include "tests/support/level_plan.h"

#include <set>

namespace support {

/// Throws a ScriptError when input does not come back, or when the hints lead nowhere.
class HintFollower {
public:
    HintFollower(RecordedGame& game, const LevelPlan& plan) : game_(game), plan_(plan) {}

    /// From any screen or panel to the congratulation panel.
    void finishLevel();
    /// Waits until there is something to press. Then follows one hint, or takes one step back to the level.
    void move();

private:
    bool completed();
    bool tryMove();
    /// A solved puzzle or a door plays on towards its next stage.
    bool somethingSwingsOpen();
    bool inAnotherLevel();
    bool leaveAnotherLevel();
    bool tryUnhintedPuzzle();
    /// A full-screen board with a known answer is on show.
    bool onSilentBoard() const;
    bool coveredByAPanel(const platform::Clip& view) const;
    bool tryWayBack();
    bool tryStoryPage();
    void askForHint();
    void followHint();
    void followHand(const platform::Clip& hand);

    /// The topmost clip of that name that is on show, if any.
    platform::Clip shown(std::string_view name);
    platform::Clip blinkingCell();
    bool tryTouch(const std::string& verb, std::string_view name);

    RecordedGame& game_;
    const LevelPlan& plan_;
    /// The views solved without a hint, each once.
    std::set<std::string> unhintedDone_;
};

} // namespace support
