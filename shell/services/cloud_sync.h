// Keeping a copy of the record among the player's saved games.
#pragma once

#include "platform/net/reachability.h"
#include "shell/levels/hand_over.h"
#include "shell/panels/sync_pop_ups.h"
#include "shell/services/account.h"

namespace shell {

/// The side with more completed levels wins, and the local record wins a tie.
class CloudSync {
public:
    CloudSync(Core& core, HandOver& handOver, Account& account, StatusSigns& signs);

    /// Fetches the copy and lets the player choose, whatever the counts.
    void CheckSnapShots();

private:
    /// Why the copy is being loaded. Loads may overlap, so each carries its own.
    enum class Path {
        SignIn, ///< A copy that is ahead is restored silently.
        Save,   ///< A copy that is ahead is offered, once.
        Manual,
    };

    /// Gives the network a few seconds to turn out reachable.
    struct Watch {
        explicit Watch(platform::Host& host);

        platform::ReachabilityMonitor monitor;
        platform::Timer limit;
    };

    void whenReachable(Watch& watch, platform::Action action);
    void CheckNetBeforeSave();
    void AutoSave();

    void LoadSavedGames(Path path);
    void CreateSaveGame(Path path);
    void compare(Path path, const platform::SavedGame& game);
    void replaceDamaged(Path path, const platform::SavedGame& game);
    void offerChoice(Path path, const platform::SavedGame& game, const platform::SaveValue& copy);
    void UpdateSavedGames(Path path, platform::SavedGame game);
    void restore(const platform::SaveValue& copy);
    /// Only a player who asked for the copy is told.
    void fail(Path path);
    /// Every load ends here, however it went.
    void finish(Path path);

    Core& core_;
    HandOver& handOver_;
    Account& account_;
    StatusSigns& signs_;
    platform::Scope scope_;
    SyncPopUps popUps_;
    Watch saveWatch_, signInWatch_;
    /// A save is under way.
    bool LoadAndSave_ = false;
    /// The player has been asked since the last manual load began.
    bool sync_var_ = false;
};

} // namespace shell
