// The name and the parameters of each analytics event.
#include "shell/services/analytics.h"

namespace shell {

// Turns the shell's signals and direct calls from other classes into analytics events. Each log
// method fills in one event and passes it to log, the single place that checks whether the service
// is supported, so callers need no check of their own. A completed level yields two events, the
// coins spent and then the level's end.
Analytics::Analytics(Core& core, const HandOver& handOver) : core_(core) {
    core.timeline.onEnter(Frame::Maintitle, [this] { logPlayerEntryEvent(); });
    core.events.levelStarted.listen([this](int level) { logLevelStartEvent(level); });
    core.events.levelCompleted.listen([this](int level, int coinsSpent) {
        logSpendCoinsEvent(coinsSpent, level);
        logLevelEndEvent(level);
    });
    // A language confirmed with no level attached is not logged. The hand-over is held by
    // reference, so it must outlive this listener.
    core.events.languageConfirmed.listen([this, &handOver] {
        if (handOver.level())
            logLanguageEvent(core_.record.Language());
    });
    core.events.ratingOpened.listen([this] { logRatingEvent("RateLevel"); });
}

void Analytics::log(const platform::AnalyticsEvent& event) {
    if (core_.host.analytics->supported())
        core_.host.analytics->log(event);
}

// The name is the service's own constant for an app opening, unlike the literal names used below.
void Analytics::logPlayerEntryEvent() {
    log({.name = platform::AnalyticsService::appOpen, .value = "Player Entry"});
}

void Analytics::logLevelStartEvent(int level) {
    log({.name = "LEVEL_START", .contentType = "LEVEL_STARTED", .levelName = std::to_string(level)});
}

void Analytics::logLevelEndEvent(int level) {
    log({.name = "LEVEL_END", .contentType = "LEVEL_ENDED", .levelName = std::to_string(level)});
}

// The amount and the level share one value: 40 coins in level 7 give "40_in_L7".
void Analytics::logSpendCoinsEvent(int coins, int level) {
    log({"COINS_SPENT", std::to_string(coins) + "_in_L" + std::to_string(level)});
}

// The values fill the event's fields in their declared order, so swapping two of them would
// compile and log wrongly.
void Analytics::logLanguageEvent(std::string language) {
    log({"LANGUAGE", std::move(language), "LANGUAGE SELECTED"});
}

void Analytics::logRatingEvent(std::string itemId) {
    log({"RATE", std::move(itemId), "RATING_EVENT"});
}

void Analytics::logHintcoinUsedEvent(std::string itemId) {
    log({"HINT_CASH", std::move(itemId), "HINT_CASH"});
}

void Analytics::logRewardVideoOpenedEvent(std::string placement) {
    log({"REWARDED_AD_OPEN", std::move(placement), "REWARD_AD_OPEN"});
}

// Adverts calls this when the video appears, so it does not mean that a reward was earned.
void Analytics::logRewardVideoSuccessEvent() {
    log({"REWARDED_AD-SUCCESS", "REWARD_AD", "REWARD_AD_SUCCESS"});
}

// Logged for every load, including those after a dismissal or an outage, so requests can outnumber
// the adverts shown.
void Analytics::logFullVideoRequestEvent() {
    log({"INTERSTITIAL_AD-REQUEST", "INTERSTITIAL_AD", "INTERSTITIAL_AD_REQUEST"});
}

void Analytics::logFullVideoSuccessEvent() {
    log({"INTERSTITIAL_AD-SUCCESS", "INTERSTITIAL_AD", "INTERSTITIAL_AD_SUCCESS"});
}

void Analytics::logFullVideoRequestFailed() {
    log({"INTERSTITIAL_AD-FAIL", "INTERSTITIAL_AD", "INTERSTITIAL_AD_FAILED"});
}

void Analytics::logMoreGameNewsEvent(std::string game) {
    log({"MOREGAME_NEWS", std::move(game), "MOREGAME_NEWS_EVENT"});
}

void Analytics::logMoreGamesEvent(std::string itemId) {
    log({"MORE_GAMES", std::move(itemId), "MORE_GAMES"});
}

// Passes two values where its neighbours pass three; the remaining fields keep their defaults.
void Analytics::logMoreGameTitlePage(std::string itemId) {
    log({"TITLE_MOREGAMES", std::move(itemId)});
}

} // namespace shell
