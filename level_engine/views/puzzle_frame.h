// What all full-screen puzzles share: their interface, reset, goal, paid skip and the way back.
#pragma once

#include "level_engine/level_data.h"

namespace level_engine {

/// Throws, naming the puzzle, when a full-screen puzzle has no script: as the level loads, not as the player
/// enters it.
void checkPuzzles(std::span<const FullScreenPuzzle> puzzles);

class PuzzleFrame {
public:
    /// From here on, moving the level timeline to a puzzle's label sets it up.
    explicit PuzzleFrame(Level& level);

    /// For the puzzle's script: after a pause, stores it as solved and returns to the room, or shows it
    /// solved where it is.
    void solve(double pauseMilliseconds);
    /// Ends whatever the puzzle on show has started.
    void leave();
    /// Help that has been bought loses its price tag.
    void showPrices();

    /// Arms a skip button. `skipped` runs only if `scope` still stands when the shell grants the skip.
    void sellSkip(const platform::Clip& button, int videoID1, platform::Scope& scope,
                  platform::Action skipped);
    /// The id of the puzzle that was shown last.
    int videoID1() const { return videoID1_; }

private:
    /// Sets the puzzle and its buttons up.
    void startpuzzz(const FullScreenPuzzle& puzzle);
    PuzzleScript& script();
    /// Asks the shell for a skip.
    void add_skipfun(const platform::Action& skipped);
    /// The skip has been granted.
    void funskip1Puzzle();
    void resetbtfun();
    /// Tells the puzzle's goal.
    void identyFun1();
    void goBack(std::string_view label);
    void storeSolved();
    void returnSolved();
    void showSolvedInPlace();
    void showSkipAndSolution(bool shown);
    platform::Clip board() const;

    Level& level_;
    platform::Scope scope_;
    std::map<std::string_view, std::unique_ptr<PuzzleScript>> scripts_;
    /// Null outside a puzzle.
    const FullScreenPuzzle* puzzle_ = nullptr;
    /// For what lasts one visit.
    platform::Scope visit_;
    int videoID1_ = 0;
};

} // namespace level_engine
