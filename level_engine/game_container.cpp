// A level outside play: its title page, the start of each game and the congratulation.
#include "level_engine/game_container.h"

#include "level_engine/hints/hint_check.h"
#include "level_engine/level.h"
#include "level_engine/title_page.h"
#include "level_engine/views/puzzle_frame.h"
#include "platform/package/package.h"

namespace level_engine {

using platform::Clip;

namespace {

// Runs a level outside its puzzles by sending one timeline to the frames "empty", "start", "game"
// and "cong". Calls such as replay and finish mainly choose a frame, and the handler attached to
// it does the work. The Level exists only from the game handler until endGame, so the getters fall
// back to empty values or the last final time, and calls such as pause and updateCoins do nothing
// without it.
class GameContainer final : public LevelContainer {
public:
    GameContainer(LevelHost& host, LevelData data);

    void getAccess() override { gameMc_.gotoAndStop("empty"); }
    void startPlay() override;
    void replay() override;
    void finish() override { gameMc_.gotoAndStop("cong"); }
    void pause() override;
    void resume() override;

    void gamesound() override { sounds_.gamesound(gameMc_.currentLabel()); }
    void playsound(std::string_view effect) override { sounds_.playsound(effect); }
    void soundComplete() override { sounds_.soundComplete(); }
    void updateCoins() override;
    void enabletrue() override;

    Clip root() const override { return root_; }
    Clip gameMc() const override { return gameMc_; }
    bool inPlay() const override { return level_ != nullptr; }
    Clip mcGamePlayUI() const override { return level_ ? level_->hud.mcGamePlayUI : Clip(); }
    Clip settingMc() const override { return level_ ? level_->hud.settingMc : Clip(); }
    Clip mcGameCong() const override { return mcGameCong_; }
    int timeCount() const override { return level_ ? level_->clock.seconds() : finalTime_; }
    int videoID1() const override { return level_ ? level_->puzzles.videoID1() : 0; }
    std::vector<int> items() const override {
        return level_ ? level_->inventory.items() : std::vector<int>();
    }
    Clip slotOf(int item) const override;

private:
    void startHandler();
    void gameHandler();
    void congHandler();
    void endGame();

    LevelHost& host_;
    // Declared before the sounds, which are built from it.
    const LevelData data_;
    LevelSounds sounds_;
    platform::Scope scope_;
    // The order counts here too: the second clip is looked up inside the first.
    const Clip root_, gameMc_;
    TitlePage titlePage_;
    /// Null outside play.
    std::unique_ptr<Level> level_;
    Clip mcGameCong_;
    int finalTime_ = 0;
};

GameContainer::GameContainer(LevelHost& host, LevelData data)
    : host_(host), data_(std::move(data)), sounds_(host, data_), scope_(host.stage()),
      root_(host.domain().create("LevelRoot", "MainRefMc")), gameMc_(root_["gamecontainer.gameMc"]),
      titlePage_(host, *this, root_["gamecontainer.titilepage"]) {
    // A faulty hint table throws here, before any frame handler is attached.
    checkHints(data_.hints);
    checkPuzzles(data_.puzzles);
    // This frame passes straight on, so getAccess ends at the title page.
    scope_.onFrame(gameMc_, "empty", [this] { gameMc_.gotoAndStop("start"); });
    scope_.onFrame(gameMc_, "start", [this] { startHandler(); });
    scope_.onFrame(gameMc_, "game", [this] { gameHandler(); });
    scope_.onFrame(gameMc_, "cong", [this] { congHandler(); });
}

void GameContainer::startPlay() {
    // Saved progress is left alone and play goes on. Without any, replay clears the save first.
    if (LevelState(host_).hasProgress())
        gameMc_.gotoAndStop("game");
    else
        replay();
}

void GameContainer::replay() {
    host_.clearLevelSave();
    gameMc_.gotoAndStop("game");
}

void GameContainer::pause() {
    if (!level_)
        return;
    level_->clock.stop();
    // A held piece is let go as well, since endGame also comes through here.
    level_->drag.cancel();
}

void GameContainer::resume() {
    if (!level_)
        return;
    level_->clock.start();
    gamesound();
}

void GameContainer::updateCoins() {
    if (level_)
        level_->hud.updateCoins();
}

void GameContainer::enabletrue() {
    if (level_)
        level_->input.enabletrue();
}

Clip GameContainer::slotOf(int item) const {
    // Number 0, which also stands for having no level, gives an empty clip.
    const int number = level_ ? level_->inventory.slotNumber(item) : 0;
    return number ? level_->strip.slot(number) : Clip();
}

void GameContainer::startHandler() {
    endGame();
    titlePage_.show();
}

void GameContainer::gameHandler() {
    // On a replay the old level goes before its successor is built on the same clip.
    endGame();
    titlePage_.hide();
    mcGameCong_ = {};
    level_ = std::make_unique<Level>(host_, data_, sounds_, gameMc_);
    // Called once the pointer is set, so that anything asking the container during the start finds
    // the level in play.
    level_->startgame();
}

void GameContainer::congHandler() {
    // Read while the level still exists. After endGame, timeCount would return the previous final
    // time.
    finalTime_ = timeCount();
    endGame();
    mcGameCong_ = host_.domain().create("MfgameCong", "mcGameCong");
    gameMc_["congUI"].addChild(mcGameCong_);
    host_.shared_object();
    host_.clearLevelSave();
}

// It is usually one of the game's own handlers that ends it.
void GameContainer::endGame() {
    pause();
    // Handed to the stage rather than destroyed here, because the running handler may belong to
    // this very level. Before the first game the pointer handed over is null.
    host_.stage().discard(std::move(level_));
    // The level may have ended with input switched off, and the same clip serves the next frame.
    gameMc_.setInput(true);
}

} // namespace

std::unique_ptr<LevelContainer> makeContainer(LevelHost& host, LevelData data) {
    return std::make_unique<GameContainer>(host, std::move(data));
}

} // namespace level_engine
