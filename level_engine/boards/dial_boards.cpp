// The two kinds of combination lock.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/dials.h"

namespace level_engine {

using platform::Trigger;

namespace {

// Runs two locks on the same `Dials` rules, which hold the number each dial stands at, while the
// clips only display it. The first lock turns its wheels freely and tries the combination when
// `lock1` is clicked. The second compares after each turn and finishes by itself. In both, a press
// turns the dial in the rules first and then redraws all the faces from them.
class DialLockBoard {
public:
    DialLockBoard(Step& step, const DialLock& lock)
        : step_(step), lock_(lock), wheels_(step.clip, "n", lock.answer.size()),
          faces_(step.clip, lock.faces, lock.answer.size()), dials_(faces_.frameCounts()),
          lock1_(step.clip["lock1"]) {
        // The wheels go back to frame 1 before the faces are read. Where wheels and faces are the
        // same clips, the dials start at 1, 1, 1; where they are apart, faces left at 3, 1, 4 are
        // read as they stand.
        wheels_.show(std::vector(lock.answer.size(), 1));
        dials_.set(shownFaces());
        wheels_.listen(step.scope, Trigger::Press, [this](int wheel) { clk_fun(wheel); });
        lock1_.setButtonMode(true);
        step.scope.onClick(lock1_, [this] { checkfun_open(); });
    }

private:
    static constexpr double openingPauseMilliseconds = 500;

    std::vector<int> shownFaces() const {
        std::vector<int> shown;
        for (int face = 1; face <= std::ssize(lock_.answer); ++face)
            shown.push_back(faces_[face].currentFrame());
        return shown;
    }

    void clk_fun(int wheel) {
        step_.level.sounds.playsound("Marrowsnd");
        step_.level.glows.hidePointer();
        dials_.turn(wheel);
        faces_.show(dials_.faces());
    }

    void checkfun_open() {
        Level& level = step_.level;
        if (!lock_.pressSound.empty())
            level.sounds.playsound(lock_.pressSound);
        // The combination is judged before the clue, so a wrong one gets its message whether or
        // not the clue is known, while a right one without the clue ends in silence just below.
        if (!dials_.show(lock_.answer)) {
            if (lock_.wrongMessage)
                level.messages.MFuntxt(lock_.wrongMessage);
            return;
        }
        if (!lock_.clueKnown.holds(level))
            return;
        // Frame 2 is the open lock, the same frame that `openLock` sets on a stage already passed.
        lock1_.gotoAndStop(2);
        level.sounds.playsoundk(lock_.openingSound);
        level.progress.NProgresscheck();
        // No sound is handed over, as the opening sound has just been played; the pause leaves the
        // open lock in view.
        step_.finish({}, openingPauseMilliseconds);
    }

    Step& step_;
    const DialLock lock_;
    Pieces wheels_, faces_;
    Dials dials_;
    platform::Clip lock1_;
};

// The faces start at `start` on each entry, whatever the clips showed before, and no clue is asked
// for.
class ButtonDialsBoard {
public:
    ButtonDialsBoard(Step& step, const ButtonDials& puzzle)
        : step_(step), puzzle_(puzzle), buttons_(step.clip, puzzle.buttons, puzzle.answer.size()),
          faces_(step.clip, puzzle.faces, puzzle.answer.size()),
          dials_({puzzle.faceCounts.begin(), puzzle.faceCounts.end()}) {
        dials_.set(puzzle.start);
        faces_.show(dials_.faces());
        buttons_.listen(step.scope, Trigger::Press, [this](int dial) { turn(dial); });
    }

private:
    static constexpr platform::Glow lastPressed{.colour = 0xFFFFFF, .blur = 20, .strength = 5};

    void turn(int dial) {
        step_.level.sounds.playsoundk(puzzle_.pressSound);
        // The glow stays after the press and marks the button used last.
        buttons_.highlight(dial, lastPressed);
        dials_.turn(dial);
        faces_.show(dials_.faces());
        // The finish waits, so that the last face turned can be seen.
        if (dials_.show(puzzle_.answer))
            step_.linger(puzzle_.solvedMilliseconds, [this] { step_.finish(puzzle_.sound); });
    }

    Step& step_;
    const ButtonDials puzzle_;
    Pieces buttons_, faces_;
    Dials dials_;
};

} // namespace

// The step also runs once its variable has moved past it. For step number 3, a value of 2 arms the
// lock, while 3 or more just shows it open, with nothing to press.
StepAction openLock(DialLock lock) {
    return evenWhenPast([=](Step& step) {
        if (step.level.state[step.variable] < step.number)
            step.keep<DialLockBoard>(lock);
        else
            step.clip["lock1"].gotoAndStop(2);
    });
}

// Reads the clips afresh each time it is asked, so it needs no board. An answer of 3, 1 wants `n1`
// on frame 3 and `n2` on frame 1; an empty answer holds at once. The answer and the family name
// are not copied and must outlive the condition.
Condition wheelsShow(std::span<const int> answer, std::string_view faces) {
    return {[=](const Level& level) {
        const platform::Clip& clip = level.closeUps.stages().clip();
        int number = 0;
        for (int face : answer)
            if (clip.find(std::string(faces) + std::to_string(++number)).currentFrame() != face)
                return false;
        return true;
    }};
}

StepAction buttonDials(ButtonDials dials) {
    return [=](Step& step) { step.keep<ButtonDialsBoard>(dials); };
}

} // namespace level_engine
