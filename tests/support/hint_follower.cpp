// Finding the way back to the level, paying for hints and reading them off the stage.
#include "tests/support/hint_follower.h"

#include "tests/support/known_answers.h"
#include "tools/play/finder.h"

#include <algorithm>
#include <ranges>

namespace support {
namespace {

using platform::Clip;
using platform::Point;
using play::ScriptError;

/// About three times what the whole level takes.
constexpr int mostMoves = 500;
/// Of a fifth of a second each.
constexpr int mostWaits = 300;

/// What closes a panel or leads on towards the level, in the order in which they are tried. The level's own
/// button on the map stands in for `thisLevel`.
constexpr std::string_view thisLevel = "";
constexpr std::string_view waysBack[] = {
    "popupMc", "continu", "no",           "btnClose", "btnClose1", "closeBtn",      "close_btn",
    "cls",     "clbtn",   "enter_inside", "claim",    "cbtn",      "Titlecontinue", "btnContinue",
    "btnPlay", "t1",      "t2",           "mcNext",   thisLevel,   "LHomebtn",      "levelbtn",
};
/// On a page of story: on to the next, until the last one of its run closes.
constexpr std::string_view storyButtons[] = {"closetextbtn", "nextbtn"};

constexpr Point stageMiddle{960, 540};

Point originOf(const Clip& clip) {
    return clip.toStage({});
}

} // namespace

void HintFollower::finishLevel() {
    for (int moves = 0; !completed(); ++moves) {
        if (moves == mostMoves)
            throw ScriptError("the hints go round in a circle");
        move();
    }
}

// A level skipped for coins is finished too, and its Next button may already have led to the next level.
// The congratulation panel of the level before does not count.
bool HintFollower::completed() {
    return game_.player.holds("record.completed." + plan_.saveKey() + " = true");
}

void HintFollower::move() {
    for (int waits = 0; !completed() && !tryMove(); ++waits) {
        if (waits == mostWaits)
            throw ScriptError("input did not come back within 60 s");
        game_.run(game_.player.game().ended() ? "restart" : "wait 200");
    }
}

// A player watches a solved puzzle swing open before asking for the next hint.
bool HintFollower::tryMove() {
    if (inAnotherLevel())
        return leaveAnotherLevel();
    if (somethingSwingsOpen())
        return false;
    if (!tryTouch("press", "hint_btn"))
        return tryUnhintedPuzzle() || tryWayBack();
    askForHint();
    return true;
}

bool HintFollower::somethingSwingsOpen() {
    return std::ranges::any_of(game_.shownClips(),
                               [](const Clip& clip) { return clip.playing() && clip.frameOf("a2"); });
}

// The map or the title's Play may have led into another level, whose hints lead elsewhere.
bool HintFollower::inAnotherLevel() {
    const auto* level = game_.player.game().level();
    return level && level->inPlay() && !game_.player.holds("record.ssst = " + std::to_string(plan_.number));
}

// The back key only opens and closes the exit panel; a panel over it is closed first.
bool HintFollower::leaveAnotherLevel() {
    if (tryTouch("tap", "exit_btn"))
        return true;
    if (shown("exit_panel"))
        return tryWayBack();
    game_.run("back");
    return true;
}

// Some full-screen views give no hints until they are solved: a player works them out.
bool HintFollower::tryUnhintedPuzzle() {
    const auto* level = game_.player.game().level();
    if (!level || !level->inPlay() || level->gameMc()["panell"].visible() || coveredByAPanel(level->gameMc()))
        return false;
    const std::string label = level->gameMc().currentLabel();
    if (!plan_.unhinted.contains(label) || !unhintedDone_.insert(label).second)
        return false;
    enterKnownAnswer(game_, plan_);
    return true;
}

// A panel over the view, such as the pause card after a return or the exit panel, is closed first.
bool HintFollower::onSilentBoard() const {
    const auto* level = game_.player.game().level();
    return level && !level->gameMc()["panell"].visible() &&
           plan_.answers.contains(level->gameMc().currentLabel());
}

bool HintFollower::coveredByAPanel(const Clip& view) const {
    const Clip top = game_.player.game().stage.clipAt(stageMiddle);
    return top && !view.contains(top);
}

bool HintFollower::tryWayBack() {
    const std::vector<Clip> clips = game_.buttons();
    const std::string mapButton = plan_.mapButton();
    for (std::string_view way : waysBack)
        for (const std::string_view name = way == thisLevel ? mapButton : way; const Clip& clip : clips)
            if (const auto point = clip.name() == name ? play::reach(clip) : std::nullopt) {
                game_.touch("tap", *point);
                return true;
            }
    if (tryStoryPage())
        return true;
    if (!play::reach(shown("levePanel")))
        return false;
    // The map has been scrolled along, or turned to another page.
    game_.run(shown(mapButton) ? "drag @200,540 @1800,540" : "tap home");
    return true;
}

// The pages listen as a whole, not each button.
bool HintFollower::tryStoryPage() {
    for (std::string_view name : storyButtons)
        for (const Clip& clip : game_.shownClips())
            if (const auto point = clip.name() == name ? play::reach(clip) : std::nullopt) {
                game_.touch("tap", *point);
                return true;
            }
    return false;
}

// The finger is on the hint button, and is lifted only once it is known where a hand has appeared.
void HintFollower::askForHint() {
    if (shown("btnConfirm")) {
        game_.run("release");
        game_.run("press btnConfirm");
    }
    if (!shown("mcWatchVideo"))
        return followHint();
    game_.run("release");
    game_.run("tap mcWatchVideo");
    game_.run("until advertCard shown");
    game_.run("until advertCard hidden");
}

void HintFollower::followHint() {
    if (const Clip hand = shown("Hand_mc1"))
        return followHand(hand);
    game_.run("release");
    if (const Clip glow = shown("hintGlow")) {
        game_.touch("tap", originOf(glow));
    } else if (const Clip arrow = shown("hintGlow2")) {
        game_.touch("tap", originOf(arrow));
        game_.run("wait 600");
    } else if (const Clip cell = blinkingCell()) {
        game_.touch("tap", originOf(cell));
    } else if (shown("mcHintContainer")) {
        game_.run("tap mcHintContainer.but");
        enterKnownAnswer(game_, plan_);
    } else if (somethingSwingsOpen()) {
        // It began while the finger was on the button, as a view that hands over to a door closes.
        return;
    } else if (onSilentBoard()) {
        // A board that gives no hint still holds what it gave: the player takes it.
        enterKnownAnswer(game_, plan_);
    } else if (!tryTouch("tap", "closeBtn") && !tryTouch("tap", "but")) {
        // Only a close-up that has nothing more to give may go without a hint.
        throw ScriptError("no hint is shown");
    }
}

// In short moves, so that whatever lies along the way is met.
void HintFollower::followHand(const Clip& hand) {
    const Point from = originOf(hand);
    game_.run("release");
    game_.run("until Hand_mc1 hidden");
    const Point way = originOf(hand) - from;
    game_.touch("press", from);
    for (double part : {.25, .5, .75, 1.})
        game_.touch("move", from + way * part);
    game_.run("release");
}

Clip HintFollower::shown(std::string_view name) {
    const std::vector<Clip> clips = game_.shownClips();
    const auto found = std::ranges::find(clips | std::views::reverse, name, &Clip::name);
    return found == clips.rend() ? Clip() : *found;
}

Clip HintFollower::blinkingCell() {
    for (const Clip& clip : game_.shownClips())
        if (clip.name().starts_with("cell") && clip.playing())
            return clip;
    return {};
}

bool HintFollower::tryTouch(const std::string& verb, std::string_view name) {
    const auto point = play::reach(shown(name));
    if (point)
        game_.touch(verb, *point);
    return point.has_value();
}

} // namespace support
