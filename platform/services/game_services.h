// The service that signs players in, ranks them and keeps their saved games.
#pragma once

#include "platform/result.h"

#include <functional>
#include <vector>

namespace platform {

struct SavedGame {
    std::string account, name;
    /// Empty until the game has been opened.
    std::string description{}, content{};
};

struct Standing {
    std::string player;
    int score = 0;
    bool signedIn = false;
};

/// What the game draws for a service that has no screens of its own.
struct ServiceScreens {
    /// The best comes first.
    std::function<void(const std::vector<Standing>&)> leaderboard;
    std::function<void()> error;
};

/// Every answer comes in a later turn, and none after `disconnect`.
class GameServices {
public:
    template <class Value = std::monostate> using Answer = std::function<void(Result<Value>)>;

    enum class Availability { Available, PlayerCanFix, Unavailable };

    virtual ~GameServices() = default;

    virtual void connect(ServiceScreens screens) = 0;
    virtual void disconnect() = 0;

    virtual bool supported() const = 0;
    virtual Availability availability() const = 0;
    virtual void showErrorDialog() = 0;
    virtual void initialise(std::function<void()> initialised) = 0;

    virtual bool signedIn() const = 0;
    virtual void signIn(Answer<> answer) = 0;
    virtual void signOut(std::function<void()> signedOut) = 0;

    /// A score that cannot be taken is lost.
    virtual void submitScore(const std::string& leaderboard, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;

    /// These five serve the player who is signed in, and fail for any other's saved game.
    virtual void listSavedGames(Answer<std::vector<SavedGame>> answer) = 0;
    virtual void createSavedGame(const std::string& name, Answer<SavedGame> answer) = 0;
    virtual void openSavedGame(const SavedGame& game, Answer<SavedGame> answer) = 0;
    /// A conflict counts as a failure.
    virtual void save(const SavedGame& game, Answer<> answer) = 0;
    /// Takes a damaged one off the list without destroying it.
    virtual void setAside(const SavedGame& game, Answer<> answer) = 0;
};

} // namespace platform
