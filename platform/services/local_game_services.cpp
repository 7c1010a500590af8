// Accounts, scores and saved games as files.
#include "platform/services/local_game_services.h"

#include "platform/storage/save_value.h"

#include <algorithm>

namespace platform {
namespace {

/// In the player's own storage: who signs in next.
constexpr const char* accountFile = "account.txt";
const std::string contentEnding = ".save", descriptionEnding = ".about", scoreEnding = ".score";

} // namespace

// Worked out afresh on each call, so a changed "cloudFolder" counts at once. Without one, the
// cloud lies inside the player's own storage.
Storage LocalGameServices::cloud() const {
    const std::string folder = settings_.text("cloudFolder");
    return folder.empty() ? storage_.subfolder("cloud") : Storage(folder);
}

GameServices::Availability LocalGameServices::availability() const {
    // A folder that cannot be listed is taken for something the player can put right; Unavailable
    // is never the answer here.
    return cloud().list() ? Availability::Available : Availability::PlayerCanFix;
}

void LocalGameServices::signIn(Answer<> answer) {
    scope_.post([this, answer = std::move(answer)] {
        const std::vector<std::string> accounts = settings_.list("accounts");
        if (accounts.empty())
            return answer(Failure{"there is no account"});
        // The file holds the name that signOut() left. When it is missing, or names an account
        // that is no longer in the settings, the first account signs in.
        const std::string chosen = storage_.read(accountFile).valueOr("");
        account_ = std::ranges::count(accounts, chosen) ? chosen : accounts.front();
        answer({});
    });
}

void LocalGameServices::signOut(Action signedOut) {
    scope_.post([this, signedOut = std::move(signedOut)] {
        const std::vector<std::string> accounts = settings_.list("accounts");
        // The turn wraps round: of three accounts the last has index 2, and (2 + 1) % 3 is 0, the
        // first. An empty list finds nothing, so it never reaches the division.
        if (const auto current = std::ranges::find(accounts, account_); current != accounts.end())
            storage_.replace(accountFile, accounts[(current - accounts.begin() + 1) % accounts.size()]);
        account_.clear();
        signedOut();
    });
}

std::optional<int> LocalGameServices::scoreOf(const std::string& account,
                                              const std::string& leaderboard) const {
    const auto text = cloud().subfolder(account).read(leaderboard + scoreEnding);
    // No file means no score, which is not the same as a score of 0.
    return text ? std::optional(SaveValue(*text).toInt()) : std::nullopt;
}

void LocalGameServices::submitScore(const std::string& leaderboard, int score) {
    // A missing score compares as less than any number, so the first one is written even if it is
    // 0 or negative. After that only a higher one replaces it.
    if (signedIn() && scoreOf(account_, leaderboard) < score)
        cloud().subfolder(account_).replace(leaderboard + scoreEnding, std::to_string(score));
}

void LocalGameServices::showLeaderboard(const std::string& leaderboard) {
    std::vector<Standing> standings;
    // Accounts without a score are left out, except the one signed in, which then stands at 0.
    // Equal scores keep the order of the settings, as the sort is stable.
    for (const std::string& account : settings_.list("accounts"))
        if (const auto score = scoreOf(account, leaderboard); score || account == account_)
            standings.push_back({account, score.value_or(0), account == account_});
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    scope_.post([this, standings] { screens_.leaderboard(standings); });
}

template <class Value, class Work>
void LocalGameServices::asPlayer(std::string account, Answer<Value> answer, Work work) {
    // The account is fixed when the call is made and checked again when the work runs, so a player
    // who has signed out or changed in between gets a failure, not another's folder. The
    // signedIn() test matters too: a call made while nobody was signed in carries an empty name,
    // which would match an empty account_.
    scope_.post([this, account = std::move(account), answer = std::move(answer), work = std::move(work)] {
        if (!signedIn() || account != account_)
            return answer(Failure{"the player is not signed in"});
        answer(work(cloud().subfolder(account)));
    });
}

void LocalGameServices::listSavedGames(Answer<std::vector<SavedGame>> answer) {
    asPlayer(account_, std::move(answer), [this](const Storage& folder) -> Result<std::vector<SavedGame>> {
        const auto files = folder.list();
        if (!files)
            return Failure{files.error()};
        std::vector<SavedGame> games;
        // Only the content files count: "first.save" gives the game "first", while descriptions
        // and scores in the same folder are passed over. Descriptions and contents stay empty
        // until openSavedGame().
        for (const std::string& file : *files)
            if (file.ends_with(contentEnding))
                games.push_back({account_, file.substr(0, file.size() - contentEnding.size())});
        return games;
    });
}

// It is listed only from its first save on, so nobody ever opens an empty one.
void LocalGameServices::createSavedGame(const std::string& name, Answer<SavedGame> answer) {
    asPlayer(account_, std::move(answer), [this, name](Storage folder) -> Result<SavedGame> {
        if (const Result<> made = folder.replace(name + descriptionEnding, ""); !made)
            return Failure{made.error()};
        return SavedGame{account_, name};
    });
}

void LocalGameServices::openSavedGame(const SavedGame& game, Answer<SavedGame> answer) {
    asPlayer(game.account, std::move(answer), [game](const Storage& folder) -> Result<SavedGame> {
        // The content must be there, but a missing description merely reads as empty.
        const auto content = folder.read(game.name + contentEnding);
        if (!content)
            return Failure{content.error()};
        return SavedGame{game.account, game.name, folder.read(game.name + descriptionEnding).valueOr(""),
                         *content};
    });
}

void LocalGameServices::save(const SavedGame& game, Answer<> answer) {
    asPlayer(game.account, std::move(answer), [game](Storage folder) {
        // The content goes first, and the description is written only once that has worked.
        const Result<> saved = folder.replace(game.name + contentEnding, game.content);
        return saved ? folder.replace(game.name + descriptionEnding, game.description) : saved;
    });
}

void LocalGameServices::setAside(const SavedGame& game, Answer<> answer) {
    // Without its ending the file is no longer listed. The description stays where it is.
    asPlayer(game.account, std::move(answer),
             [game](Storage folder) { return folder.renameAside(game.name + contentEnding); });
}

} // namespace platform
