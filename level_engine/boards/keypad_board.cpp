// The lock that is opened by typing a code.
#include "level_engine/boards/boards.h"
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/keypad.h"

namespace level_engine {
namespace {

// Passes the keys to the `Keypad` rules, which hold what has been typed and judge it, and copies
// their display to `output` after each key. Each handler changes the rules first and calls
// `respond` second, since `respond` shows whatever the rules hold by then.
class KeypadBoard {
public:
    KeypadBoard(Step& step, const CodeLock& lock)
        : step_(step), board_(step.part(lock.board)), keys_(board_, lock.keys, keyCount),
          pressSound_(lock.pressSound), keypad_(lock.code, displayLength) {
        board_["output"].setText("");
        // Asked once, on entry, and only for the digits: `clr` and `entr` work without the clue.
        if (lock.clueKnown.holds(step.level))
            keys_.listen(step.scope, platform::Trigger::Click, [this](int key) {
                // Keys are numbered from 1, so key 7 types 7, and key 10 types 10 % 10 = 0.
                keypad_.type(key % keyCount);
                respond(keys_[key]);
            });
        step.scope.onClick(board_["clr"], [this] {
            keypad_.clear();
            respond(board_["clr"]);
        });
        // The sound is captured by value, as the handler runs long after the constructor's `lock`
        // has gone.
        step.scope.onClick(board_["entr"], [this, sound = lock.sound] {
            // The verdict is kept so that the button and display can respond before the stage
            // opens.
            const bool right = keypad_.enter();
            respond(board_["entr"]);
            if (right)
                step_.open(sound);
        });
    }

private:
    static constexpr int keyCount = 10, displayLength = 5;
    static constexpr double pressedMilliseconds = 200;

    void respond(const platform::Clip& button) {
        step_.level.sounds.playsoundk(pressSound_);
        blip(step_.scope, button, pressedMilliseconds);
        board_["output"].setText(keypad_.display());
    }

    Step& step_;
    platform::Clip board_;
    Pieces keys_;
    std::string_view pressSound_;
    Keypad keypad_;
};

} // namespace

StepAction codeLock(CodeLock lock) {
    return [=](Step& step) { step.keep<KeypadBoard>(lock); };
}

} // namespace level_engine
