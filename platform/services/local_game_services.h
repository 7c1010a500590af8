// Game services that need no network: their cloud is a folder, which several installs may share.
#pragma once

#include "platform/display/scope.h"
#include "platform/services/game_services.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"

namespace platform {

/// The accounts are named in the settings, and signing out passes the turn to the next. Each has a subfolder
/// of the cloud, with NAME.save and NAME.about for a saved game and ID.score for a leaderboard.
/// The last save wins, so there are no conflicts.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(Stage& stage, Storage storage, const Settings& settings)
        : scope_(stage), storage_(std::move(storage)), settings_(settings) {}

    void connect(ServiceScreens screens) override { screens_ = std::move(screens); }
    void disconnect() override { scope_.clear(); }

    bool supported() const override { return settings_.flag("gameServices"); }
    Availability availability() const override;
    void showErrorDialog() override { scope_.post(screens_.error); }
    void initialise(Action initialised) override { scope_.post(std::move(initialised)); }

    bool signedIn() const override { return !account_.empty(); }
    void signIn(Answer<> answer) override;
    void signOut(Action signedOut) override;

    void submitScore(const std::string& leaderboard, int score) override;
    void showLeaderboard(const std::string& leaderboard) override;

    void listSavedGames(Answer<std::vector<SavedGame>> answer) override;
    void createSavedGame(const std::string& name, Answer<SavedGame> answer) override;
    void openSavedGame(const SavedGame& game, Answer<SavedGame> answer) override;
    void save(const SavedGame& game, Answer<> answer) override;
    void setAside(const SavedGame& game, Answer<> answer) override;

private:
    Storage cloud() const;
    std::optional<int> scoreOf(const std::string& account, const std::string& leaderboard) const;
    /// Does the work in the account's folder in a later turn, if that account is then signed in.
    template <class Value, class Work> void asPlayer(std::string account, Answer<Value> answer, Work work);

    Scope scope_;
    Storage storage_;
    const Settings& settings_;
    ServiceScreens screens_;
    /// Empty while nobody is signed in.
    std::string account_;
};

} // namespace platform
