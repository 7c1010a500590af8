// Starting and leaving a level.
#include "shell/levels/hand_over.h"

namespace shell {

using ui_library::ReturnRoute;

/// The level comes last, so that it is gone before its code is unloaded.
struct HandOver::Loaded {
    platform::Domain domain;
    std::unique_ptr<level_engine::LevelContainer> level;
};

// The level number travels through the record: HandOver::load() takes it from ssst, not from an
// argument. Both values are therefore put before the record is stored and the frame changes.
void GameLoadfun1(Core& core, int level) {
    core.record.ssst.put(level);
    core.record.levelComplete.put(false);
    core.record.MainStorage();
    core.timeline.go(Frame::GamePage);
}

// Resets the level but keeps loaded_, so level() turns null while domain() still answers with the
// level's package.
void HandOver::dropLevel() {
    if (!level())
        return;
    level()->root().removeFromParent();
    loaded_->level.reset();
}

level_engine::LevelContainer* HandOver::level() const {
    return loaded_ ? loaded_->level.get() : nullptr;
}

bool HandOver::levelFinished() const {
    return level() && level()->gameMc().currentLabel() == "cong";
}

const platform::Domain& HandOver::domain() const {
    return loaded_ ? loaded_->domain : core_.library;
}

// The entry point is looked up before the package is moved into the domain and before any member
// changes. The number, the save and the domain are in place before create() runs, so the getters
// already answer for the new level while it is being built.
void HandOver::load(std::shared_ptr<platform::Package> package, level_engine::LevelHost& host) {
    auto* const create = package->entryPoint<level_engine::CreateLevel>(level_engine::createLevelName);
    walkNO_ = core_.record.ssst();
    save_ = core_.groups.CreateStoreFun(walkNO_);
    loaded_ = std::make_shared<Loaded>(Loaded{platform::Domain(core_.host.stage, &core_.library), nullptr});
    loaded_->domain.add(std::move(package));
    create(host, loaded_->level);
}

void HandOver::FileAfterloaded(std::shared_ptr<platform::Package> package, level_engine::LevelHost& host) {
    load(std::move(package), host);
    // The record is touched only after load() has returned, so a refused package leaves no entry
    // in these lists.
    StateRecord& record = core_.record;
    record.RarrWaitingRemove.append(walkNO_);
    record.LevelOpenedArr.append(walkNO_);
    record.lastEntryNo.put(walkNO_);
    record.levelComplete.put(false);

    core_.clip("MC1").addChild(level()->root());
    core_.clip("hidepanel").setVisible(walkNO_ != 1);
    level()->getAccess();
    core_.events.levelStarted(walkNO_);
    core_.sounds.stopAll();
    level()->startPlay();
}

// Needs an attached level. One that is still in play has its progress count set to 0; otherwise
// the count stays as it is. The save is written in both cases.
void HandOver::storeLevel() {
    if (level()->inPlay())
        core_.record.PROGRESS_COUNT.set(walkNO_, 0);
    core_.groups.storeData1(walkNO_, save_);
}

void HandOver::clearSave() {
    save_ = platform::SaveValue::object();
    core_.groups.storeData1(walkNO_, save_);
}

void HandOver::detach() {
    level()->pause();
    storeLevel();
    level()->root().removeFromParent();
    // Emptying loaded_ before levelLeft is raised means that its listeners already get null from
    // level().
    std::shared_ptr<Loaded> leftover = std::move(loaded_);
    core_.events.levelLeft();
    // The press that brought us here may still be running the level's code.
    core_.host.stage.discard(std::move(leftover));
}

void HandOver::MainMenu(ReturnRoute route) {
    core_.record.LastEntryLevel.put(core_.record.ssst());
    if (level())
        detach();
    core_.sounds.gamesound1();
    core_.sounds.storeSwitches();
    core_.timeline.go(route == ReturnRoute::Title ? Frame::Title : Frame::SelectionLevel);
    if (route == ReturnRoute::Reset) {
        core_.sounds.stopAll();
        core_.sounds.Playsound("Marrowsnd");
        // This has to follow detach(), which has just stored the old save for the same level; the
        // empty save is then the one left in the group file.
        clearSave();
        GameLoadfun1(core_, walkNO_);
    }
}

} // namespace shell
