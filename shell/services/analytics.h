// The analytics events. Nothing in the game depends on them.
#pragma once

#include "shell/levels/hand_over.h"

namespace shell {

/// Starts, levels, the language and the store page are logged from the shell's events; the rest on request.
class Analytics {
public:
    Analytics(Core& core, const HandOver& handOver);

    void logRatingEvent(std::string itemId);
    /// Help has been charged without its confirm panel.
    void logHintcoinUsedEvent(std::string itemId);

    void logRewardVideoOpenedEvent(std::string placement);
    void logRewardVideoSuccessEvent();
    /// These three are about the interstitial.
    void logFullVideoRequestEvent();
    void logFullVideoSuccessEvent();
    void logFullVideoRequestFailed();

    void logMoreGameNewsEvent(std::string game);
    void logMoreGamesEvent(std::string itemId);
    void logMoreGameTitlePage(std::string itemId);

private:
    void logPlayerEntryEvent();
    void logLevelStartEvent(int level);
    void logLevelEndEvent(int level);
    void logSpendCoinsEvent(int coins, int level);
    void logLanguageEvent(std::string language);
    void log(const platform::AnalyticsEvent& event);

    Core& core_;
};

} // namespace shell
