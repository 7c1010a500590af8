// The steps of signing in and out, the score, and their two pop-ups.
#include "shell/services/account.h"

#include <algorithm>

namespace shell {

using platform::Clip;
using Availability = platform::GameServices::Availability;

namespace {

// Signs the player in whenever the title is entered, and offers a pop-up where a signed-out player
// wants the leaderboard or reaches certain levels. Every successful sign-in ends in
// signInSuccessHandler, which announces the change and asks for a cloud check. The score goes to
// the service from there and after each completed level, while standings come back through the
// callback connected at the Services frame.
constexpr double beforeNewSignInMs = 250;
constexpr int standingsShown = 5;
/// Completing one of these invites a player who is not signed in to do so.
constexpr int invitingLevels[] = {3, 9, 13, 17, 21, 24};

} // namespace

Account::Account(Core& core, StatusSigns& signs) : core_(core), signs_(signs), scope_(core.host.stage) {
    core.timeline.onEnter(Frame::Services, [this] {
        service().connect({.leaderboard = [this](const auto& standings) { showStandings(standings); },
                           .error = [this] { signs_.showNotice("cloudUnavailable"); }});
    });
    core.timeline.onEnter(Frame::Title, [this] {
        CheckPlayGamesServices();
        core_.timeline.visit().onPress(core_.clip("showlead"), [this] { showLeaderBoard(); });
    });
    core.events.levelCompleted.listen([this](int level, int) { onLevelCompleted(level); });
}

// A fault the player can fix brings up the service's own dialog but still returns false, so the
// current attempt ends there.
bool Account::checkAvailability() {
    if (!service().supported())
        return false;
    const Availability availability = service().availability();
    if (availability == Availability::PlayerCanFix)
        service().showErrorDialog();
    return availability == Availability::Available;
}

// A player who is already signed in goes straight to the success handler, so the score and the
// cloud check follow without a new sign-in.
void Account::CheckPlayGamesServices() {
    if (checkAvailability())
        service().initialise([this] { signedIn() ? signInSuccessHandler() : signIn(); });
}

void Account::login() {
    if (service().supported())
        signIn();
    else
        signs_.showNotice("cloudUnavailable");
}

void Account::signIn() {
    if (checkAvailability())
        service().signIn([this](const platform::Result<>& outcome) {
            if (outcome)
                signInSuccessHandler();
        });
}

void Account::signInSuccessHandler() {
    signs_.ShowNotiPop();
    // The exchange reads and sets the flag in one step, so a second sign-in, even to another
    // account, submits nothing here.
    if (!std::exchange(logcheck_, true))
        submitScore();
    changed();
    core_.clip("loginpopup").hide();
    // Entering the title clears this flag. It is set again before the signal goes out, so another
    // success during the same visit stops here.
    if (core_.record.CloudCheck1())
        return;
    core_.record.CloudCheck1.put(true);
    core_.record.MainStorage();
    cloudCheckDue();
}

void Account::SwitchBetweenAccounts() {
    if (!signedIn())
        return showLoginPopUp();
    service().signOut([this] {
        signs_.ShowNotiPop();
        scope_.after(beforeNewSignInMs, [this] { signIn(); });
        changed();
    });
}

void Account::showLoginPopUp() {
    const Clip popUp = core_.clip("loginpopup");
    popUp.show();
    scope_.onPress(popUp["loginBtn"], [this] { login(); });
    core_.closeOnPress(scope_, popUp["clbtn"], popUp);
}

// The count is written back as text, which is why the cloud comparison accepts both text and
// numbers.
void Account::submitScore() {
    const int score = core_.record.LearderValue();
    core_.record.sharedobj3().set("LearderValue", std::to_string(score));
    core_.record.MainStorage();
    service().submitScore(core_.host.settings.text("Lead_ID"), score);
}

void Account::onLevelCompleted(int level) {
    if (signedIn())
        submitScore();
    else if (service().supported() && std::ranges::count(invitingLevels, level))
        showLoginPopUp();
}

void Account::showLeaderBoard() {
    if (signedIn())
        return service().showLeaderboard(core_.host.settings.text("Lead_ID"));
    core_.sounds.panelSoundFun();
    showLoginPopUp();
}

void Account::showStandings(const std::vector<platform::Standing>& standings) {
    const Clip panel = core_.clip("leaderboard");
    for (int rank = 1; rank <= standingsShown; ++rank) {
        const Clip row = panel.child("rank", rank);
        // Ranks start at 1 and the vector at 0. Three standings fill rows 1 to 3 from indices 0 to
        // 2, and rows 4 and 5 are hidden and skipped, which keeps the index in range.
        row.setVisible(rank <= std::ssize(standings));
        if (!row.visible())
            continue;
        const platform::Standing& standing = standings[rank - 1];
        row.gotoAndStop(standing.signedIn ? 2 : 1);
        row["player"].setText(standing.player);
        row["score"].setText(std::to_string(standing.score));
    }
    panel.show();
    core_.closeOnPress(scope_, panel["btnClose"], panel);
}

} // namespace shell
