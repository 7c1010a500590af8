// The safe's inner lock: a pointer that must stop at seven lamps in turn, by jumps of three lengths.
#include "level_engine/puzzles/lamp_dial.h"

#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "levels/level1/level1.h"

namespace level1 {
namespace {

using platform::Clip;

constexpr platform::Glow chosenGlow{.colour = 0x00FFFF, .blur = 20};
constexpr double openingMilliseconds = 200;
constexpr int forwards = 1, backwards = -1;

// Joins the board's buttons to a LampDial, which keeps the pointer's position and the lamps lit so
// far. Choosing a jump and turning are separate presses: choose() only remembers the length, and
// turn() applies it in either direction.
class InnerLock final : public PuzzleScript {
public:
    explicit InnerLock(Level& level) : level_(level) {}

    // Puts in a fresh dial but draws the highlight from the old choice. The handlers hold `this`,
    // so the script must live as long as they can fire.
    void setUp(const Clip& board, platform::Scope& scope) override {
        puz42_ = board;
        dial_ = {dialPositions, lampPositions};
        jumpButtons().highlight(chosen_, chosenGlow);
        jumpButtons().listen(scope, platform::Trigger::Click, [this](int button) { choose(button); });
        scope.onClick(board["q1"], [this] { turn(forwards); });
        scope.onClick(board["q2"], [this] { turn(backwards); });
    }

private:
    // Built from the board on each call, so it is of use only after setUp. The number of buttons
    // follows dialSteps.
    Pieces jumpButtons() const { return {puz42_, "a", dialSteps.size()}; }

    void choose(int button) {
        level_.sounds.playsoundk("fix");
        chosen_ = button;
        jumpButtons().highlight(chosen_, chosenGlow);
    }

    void turn(int direction) {
        level_.sounds.playsoundk("fix");
        // With nothing chosen, the press only sounds. Going on would read dialSteps at -1.
        if (!chosen_)
            return;
        // Button 2 turned backwards gives -1 * 7 = -7. A true result means that this jump lit a
        // lamp.
        if (dial_.turn(direction * dialSteps[chosen_ - 1])) {
            level_.sounds.playsoundk("click");
            puz42_.child("r", dial_.lit()).gotoAndStop(2);
        }
        puz42_["n1"].gotoAndStop(dial_.position());
        // Checked last, so the final lamp and the pointer are already drawn when the lock opens.
        if (dial_.solved()) {
            level_.hud.showMainInterface();
            level_.puzzles.solve(openingMilliseconds);
        }
    }

    Level& level_;
    Clip puz42_;
    LampDial dial_{dialPositions, lampPositions};
    /// The jump button that was pressed last, or 0. A reset leaves it chosen.
    int chosen_ = 0;
};

} // namespace

// Solving this sets puzzle52, which the fourth stage of close-up 20, the safe, waits for.
FullScreenPuzzle lampDial() {
    return {.label = "zoom52",
            .board = "puz42",
            .script = scriptOf<InnerLock>,
            .variable = puzzle52,
            .backFrame = "main3",
            .closeUp = 20,
            .videoID1 = 2,
            .zoomID = lampHintKey,
            .goal = LampGoalPage};
}

} // namespace level1
