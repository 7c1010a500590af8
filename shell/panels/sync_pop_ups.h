// The pop-ups in which the player waits for the cloud copy, and chooses between it and the local record.
#pragma once

#include "shell/core.h"

namespace shell {

class SyncPopUps {
public:
    /// The frames of the pop-up's question.
    enum class Kind { Requested = 1, CloudAhead };

    struct Progress {
        int levels, coins;
    };

    /// An action runs once the player has confirmed it. Closing the pop-up runs neither.
    struct Choice {
        Kind kind;
        Progress cloud, local;
        platform::Action takeCloud, keepLocal;
    };

    explicit SyncPopUps(Core& core) : core_(core), scope_(core.host.stage) {}

    void ShowSyncPop(const Choice& choice);
    /// For a question that no longer holds.
    void withdrawChoice() { core_.clip("SYNC_POP").hide(); }

    void ShowRetrievePop();
    void hideRetrievePop();

private:
    /// The frames of the confirmation's warning.
    enum class Side { Local = 1, Cloud };

    void askToConfirm(Side side, platform::Action action);

    Core& core_;
    platform::Scope scope_;
    /// Hides the retrieve pop-up when its load never answers.
    platform::Timer RetDrive_;
};

} // namespace shell
