// Entering, resetting, skipping and leaving a full-screen puzzle.
#include "level_engine/views/puzzle_frame.h"

#include "level_engine/level.h"

#include <stdexcept>

namespace level_engine {

using platform::Clip;

// The constructor below calls each script without a check, so this has to have passed before it
// runs.
void checkPuzzles(std::span<const FullScreenPuzzle> puzzles) {
    for (const FullScreenPuzzle& puzzle : puzzles)
        if (!puzzle.script)
            throw std::logic_error("the full-screen puzzle " + std::string(puzzle.label) + " has no script");
}

PuzzleFrame::PuzzleFrame(Level& level) : level_(level), scope_(level.stage), visit_(level.stage) {
    for (const FullScreenPuzzle& puzzle : level.data.puzzles) {
        // Each script is made once and serves every visit to its puzzle. The map's keys and the
        // listeners refer to the level's data, which must therefore stay in place.
        scripts_[puzzle.label] = puzzle.script(level);
        scope_.onFrame(level.gameMc, puzzle.label, [this, &puzzle] { startpuzzz(puzzle); });
    }
    // The frame "reset" is only passed through: it leads on to the label held in the state, where
    // `startpuzzz` sets the puzzle up again.
    scope_.onFrame(level.gameMc, "reset", [this] { level_.gameMc.gotoAndStop(level_.state.labelname()); });
}

// Needs a puzzle on show, as `puzzle_` is null outside one.
PuzzleScript& PuzzleFrame::script() {
    return *scripts_.at(puzzle_->label);
}

void PuzzleFrame::startpuzzz(const FullScreenPuzzle& puzzle) {
    level_.scenes.arrive();
    level_.closeUps.putAway();
    level_.hud.showPuzzleInterface();
    // Set after `arrive`, which calls `leave` and so clears both `puzzle_` and `visit_`. The
    // buttons are armed below for the same reason.
    puzzle_ = &puzzle;

    const Clip& buttons = level_.hud.puzzle_design;
    visit_.onPress(buttons["resetbtn"], [this] { resetbtfun(); });
    visit_.onPress(buttons["identy"], [this] { identyFun1(); });
    visit_.onPress(buttons["downbtn"], [this] { goBack(puzzle_->backFrame); });
    // This way out resets the script before leaving, while "downbtn" leaves it as it stands.
    // Without a closing frame of its own, the puzzle goes back to the same label as "downbtn".
    visit_.onPress(level_.gameMc["butt"], [this] {
        script().reset();
        goBack(puzzle_->closeFrame.empty() ? puzzle_->backFrame : puzzle_->closeFrame);
    });
    sellSkip(buttons["skipbtn"], puzzle.videoID1, visit_, [this] { funskip1Puzzle(); });
    showPrices();
    // A puzzle already solved shows its solved board and never reaches `setUp`, so its script must
    // cope with `showSolved` alone on such a visit.
    if (puzzle.solvedInPlace && level_.state[puzzle.variable] >= puzzle.solvedValue)
        return showSolvedInPlace();
    showSkipAndSolution(true);
    script().setUp(board(), visit_);
}

void PuzzleFrame::showSkipAndSolution(bool shown) {
    const Clip& buttons = level_.hud.puzzle_design;
    for (const char* name : {"skipbtn", "skipName"})
        buttons[name].setVisible(shown);
    for (const char* name : {"videobtn", "solutionName"})
        buttons[name].setVisible(shown && level_.host.hasSolution(puzzle_->videoID1));
}

// Looked up on each call, since a reset replaces the clip.
Clip PuzzleFrame::board() const {
    return level_.gameMc[puzzle_->board];
}

// Every arrival calls this, also from a room or a cut scene, when there is nothing to end.
void PuzzleFrame::leave() {
    visit_.clear();
    puzzle_ = nullptr;
}

void PuzzleFrame::showPrices() {
    if (!puzzle_)
        return;
    const Clip& buttons = level_.hud.puzzle_design;
    buttons["skipbtn.txt"].setVisible(!level_.host.bought(Help::PuzzleSkip, puzzle_->videoID1));
    buttons["hint_btn.txt"].setVisible(!level_.host.bought(Help::Hint, puzzle_->zoomID));
}

// Going by the label "reset" throws the puzzle's art away and makes it afresh.
void PuzzleFrame::resetbtfun() {
    level_.sounds.playsound("Marrowsnd");
    // The script outlives the art, so it has to forget its own progress before `setUp` meets the
    // new board.
    script().reset();
    level_.gameMc.gotoAndStop("reset");
}

void PuzzleFrame::identyFun1() {
    level_.sounds.playsound("Marrowsnd");
    level_.hintBox.show(puzzle_->goal);
}

void PuzzleFrame::goBack(std::string_view label) {
    level_.sounds.playsound("Mclosebtn");
    level_.gameMc.gotoAndStop(label);
}

// A skip or hint still on offer would buy nothing now.
void PuzzleFrame::solve(double pauseMilliseconds) {
    level_.host.withdrawOffer();
    level_.input.enablefalse();
    visit_.after(pauseMilliseconds, [this] { returnSolved(); });
}

// What has been paid for is stored at once.
void PuzzleFrame::funskip1Puzzle() {
    storeSolved();
    showPrices();
    solve(puzzle_->skipMilliseconds);
}

// Runs twice for a paid skip, before and after the pause, with the same value both times.
void PuzzleFrame::storeSolved() {
    const FullScreenPuzzle& puzzle = *puzzle_;
    if (puzzle.overwrites)
        level_.state.set(puzzle.variable, puzzle.solvedValue);
    else
        level_.state.raise(puzzle.variable, puzzle.solvedValue);
}

void PuzzleFrame::returnSolved() {
    storeSolved();
    if (puzzle_->solvedInPlace)
        return showSolvedInPlace();
    // Kept before the timeline moves, because arriving at the next label runs `leave`, which sets
    // `puzzle_` to null.
    const FullScreenPuzzle& puzzle = *puzzle_;
    level_.gameMc.gotoAndStop(puzzle.solvedFrame.empty() ? puzzle.backFrame : puzzle.solvedFrame);
    // Looked for only after the move, since arriving hides any close-up. An item's close-up goes
    // before one of the room, and if neither number is found the player simply stands at the new
    // label. `playsFrom` lets the stage just solved play its animation instead of being skipped.
    if (const ItemCloseUp* item =
            findBy(level_.data.items.closeUps, &ItemCloseUp::number, puzzle.itemCloseUp))
        return level_.closeUps.showItem(*item, puzzle.playsFrom);
    if (const Scene* scene = level_.scenes.current())
        if (const CloseUp* closeUp = findBy(scene->closeUps, &CloseUp::number, puzzle.closeUp))
            level_.closeUps.showAtOnce(*closeUp, puzzle.playsFrom);
}

// Nothing is left to skip or to watch, and the board takes input again.
void PuzzleFrame::showSolvedInPlace() {
    showSkipAndSolution(false);
    level_.input.enabletrue();
    script().showSolved(board(), visit_);
}

void PuzzleFrame::sellSkip(const Clip& button, int videoID1, platform::Scope& scope,
                           platform::Action skipped) {
    // One id is kept for all skip buttons, that of the one armed last, and `add_skipfun` asks for
    // that one.
    videoID1_ = videoID1;
    scope.onPress(button, [this, skipped = scope.guarded(std::move(skipped))] { add_skipfun(skipped); });
}

void PuzzleFrame::add_skipfun(const platform::Action& skipped) {
    level_.sounds.playsound("Marrowsnd");
    // Both ways of paying carry the same answer, so `skipped` runs alike for a skip bought earlier
    // and for one paid with coins now.
    const Answer answer = level_.whenGranted(skipped);
    if (level_.host.bought(Help::PuzzleSkip, videoID1_))
        level_.host.reduceSkip(answer);
    else
        level_.host.deductSkipPuzzleCoins(answer, videoID1_);
}

} // namespace level_engine
