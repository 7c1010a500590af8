// Claiming the coins for an update. RemoteConfig decides when the panel shows.
#pragma once

#include "shell/purse.h"

namespace shell {

class UpdateReward {
public:
    UpdateReward(Core& core, Purse& purse);

private:
    void ClaimBonus();

    Core& core_;
    Purse& purse_;
};

} // namespace shell
