// Paying the update reward.
#include "shell/panels/update_reward.h"

namespace shell {

namespace {

constexpr int rewardCoins = 10;

} // namespace

UpdateReward::UpdateReward(Core& core, Purse& purse) : core_(core), purse_(purse) {
    core.timeline.onEnter(Frame::Title, [this] {
        core_.timeline.visit().onPress(core_.clip("rewardPanel.claim"), [this] { ClaimBonus(); });
    });
}

// One write stores both changes, so that the reward can be neither lost nor paid twice.
void UpdateReward::ClaimBonus() {
    core_.record.TotalHintCount.add(rewardCoins);
    core_.record.IsUpdateClicked.put(false);
    purse_.updateCoins();
    core_.clip("rewardPanel").hide();
    core_.sounds.ClickSound();
}

} // namespace shell
