// Opening and closing close-ups.
#include "level_engine/views/close_ups.h"

#include "level_engine/level.h"

namespace level_engine {

using platform::Clip;
using platform::Pose;

namespace {

// Only opening uses this; closing takes the closingSeconds of the current room.
constexpr double openingSeconds = .2;

} // namespace

CloseUps::CloseUps(Level& level)
    : level_(level), scope_(level.stage), panell_(level.gameMc["panell"]),
      zoomUI1_(level.getClass("zoomUI", "zoomUI1")), stages_(level) {
    panell_.hide();
    zoomUI1_.setInput(false);
    int number = 0;
    // The seven sparkles are made from spark1 to spark7, and `sparkle(1)` gives spark1. They take
    // no input, so they cannot catch a press meant for what they mark.
    for (Clip& sparkle : sparkles_) {
        sparkle = level.getClass("hitspark", "spark" + std::to_string(++number));
        sparkle.setInput(false);
    }
}

void CloseUps::phitfun(const CloseUp& closeUp) {
    level_.GlowVisFalseFun();
    level_.sounds.playsound("panel");
    // Set before `show`, since its `showClueMark` would otherwise let the mark appear while the
    // content is still growing. `tweenContent` sets it again, but too late for that.
    moving_ = true;
    show(closeUp);
    // `show` has put the content up at full size, so this pose is the goal of the tween. It has to
    // be read before the content is shrunk onto its marker.
    const Pose full = content_.pose();
    content_.setPose(shrunkPose());
    tweenContent(full, openingSeconds, [this] { paneltweenend(); });
}

void CloseUps::paneltweenend() {
    setFramed(true);
    showClueMark();
}

void CloseUps::showAtOnce(const CloseUp& closeUp, int playingFrom) {
    // Emptying `content_` first makes `show` start the view afresh, so that `playingFrom` takes
    // effect even when the same close-up was on show before.
    putAway();
    show(closeUp, playingFrom);
}

void CloseUps::show(const CloseUp& closeUp, int playingFrom) {
    level_.hud.dimSpecialHint(true);
    panell_.show();
    panell_.gotoAndStop(closeUp.number);
    // The marker is there to be measured by `shrunkPose`, not to be seen.
    panell_["setx"].hide();
    scope_.onPress(panell_["but"], [this] { closezoom(); });

    const Clip previous = std::exchange(content_, panell_.child("n", closeUp.number));
    setFramed(true);
    // After a mere `hide`, the same close-up finds its content unchanged and keeps its stages as
    // they stand, and `playingFrom` is not used. Number 3 has the content n3, and its view runs on
    // the child mc3 if there is one, otherwise on n3 itself.
    if (content_ != previous) {
        const Clip stageClip = content_.find("mc" + std::to_string(closeUp.number));
        stages_.start(stageClip ? stageClip : content_, closeUp.view, playingFrom);
    }
    showClueMark();
}

void CloseUps::showItem(const ItemCloseUp& closeUp, int playingFrom) {
    putAway();
    level_.hud.dimSpecialHint(true);
    panell_.show();
    panell_.gotoAndStop("iner" + std::to_string(closeUp.number));
    scope_.onPress(panell_["closeBtn"], [this] { closeItem(); });
    content_ = panell_["mc"];
    stages_.start(content_, closeUp.view, playingFrom);
    showClueMark();
}

void CloseUps::closezoom() {
    level_.sounds.stopSound();
    level_.sounds.playsound("Mclosebtn");
    level_.GlowVisFalseFun();
    level_.drag.NewClickFun();
    level_.hud.dimSpecialHint(false);
    // A room must be current here, for its closing time. The full pose is put back before
    // `closeAtOnce`, which empties `content_`.
    tweenContent(shrunkPose(), level_.scenes.current()->closingSeconds, [this, full = content_.pose()] {
        content_.setPose(full);
        closeAtOnce();
    });
    // The room is brought up to date while the close-up still shrinks over it, and again by
    // `closeAtOnce` at the end.
    level_.scenes.updatecheckFun();
}

void CloseUps::closeItem() {
    level_.sounds.playsound("Mclosebtn");
    level_.GlowVisFalseFun();
    closeAtOnce();
}

void CloseUps::closeAtOnce() {
    putAway();
    level_.drag.NewClickFun();
    level_.scenes.updatecheckFun();
}

void CloseUps::hide() {
    panell_.hide();
    level_.hud.dimSpecialHint(false);
}

// Passing through the last frame makes the first close-up's clips afresh, like those of any other.
void CloseUps::putAway() {
    hide();
    // The stages stop while their clip still stands, because dropping a finished step gives that
    // clip its input back.
    stages_.stop();
    content_ = {};
    panell_.gotoAndStop(panell_.totalFrames());
    panell_.gotoAndStop(1);
}

void CloseUps::setFramed(bool framed) {
    panell_["but"].setVisible(framed);
    if (framed)
        content_["zoomUI2"].addChild(zoomUI1_);
    else
        zoomUI1_.removeFromParent();
}

void CloseUps::showClueMark() {
    const View* view = stages_.view();
    if (!view || !view->clueMark)
        return;
    const ClueMark& mark = *view->clueMark;
    const LevelState& state = level_.state;
    const bool earned = state[mark.flag] >= 1 || mark.alsoEarned.holds(level_);
    // With a mark whose stage is 3, an earned clue shows while the view's variable is 0 to 2 and
    // goes at 3. The clip that shows it bears the name of the flag.
    content_.find(mark.flag.name).setVisible(earned && state[view->variable] < mark.stage && !moving_);
}

void CloseUps::earnClueMark(int page) {
    if (const View* view = stages_.view(); isOpen() && view && view->clueMark && view->clueMark->page == page)
        level_.state.raise(view->clueMark->flag, 1);
    showClueMark();
}

Pose CloseUps::shrunkPose() const {
    const platform::Rect full = content_.bounds(), marker = panell_["setx"].bounds();
    const double across = marker.width / full.width, down = marker.height / full.height;
    const platform::Point from = panell_.fromStage(full.centre()), to = panell_.fromStage(marker.centre());
    Pose pose = content_.pose();
    pose.x = to.x - (from.x - pose.x) * across;
    pose.y = to.y - (from.y - pose.y) * down;
    pose.scaleX *= across;
    pose.scaleY *= down;
    return pose;
}

void CloseUps::tweenContent(const Pose& to, double seconds, platform::Action done) {
    moving_ = true;
    level_.input.hold(Busy::CloseUp);
    panell_["but"].hide();
    scope_.tween(content_, seconds, {.x = to.x, .y = to.y, .scaleX = to.scaleX, .scaleY = to.scaleY},
                 [this, done] {
                     // Cleared before `done` runs, so that `showClueMark` in `paneltweenend` can
                     // show the mark.
                     moving_ = false;
                     level_.input.release(Busy::CloseUp);
                     done();
                 });
}

} // namespace level_engine
