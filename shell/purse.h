// The coin balance, and every place that shows it.
#pragma once

#include "shell/levels/hand_over.h"

namespace shell {

class Purse {
public:
    Purse(Core& core, HandOver& handOver);

    /// Follows every change of the balance: refreshes its displays and writes the record.
    void updateCoins();
    /// Adds to what the current level has cost so far.
    void CalculateCoinsSpent(int coins);

private:
    Core& core_;
    HandOver& handOver_;
};

} // namespace shell
