// Earning coins while a request for help waits, and offering that help again.
#include "shell/paid_help/paid_help.h"

namespace shell {

namespace {

/// In the early levels, this hint is a film, and adverts watched for it are counted apart.
constexpr int videoHint = 95491, lastVideoHintLevel = 10;

} // namespace

void PaidHelp::listenForCoins() {
    adverts_.videoOpened.listen([this] { logPlacements(); });
    adverts_.videoRewarded.listen([this] { doWatchVideoAction(); });
    adverts_.videoAwaited.listen([this](bool awaited) {
        for (const ConfirmPanel& panel : panels_)
            panel.showAdvertAwaited(awaited);
    });
    core_.events.coinsShown.listen([this] {
        for (const ConfirmPanel& panel : panels_)
            panel.showBalance();
    });
    coinsPanel_.dismissed.listen([this] {
        // The help is offered again first. If its panel is not visible after that, the player has
        // nothing left to answer and the request is withdrawn; otherwise it keeps waiting.
        checkYouHaveEnoughCoins();
        if (pending_ && !panelOf(pending_->kind).visible())
            withdraw();
    });
}

// Needs a waiting request. Kinds that open a link have their panel hidden first, while the others
// stay open beneath the coins panel.
void PaidHelp::getCoins() {
    if (rulesOf(pending_->kind).opensLink)
        panelOf(pending_->kind).hide();
    coinsPanel_.earnCoins();
}

void PaidHelp::watchAdvert() {
    // For these two kinds the mark is cleared before the advert, so that it is set again only if
    // this one brings its reward.
    if (pending_->kind == HelpKind::Hint || pending_->kind == HelpKind::PuzzleSkip)
        videoseen_ = false;
    adverts_.displayIncentivizedAd();
}

void PaidHelp::doWatchVideoAction() {
    // Worked out before anything else, because checkYouHaveEnoughCoins() may close the coins panel
    // and so change the answer. The reward is also added before that check, so that it counts
    // towards the price.
    const bool onConfirmPanel = pending_ && !coinsPanel_.visible();
    videoseen_ |= onConfirmPanel;
    core_.record.TotalHintCount.add(ui_library::advertReward);
    purse_.updateCoins();
    checkYouHaveEnoughCoins();
    if (!onConfirmPanel)
        core_.events.coinsEarned();
}

// Does nothing while the coins fall short. Otherwise the coins panel is closed before the offer,
// so that it does not cover it.
void PaidHelp::checkYouHaveEnoughCoins() {
    if (!affordable())
        return;
    coinsPanel_.close();
    offer();
}

// Outside a level the shop is logged and nothing else. Inside one, each panel that names a
// placement and was last on its page for too few coins is logged.
void PaidHelp::logPlacements() {
    if (!handOver_.level())
        return analytics_.logRewardVideoOpenedEvent("NoCoin_Shop");
    const bool forVideoHint = HpuzzNo_ == videoHint && handOver_.walkNO() <= lastVideoHintLevel;
    for (const ConfirmPanel& panel : panels_) {
        const HelpRules& rules = panel.rules();
        if (rules.placement && panel.wantsCoins())
            analytics_.logRewardVideoOpenedEvent(forVideoHint && rules.kind != HelpKind::PuzzleSkip
                                                     ? "NoCoinPop_videoSpecialHint"
                                                     : rules.placement);
    }
}

} // namespace shell
