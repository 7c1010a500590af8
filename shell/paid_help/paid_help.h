// Selling help for coins. Every kind takes the same road: ask, confirm, charge, answer.
#pragma once

#include "shell/paid_help/coins_panel.h"
#include "shell/paid_help/confirm_panel.h"

#include <deque>

namespace shell {

/// One request waits at a time. It is forgotten when another comes, when the player turns away from it and
/// when the level ends, so that coins earned later are never spent on it.
class PaidHelp {
public:
    PaidHelp(Core& core, HandOver& handOver, Purse& purse, CoinsPanel& coinsPanel, Adverts& adverts,
             Analytics& analytics);

    bool bought(HelpKind kind, int id) const;

    /// Each answers true once the help is paid for, false when its panel is closed, and otherwise not at all.
    void deductHintPuzzleCoins(level_engine::Answer answer, int zoomID);
    void deductnewHintPuzzleCoins(level_engine::Answer answer);
    void deductSkipPuzzleCoins(level_engine::Answer answer, int videoID1);
    void deductSkiplevelkeys(level_engine::Answer answer);
    /// Grants a puzzle skip that was paid for before.
    void reduceSkip(const level_engine::Answer& answer);
    /// Closes the waiting request's panel unanswered and uncharged: what it offered has come about.
    void withdrawOffer() { withdraw(); }

    /// These two open a page. Without a link to one, they do nothing.
    void walkthroughFun();
    void PuzzleVideoFun();

private:
    struct Request {
        HelpKind kind;
        int id = 0;
        level_engine::Answer answer;
        int cost = 0;
    };

    void createPanels();
    ConfirmPanel& panelOf(HelpKind kind) { return panels_.at(std::size_t(kind)); }
    int costOf(const HelpRules& rules) const;
    bool affordable() const { return pending_ && core_.record.TotalHintCount() >= pending_->cost; }
    bool confirmationOff(const HelpRules& rules, int cost) const;

    void request(HelpKind kind, int id, level_engine::Answer answer);
    void requestLink(HelpKind kind, int id, std::string link);
    void offer();
    void charge();
    void recordPurchase(const Request& purchase);
    /// Lets the price drop out of the balance on show.
    void TweencoinDecrese(int amount);
    void decline();
    /// Closes the waiting request's panel and takes the request away, unanswered.
    std::optional<Request> withdraw();

    // earning.cpp
    void listenForCoins();
    void getCoins();
    void watchAdvert();
    /// Pays an advert's reward.
    void doWatchVideoAction();
    void checkYouHaveEnoughCoins();
    void logPlacements();

    Core& core_;
    HandOver& handOver_;
    Purse& purse_;
    CoinsPanel& coinsPanel_;
    Adverts& adverts_;
    Analytics& analytics_;
    /// Lasts for one game of a level.
    platform::Scope scope_;
    std::deque<ConfirmPanel> panels_;
    std::optional<Request> pending_;
    /// The last hint asked for.
    int HpuzzNo_ = 0;
    /// An advert was watched on a confirm panel, so the next request that can be paid for only closes it.
    bool videoseen_ = false;
};

} // namespace shell
