// Filling and answering the cloud's pop-ups.
#include "shell/panels/sync_pop_ups.h"

namespace shell {

using platform::Clip;

namespace {

// Runs two pop-ups: one waits for the cloud copy, the other asks which progress to keep. Showing
// the question ends the waiting. Either answer passes through askToConfirm, which runs the chosen
// action only after a yes; a no leads back to the question.
constexpr double longestLoadMs = 20'000;

} // namespace

void SyncPopUps::ShowSyncPop(const Choice& choice) {
    const Clip popUp = core_.clip("SYNC_POP");
    const std::pair<const char*, int> counts[] = {{"lvl_count", choice.cloud.levels},
                                                  {"coin_count", choice.cloud.coins},
                                                  {"lvl_count_local", choice.local.levels},
                                                  {"coin_count_local", choice.local.coins}};
    for (const auto& [field, count] : counts)
        popUp[field].setText(std::to_string(count));
    // The kind is itself the frame number: 1 for Requested, 2 for CloudAhead.
    popUp["cloud_alert"].gotoAndStop(int(choice.kind));
    // A confirmation left open by an earlier question must not cover this one.
    popUp["alert"].hide();
    popUp.show();
    hideRetrievePop();

    // The action is copied into the handler, since the press may come long after the reference to
    // choice has ended.
    scope_.onPress(popUp["LoadcloudSave"],
                   [this, take = choice.takeCloud] { askToConfirm(Side::Cloud, take); });
    scope_.onPress(popUp["LoadlocalSave"],
                   [this, keep = choice.keepLocal] { askToConfirm(Side::Local, keep); });
    core_.closeOnPress(scope_, popUp["btnClose"], popUp);
}

void SyncPopUps::askToConfirm(Side side, platform::Action action) {
    const Clip popUp = core_.clip("SYNC_POP"), alert = popUp["alert"];
    core_.sounds.ClickSound();
    alert["sure_txt"].gotoAndStop(int(side));
    alert.show();
    scope_.onPress(alert["no"], [alert] { alert.hide(); });
    scope_.onPress(alert["yes"], [popUp, alert, action = std::move(action)] {
        alert.hide();
        popUp.hide();
        // Runs last, so that a pop-up which the action opens is not hidden again here.
        action();
    });
}

void SyncPopUps::ShowRetrievePop() {
    core_.clip("RT_POP").show();
    core_.clip("RT_POP.pros").gotoAndPlay(2);
    // The 20 seconds of an earlier wait would otherwise end this one early.
    RetDrive_.cancel();
    RetDrive_ = scope_.after(longestLoadMs, [this] { hideRetrievePop(); });
}

void SyncPopUps::hideRetrievePop() {
    RetDrive_.cancel();
    core_.clip("RT_POP").hide();
    core_.clip("RT_POP.pros").gotoAndStop(1);
}

} // namespace shell
