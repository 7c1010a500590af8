// The shell as a level and its interface see it. Every request goes on to the part that serves it.
#pragma once

#include "shell/levels/completion.h"
#include "shell/paid_help/help_links.h"
#include "shell/paid_help/paid_help.h"
#include "shell/panels/contact_pop_ups.h"
#include "shell/panels/status_signs.h"
#include "shell/pause.h"
#include "shell/screens/language_chooser.h"

namespace shell {

// Joins two interfaces in one object, so that the level and its interface library share a single
// way into the shell. It keeps no state of its own: each answer is read from the part concerned at
// the moment of the call, so a changed sound setting or coin count shows at the next question.
class LevelBridge final : public level_engine::LevelHost, public ui_library::RootAccess {
    using Answer = level_engine::Answer;
    using Help = level_engine::Help;

public:
    // Holds references alone, so copying it copies no part. Whatever it refers to must outlive the
    // bridge; GameShell::Parts sees to that by declaring the bridge after them.
    struct Parts {
        Core& core;
        HandOver& handOver;
        Completion& completion;
        Pause& pause;
        LanguageChooser& chooser;
        Links& links;
        PaidHelp& paidHelp;
        CoinsPanel& coinsPanel;
        ContactPopUps& contact;
        StatusSigns& signs;
    };

    explicit LevelBridge(Parts parts) : to_(parts) {}

    // ---- The level and its save

    platform::Stage& stage() override { return to_.core.host.stage; }
    // Returned by reference, so the domain remains the hand-over's and the caller should not keep
    // it beyond the level.
    const platform::Domain& domain() override { return to_.handOver.domain(); }
    level_engine::LevelContainer* gamecontainer() override { return to_.handOver.level(); }
    // The number comes from the hand-over, not from the record's key that is also called `ssst`.
    int ssst() const override { return to_.handOver.walkNO(); }
    platform::SaveValue levelSave() override { return to_.handOver.save(); }
    void clearLevelSave() override { to_.handOver.clearSave(); }
    // Begins the whole completion sequence, which reads the time and the panel from the attached
    // level, so a level must be attached when this is called.
    void shared_object() override { to_.completion.shared_object(); }
    void coversScreen(bool covered) override { to_.signs.cover(covered); }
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
    // The level engine has its own list of helps, which is translated to the shell's before the
    // purchase is looked up.
    bool bought(Help help, int id) const override { return to_.paidHelp.bought(kindOf(help), id); }
    void deductHintPuzzleCoins(Answer answer, int zoomID) override {
        to_.paidHelp.deductHintPuzzleCoins(answer, zoomID);
    }
    void deductnewHintPuzzleCoins(Answer answer) override { to_.paidHelp.deductnewHintPuzzleCoins(answer); }
    void deductSkipPuzzleCoins(Answer answer, int videoID1) override {
        to_.paidHelp.deductSkipPuzzleCoins(answer, videoID1);
    }
    void reduceSkip(Answer answer) override { to_.paidHelp.reduceSkip(answer); }
    void withdrawOffer() override { to_.paidHelp.withdrawOffer(); }
    void deductSkiplevelkeys(Answer answer) override { to_.paidHelp.deductSkiplevelkeys(answer); }
    // There is no separate flag: a walkthrough exists when the settings yield a link that is not
    // empty for the current level. hasSolution works likewise, with the video's number added.
    bool hasWalkthrough() const override { return !walkthroughLink(to_.core.host.settings, ssst()).empty(); }
    bool hasSolution(int videoID1) const override {
        return !solutionLink(to_.core.host.settings, ssst(), videoID1).empty();
    }
    void walkthroughFun() override { to_.paidHelp.walkthroughFun(); }
    void PuzzleVideoFun() override { to_.paidHelp.PuzzleVideoFun(); }
    void EarnPanelFun() override { to_.coinsPanel.EarnPanelFun(); }

    // ---- Links and side panels

    void shareGameFun() override { to_.links.shareGameFun(); }
    void rateusFun() override { to_.links.rateusFun(); }
    void ContactFun2() override { to_.contact.ContactFun2(); }

private:
    // The help's numeric value is the index into the table, so 0 gives Hint, 1 SpecialHint and 2
    // PuzzleSkip. The table must follow the order of the enumerators, and a new one needs an entry
    // here, as the index is not checked.
    static HelpKind kindOf(Help help) {
        constexpr HelpKind kinds[] = {HelpKind::Hint, HelpKind::SpecialHint, HelpKind::PuzzleSkip};
        return kinds[int(help)];
    }

    Parts to_;
};

} // namespace shell
