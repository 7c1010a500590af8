// The commands that press, move and release.
#include "tools/play/finder.h"
#include "tools/play/player.h"

#include <cmath>
#include <fmt/core.h>

namespace play {
namespace {

using platform::Clip;
using platform::Point;

// Turns the words of a script into a finger on the stage, each press, move and release going
// through game().touch. pointToPress waits until a clip can be reached, while middleOf waits only
// until it is shown, so a drag may end on something that takes no presses. pressAt empties the
// lists of sounds and events, so facts about them cover what came after the last press. lift and
// moveTo also let game time pass.
constexpr int mostTaps = 40, framesOfAMove = 6;
constexpr double leastTouch = 88;
/// Milliseconds that the inventory strip takes to come to rest.
constexpr double scrollTime = 600;

/// Reads "@960,540".
Point pointIn(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == word.npos)
        throw ScriptError("expected @X,Y, found " + word);
    // In "@960,540" the comma is at index 4, so three characters after the @ make the X.
    return {numberIn(word.substr(1, comma - 1)), numberIn(word.substr(comma + 1))};
}

void warnIfSmall(const std::string& pattern, const Clip& clip) {
    // Rounded first, so 87.6 passes as 88 and 87.4 is reported. It prints a line and does not stop
    // the script.
    if (const auto box = clip.bounds(); std::round(std::min(box.width, box.height)) < leastTouch)
        fmt::print("small: {} {:.0f}x{:.0f}\n", pattern, box.width, box.height);
}

} // namespace

Point Player::pointToPress(const std::string& pattern) {
    if (pattern.starts_with('@'))
        return pointIn(pattern);
    std::optional<Point> point;
    // The condition stores the point as it succeeds. Reading it after the wait relies on waitUntil
    // returning only when the finding holds.
    waitUntil("a finger to reach " + pattern, [&]() -> Finding {
        if (pattern.starts_with("item:"))
            scrollTowards(pattern);
        for (const Clip& clip : matches(game(), pattern))
            if ((point = reach(clip))) {
                warnIfSmall(pattern, clip);
                return {true};
            }
        return {false, obstacle(game(), pattern)};
    });
    return *point;
}

/// Taps the strip's arrows until the item's slot lies between them.
void Player::scrollTowards(const std::string& item) {
    // The limit ends the scrolling when the strip never brings the slot into view. The wait in
    // pointToPress then goes on to test whether it can be reached.
    for (int taps = 0; taps < mostTaps; ++taps) {
        const std::vector<Clip> slot = matches(game(), item);
        if (slot.empty())
            return;
        const Clip scrollbar = game().level()->gameMc()["_mcScrollbar"];
        const Clip up = scrollbar["mcUpLeft"], down = scrollbar["mcDownRight"];
        const double y = slot.front().bounds().centre().y;
        // With the upper arrow ending at 100 and the lower one starting at 900, a slot at 60 taps
        // up and one at 950 taps down. At 500 the arrow is an empty clip, for which there is no
        // point, and the loop ends.
        const Clip arrow = y < up.bounds().bottom() ? up : y > down.bounds().y ? down : Clip();
        const std::optional<Point> point = reach(arrow);
        if (!point)
            return;
        pressAt(*point);
        lift();
        // The slot's place is read anew in the next round, so the strip must have come to rest by
        // then.
        pass(scrollTime);
    }
}

Point Player::middleOf(const std::string& pattern) {
    if (pattern.starts_with('@'))
        return pointIn(pattern);
    waitUntil(pattern + " shown", [&] { return examine(game(), Words(pattern + " shown")); });
    // matches puts shown clips first, so the front one is the clip whose being shown was just
    // awaited.
    return matches(game(), pattern).front().bounds().centre();
}

void Player::pressAt(Point point) {
    game().played.clear();
    game().logged.clear();
    game().touch(&platform::Stage::press, point);
}

void Player::moveTo(Point point) {
    // Read once before the loop, since each move shifts the pointer. From 0 to 60 the six steps go
    // to 10, 20 and so on, and the last lands exactly on the target.
    const Point from = game().stage.pointer();
    for (int frame = 1; frame <= framesOfAMove; ++frame) {
        game().touch(&platform::Stage::move, from + (point - from) * (double(frame) / framesOfAMove));
        pass(Game::frameTime);
    }
}

void Player::lift() {
    game().touch(&platform::Stage::release, game().stage.pointer());
    pass(2 * Game::frameTime);
}

void Player::tapOnce(const std::string& pattern) {
    pressAt(pointToPress(pattern));
    lift();
}

void Player::tap(Words& words) {
    const std::string pattern = words.word();
    // "x3" after the clip taps three times, and no count means once.
    if (!words.accept("until")) {
        for (int left = words.peek().starts_with('x') ? int(numberIn(words.word().substr(1))) : 1; left > 0;
             --left)
            tapOnce(pattern);
        return;
    }
    // The fact is tested before each tap, so nothing is tapped when it already holds. examine
    // works on its own copy, which leaves the words unread for expect to judge at the end.
    for (int taps = 0; taps < mostTaps && !examine(game(), words).holds; ++taps)
        tapOnce(pattern);
    expect(words);
}

// Releases without letting time pass as lift does, so the press and the release have no frame
// between them.
void Player::jab(Words& words) {
    press(words);
    game().touch(&platform::Stage::release, game().stage.pointer());
}

void Player::drag(Words& words) {
    press(words);
    moveTo(middleOf(words.word()));
    lift();
}

void Player::press(Words& words) {
    pressAt(pointToPress(words.word()));
}

void Player::move(Words& words) {
    const std::string first = words.word();
    // A single word is a clip or an @ point to go to. Two numbers are a distance from where the
    // pointer is: "0 -200" goes 200 up.
    moveTo(words.empty() ? middleOf(first) : game().stage.pointer() + Point{numberIn(first), words.number()});
}

void Player::release(Words&) {
    lift();
}

} // namespace play
