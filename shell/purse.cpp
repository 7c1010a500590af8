// Showing and storing the coin balance.
#include "shell/purse.h"

namespace shell {

// Brings the displays of the coin balance and the stored record into line with the live count. The
// count is changed first, and updateCoins then shows and writes it; a restored record and the
// start of a level call it too. What a level has cost is counted apart from the balance.
Purse::Purse(Core& core, HandOver& handOver) : core_(core), handOver_(handOver) {
    core.events.recordRestored.listen([this] { updateCoins(); });
    core.events.levelStarted.listen([this](int) { updateCoins(); });
}

void Purse::updateCoins() {
    StateRecord& record = core_.record;
    const std::string balance = std::to_string(record.TotalHintCount());
    if (const Frame frame = core_.timeline.frame(); frame == Frame::Title || frame == Frame::SelectionLevel)
        core_.clip("coins_mc.txtCoins").setText(balance);
    if (handOver_.levelFinished())
        handOver_.level()->mcGameCong()["starText"].setText(balance);
    else if (auto* level = handOver_.level())
        level->updateCoins();
    core_.events.coinsShown();

    // A live value reaches the file only by way of the record, so both are put before the write.
    record.TotalHintCount.put();
    record.TotalEnergyCount.put();
    record.MainStorage();
}

void Purse::CalculateCoinsSpent(int coins) {
    const int level = core_.record.ssst();
    // A level without a count reads 0, so spending 5 and then 10 coins gives 5 and then 15.
    core_.record.SpentCount.set(level, core_.record.SpentCount.at(level) + coins);
}

} // namespace shell
