// The shell as a level and its interface see it. Every request goes on to the part that serves it.
#pragma once

#include "shell/levels/completion.h"
#include "shell/pause.h"
#include "shell/screens/language_chooser.h"

namespace shell {

class LevelBridge final : public level_engine::LevelHost, public ui_library::RootAccess {
public:
    struct Parts {
        Core& core;
        HandOver& handOver;
        Completion& completion;
        Pause& pause;
        LanguageChooser& chooser;
        Links& links;
    };

    explicit LevelBridge(Parts parts) : to_(parts) {}

    // ---- The level and its save

    platform::Stage& stage() override { return to_.core.host.stage; }
    const platform::Domain& domain() override { return to_.handOver.domain(); }
    level_engine::LevelContainer* gamecontainer() override { return to_.handOver.level(); }
    int ssst() const override { return to_.handOver.walkNO(); }
    platform::SaveValue levelSave() override { return to_.handOver.save(); }
    void clearLevelSave() override { to_.handOver.clearSave(); }
    void shared_object() override { to_.completion.shared_object(); }
    void MainMenu(ui_library::ReturnRoute route) override { to_.handOver.MainMenu(route); }
    void pauseGame() override { to_.pause.pauseGame(); }
    void langfun() override { to_.chooser.langfun(); }

    // ---- Sound

    platform::Audio& audio() override { return to_.core.host.audio; }
    bool bgsoundon() const override { return to_.core.record.bgsoundon(); }
    bool effctsound() const override { return to_.core.record.effctsound(); }
    void bgsoundvarcheck() override { to_.core.sounds.bgsoundvarcheck(); }
    void effectsoundvarcheck() override { to_.core.sounds.effectsoundvarcheck(); }
    void btnSoundFun() override { to_.core.sounds.ClickSound(); }
    void stopAllSounds() override { to_.core.sounds.stopAll(); }

    // ---- Coins and paid help

    int TotalHintCount() const override { return to_.core.record.TotalHintCount(); }
    bool bought(level_engine::Help, int) const override { return false; }
    void deductHintPuzzleCoins(level_engine::Answer answer, int) override { answer(false); }
    void deductnewHintPuzzleCoins(level_engine::Answer answer) override { answer(false); }
    void deductSkipPuzzleCoins(level_engine::Answer answer, int) override { answer(false); }
    void reduceSkip(level_engine::Answer answer) override { answer(true); }
    void deductSkiplevelkeys(level_engine::Answer answer) override { answer(false); }
    void walkthroughFun() override {}
    void PuzzleVideoFun() override {}
    void EarnPanelFun() override {}

    // ---- Links and side panels

    void shareGameFun() override { to_.links.shareGameFun(); }
    void rateusFun() override { to_.links.rateusFun(); }
    void openSocialLink(ui_library::SocialLink link) override { to_.links.openSocialLink(link); }
    void ContactFun2() override {}
    void outerfalse() override {}

private:
    Parts to_;
};

} // namespace shell
