// Signing in to the game services, and the leaderboard.
#pragma once

#include "shell/panels/status_signs.h"

namespace shell {

/// Every entry to the title signs the player in, if it can.
class Account {
public:
    Account(Core& core, StatusSigns& signs);
    ~Account() { service().disconnect(); }

    platform::GameServices& service() const { return *core_.host.gameServices; }
    bool signedIn() const { return service().supported() && service().signedIn(); }

    /// The player asks to sign in.
    void login();
    void SwitchBetweenAccounts();
    void showLoginPopUp();

    /// The player has signed in or out.
    Signal<> changed;
    /// At the first sign-in of each visit to the title.
    Signal<> cloudCheckDue;

private:
    bool checkAvailability();
    void CheckPlayGamesServices();
    void signIn();
    void signInSuccessHandler();
    void submitScore();
    void onLevelCompleted(int level);
    void showLeaderBoard();
    void showStandings(const std::vector<platform::Standing>& standings);

    Core& core_;
    StatusSigns& signs_;
    platform::Scope scope_;
    /// The score has been submitted at a sign-in of this run.
    bool logcheck_ = false;
};

} // namespace shell
