// The clockwork behind the bookcase: four rounds of setting toggles, each of which draws a bolt.
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/dials.h"
#include "levels/level1/level1.h"

namespace level1 {
namespace {

using platform::Clip;

// The round count follows toggleTargets. toggleStarts needs an entry for each round too, and the
// board a bolt "a" and a marker "b" for each.
constexpr int roundCount = toggleTargets.size(), toggleCount = 4, togglePositions = 3;
constexpr platform::Glow pressedGlow{.colour = 0xFFFF00, .blur = 10};
// A slide of .16 seconds is 160 ms, so a knob has arrived before the glow ends at 200 ms and the
// round is checked.
constexpr double glowMilliseconds = 200, openingMilliseconds = 300, slideSeconds = .16;

// Only roundsWon_ carries progress from one setUp to the next; the board and the positions are set
// again from it.
class ToggleLock final : public PuzzleScript {
public:
    explicit ToggleLock(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        puz53_ = board;
        for (int round = 1; round <= roundCount; ++round) {
            const Clip bolt = board.child("a", round);
            bolt.gotoAndStop(round <= roundsWon_ ? "a2" : "a1");
            // A drawn bolt just rests on a2. One still to be drawn gets a handler there, so the
            // end of its own movement lays out the next round.
            if (round > roundsWon_)
                scope.onFrame(bolt, "a2", [this, bolt, &scope] {
                    bolt.stop();
                    keypuzle(scope);
                });
        }
        toggles().listen(scope, platform::Trigger::Press,
                         [this, &scope](int toggle) { press(toggle, scope); });
        keypuzle(scope);
    }

    void reset() override { roundsWon_ = 0; }

private:
    Pieces toggles() const { return {puz53_, "n", toggleCount}; }

    /// Lays out the next round, with the marker that shows its target.
    void keypuzle(platform::Scope& scope) {
        // After the last win there is no further entry in toggleStarts, and the index below would
        // run past its end.
        if (roundsWon_ == roundCount)
            return;
        for (int round = 1; round <= roundCount; ++round)
            puz53_.child("b", round).setVisible(round == roundsWon_ + 1);
        positions_.set(toggleStarts[roundsWon_]);
        showPositions(scope);
    }

    void showPositions(platform::Scope& scope) {
        toggles().show(positions_.faces());
        for (int toggle = 1; toggle <= toggleCount; ++toggle)
            scope.tween(toggles()[toggle]["knob"], slideSeconds, {.y = toggles()[toggle]["notch"].y()});
    }

    // The check waits for the glow to end and reads the positions as they are then, not as they
    // were at the press.
    void press(int toggle, platform::Scope& scope) {
        level_.sounds.playsound("fix");
        positions_.turn(toggle);
        showPositions(scope);
        toggles()[toggle].setGlow(pressedGlow);
        scope.after(glowMilliseconds, [this, toggle] {
            toggles()[toggle].setGlow({});
            checkRound();
        });
    }

    void checkRound() {
        // A check still pending after the last win stops here, before it can index past the last
        // target.
        if (roundsWon_ == roundCount || !positions_.show(toggleTargets[roundsWon_]))
            return;
        level_.sounds.playsoundk("keyslide");
        // The count rises first: the first win turns 0 into 1 and plays bolt 1, whose a2 handler
        // then finds the new count.
        puz53_.child("a", ++roundsWon_).gotoAndPlay(2);
        if (roundsWon_ == roundCount)
            level_.puzzles.solve(openingMilliseconds);
    }

    Level& level_;
    Clip puz53_;
    // The round brackets matter: they make four dials of three positions, where braces would list
    // two values, 4 and 3.
    Dials positions_{std::vector(toggleCount, togglePositions)};
    int roundsWon_ = 0;
};

} // namespace

FullScreenPuzzle toggleLock() {
    return {.label = "zoom51",
            .board = "puz53",
            .script = scriptOf<ToggleLock>,
            .variable = puzzle51,
            .backFrame = "main1",
            .closeUp = 6,
            .videoID1 = 1,
            .zoomID = toggleHintKey,
            .goal = ToggleGoalPage};
}

} // namespace level1
