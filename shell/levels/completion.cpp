// Recording a completed level and congratulating the player.
#include "shell/levels/completion.h"

namespace shell {

using platform::Clip;
using ui_library::ReturnRoute;

namespace {

constexpr int fullProgress = 100;

void advanceRound(NumberKey& frame, int frames) {
    // Frames count from 1: with three of them, 1 becomes 2, 2 becomes 3, and 3 % 3 + 1 returns to
    // 1.
    frame.put(frame() % frames + 1);
}

// Counts afresh from the record instead of adding one, so completing a level again does not raise
// the total.
int countCompleted(const StateRecord& record) {
    int count = 0;
    for (int level = 1; level <= totalLevels; ++level)
        count += record.levelCompleted(level);
    return count;
}

} // namespace

Completion::Completion(Core& core, HandOver& handOver, LevelCache& cache, LevelMap& levelMap, Links& links)
    : core_(core), handOver_(handOver), cache_(cache), levelMap_(levelMap), links_(links),
      buttons_(core.host.stage) {
    // The stars and button handlers refer to clips on the level's own panel, so they are dropped
    // before its code is unloaded.
    core.events.levelLeft.listen([this] { closePanel(); });
}

// Runs once the level is solved, with the level still attached. The record is written first, then
// the panel is filled, and listeners are told last, so that they find both ready.
void Completion::shared_object() {
    const int level = handOver_.walkNO();
    const int seconds = handOver_.level()->timeCount();
    const int stars = ratingFor(seconds).stars;
    // Read now because recordCompletion sets it back to zero, and the listeners at the end still
    // need the amount.
    const int coinsSpent = core_.record.SpentCount.at(level);
    recordCompletion(level, stars);
    cache_.DeleteFile(level);

    const Clip panel = handOver_.level()->mcGameCong();
    fillPanel(panel, level, seconds);
    showPromotions(panel, level);
    Nxtadd(panel, level);
    congsound(level);
    // levelComplete() is a single flag, not to be confused with levelCompleted(level), which is
    // asked of each level. While it is set, no stars, score or new rating are given.
    if (!core_.record.levelComplete())
        stars_.emplace(core_, panel["star"], stars);
    core_.events.levelCompleted(level, coinsSpent);
}

void Completion::recordCompletion(int level, int stars) {
    StateRecord& record = core_.record;
    record.sharedobj3().set(levelKey(level), platform::SaveValue::object());
    record.completed.mark(levelKey(level));
    record.completed.put();
    // Counted after the mark above, so that this level is included.
    record.LearderValue.put(countCompleted(record));
    if (!record.levelComplete()) {
        // A full rating is final: a slower run later cannot lower it.
        if (record.StarArray1.at(level) != mostStars)
            record.StarArray1.set(level, stars);
        if (level == totalLevels)
            record.completed.mark("S" + levelKey(level));
    }
    record.SpentCount.set(level, 0);
    record.PROGRESS_COUNT.set(level, fullProgress);
    record.LastEntryLevel.put(level);
    // Replaying a level must not list the next one twice.
    record.LevelOpenedArr.appendIfAbsent(level + 1);
    record.lastEntryNo.put(level + 1);
    // Comes last, so that the keys set above are stored together.
    record.MainStorage();
}

void Completion::fillPanel(const Clip& panel, int level, int seconds) {
    const int score = core_.record.levelComplete() ? 0 : ratingFor(seconds).score;
    panel["scorepan.score1"].setText(std::to_string(score));
    panel["timeText"].setText(playTimeText(seconds));
    panel["starText"].setText(std::to_string(core_.record.TotalHintCount()));
    panel["reward"].hide();
    panel["star"].gotoAndStop("s1");
    for (const char* field : {"lnum.txt", "star.levelNo.txt"})
        panel[field].setText(std::to_string(level));

    // The first level ends on a banner in place of the stars.
    panel["winn"].setVisible(level == 1);
    for (const char* name : {"dtxt", "star", "wingsdepth.startdepth"})
        panel[name].setVisible(level != 1);
}

// Silence comes first, or the new sound would be stopped too. The first level has a sound of its
// own, and none at all while levelComplete() is set.
void Completion::congsound(int level) {
    core_.sounds.stopAll();
    if (level != 1)
        core_.sounds.Playsound("congg");
    else if (!core_.record.levelComplete())
        core_.sounds.Playsound("conggsad");
}

void Completion::showPromotions(const Clip& panel, int level) {
    StateRecord& record = core_.record;
    const Clip tile = panel["promo1a.promo1"], makerButton = panel["promo2a.promo2"];
    tile.setVisible(level != 1);
    tile.gotoAndStop(record.fpromo1());
    // The frame number is copied into the handler before the round advances below, so a press
    // opens the game on show and not the next one.
    buttons_.onPress(tile, [this, game = record.fpromo1()] { links_.openOtherGame(game); });
    advanceRound(record.fpromo1, StateRecord::firstTileFrames);
    advanceRound(record.fpromo2, StateRecord::secondTileFrames);

    makerButton.setVisible(level != 1 && level != totalLevels);
    buttons_.onPress(makerButton, [this] { links_.promotionFun(); });
}

// The last level has no successor, so "nmoreg" takes the place of "mcNext" there. Handlers are set
// on both; visibility decides which one the player sees.
void Completion::Nxtadd(const Clip& panel, int level) {
    panel["mcNext"].setVisible(level != totalLevels);
    panel["nmoreg"].setVisible(level == totalLevels);
    buttons_.onPress(panel["mcNext"], [this, level] { NextlevelFun(level); });
    buttons_.onPress(panel["nmoreg"], [this] { links_.promotionFun(); });
    buttons_.onPress(panel["playagnbtn1"], [this, level] { Nplayagnfn(level); });
    for (const auto& [name, link] : socialButtons)
        buttons_.onClick(panel[name], [this, link = link] { links_.openSocialLink(link); });
    buttons_.onPress(panel["Rate_Mc"], [this] {
        links_.rateusFun();
        core_.sounds.ClickSound();
    });
    buttons_.onPress(panel["Home_btn"], [this] {
        handOver_.MainMenu(ReturnRoute::LevelMap);
        core_.sounds.ClickSound();
    });
}

void Completion::NextlevelFun(int level) {
    StateRecord& record = core_.record;
    // Takes the place of the level + 1 that recordCompletion stored.
    record.lastEntryNo.put(level);
    record.chapterNum.put();
    handOver_.MainMenu(ReturnRoute::LevelMap);
    // With a total of 10, level 9 goes on to load level 10, while level 10 leads to the notice on
    // the map.
    if (level < record.swftotal()) {
        core_.sounds.ClickSound();
        return GameLoadfun1(core_, level + 1);
    }
    record.ssst.put(level + 1);
    record.MainStorage();
    levelMap_.showComingSoon();
}

// The panel's handlers go first, as it belongs to the level about to restart.
void Completion::Nplayagnfn(int level) {
    closePanel();
    core_.record.lastEntryNo.put(level);
    // Cleared so that the next completion is scored and rated again.
    core_.record.levelComplete.put(false);
    core_.record.MainStorage();
    // Must precede the level's sound below, which it would otherwise cut off.
    core_.sounds.stopAll();
    handOver_.level()->playsound("Marrowsnd");
    handOver_.level()->replay();
    core_.events.levelReplayed();
}

// Can be called when nothing is open: resetting an empty `stars_` does nothing.
void Completion::closePanel() {
    stars_.reset();
    buttons_.clear();
}

} // namespace shell
