// From a request for help to its charge and its answer.
#include "shell/paid_help/paid_help.h"

#include "shell/paid_help/help_links.h"

#include <cstdlib>

namespace shell {

using level_engine::Answer;

namespace {

// Takes a request for help through to its answer. request() answers at once for help already in
// the record; otherwise it stores the request with its price in pending_, and offer() decides by
// balance and flags whether to send the player for coins, ask, or charge straight away. charge()
// and decline() both take the request out through withdraw() before they answer, so a request is
// answered at most once. Leaving or completing a level drops the request and clears scope_, which
// holds the delayed work that needs the level.
constexpr double inputBackMs = 200;
constexpr double dropSeconds = 1, dropDistance = 130, dropAlpha = .5;

/// 0 outside the scenes.
int sceneNumber(const std::string& label) {
    constexpr std::string_view scene = "main";
    // "main12" gives 12; a label with no digits after the prefix gives 0 as well.
    return label.starts_with(scene) ? std::atoi(label.c_str() + scene.size()) : 0;
}

} // namespace

PaidHelp::PaidHelp(Core& core, HandOver& handOver, Purse& purse, CoinsPanel& coinsPanel, Adverts& adverts,
                   Analytics& analytics)
    : core_(core), handOver_(handOver), purse_(purse), coinsPanel_(coinsPanel), adverts_(adverts),
      analytics_(analytics), scope_(core.host.stage) {
    const auto forget = [this] {
        withdraw();
        scope_.clear();
    };
    core.timeline.onEnter(Frame::Maintitle, [this] { createPanels(); });
    core.events.levelLeft.listen(forget);
    core.events.levelCompleted.listen([forget](int, int) { forget(); });
    listenForCoins();
}

void PaidHelp::createPanels() {
    const ConfirmPanel::Buttons buttons{
        // A record from the cloud may have changed the balance since the panel opened.
        .buy = [this] { affordable() ? charge() : offer(); },
        .getCoins = [this] { getCoins(); },
        .watchAdvert = [this] { watchAdvert(); },
        .close = [this] { decline(); },
    };
    for (const HelpRules& rules : helpKinds)
        panels_.emplace_back(core_, rules, buttons);
}

// ---- Requests

void PaidHelp::deductHintPuzzleCoins(Answer answer, int zoomID) {
    HpuzzNo_ = zoomID;
    request(HelpKind::Hint, zoomID, std::move(answer));
}

void PaidHelp::deductnewHintPuzzleCoins(Answer answer) {
    // The scene's number serves as the id, so a special hint stays paid for in its own scene.
    request(HelpKind::SpecialHint, sceneNumber(handOver_.level()->gameMc().currentLabel()),
            std::move(answer));
}

void PaidHelp::deductSkipPuzzleCoins(Answer answer, int videoID1) {
    request(HelpKind::PuzzleSkip, videoID1, std::move(answer));
}

void PaidHelp::deductSkiplevelkeys(Answer answer) {
    request(HelpKind::LevelSkip, 0, std::move(answer));
}

void PaidHelp::reduceSkip(const Answer& answer) {
    withdraw();
    // Cleared so that an advert watched earlier does not make the next affordable offer merely
    // close.
    videoseen_ = false;
    core_.record.MainStorage();
    answer(true);
}

void PaidHelp::walkthroughFun() {
    requestLink(HelpKind::Walkthrough, 0, walkthroughLink(core_.host.settings, handOver_.walkNO()));
}

void PaidHelp::PuzzleVideoFun() {
    const int puzzle = handOver_.level()->videoID1();
    requestLink(HelpKind::Solution, puzzle, solutionLink(core_.host.settings, handOver_.walkNO(), puzzle));
}

void PaidHelp::requestLink(HelpKind kind, int id, std::string link) {
    // Tested before request(), so a missing link costs nothing and leaves a waiting request alone.
    if (link.empty())
        return;
    request(kind, id, [this, link = std::move(link)](bool granted) {
        if (granted)
            core_.host.system.openLink(link);
    });
}

void PaidHelp::request(HelpKind kind, int id, Answer answer) {
    withdraw();
    if (bought(kind, id))
        return answer(true);
    // The price is fixed here, so the panel shows the sum that charge() later takes.
    pending_ = {kind, id, std::move(answer), costOf(rulesOf(kind))};
    offer();
}

bool PaidHelp::bought(HelpKind kind, int id) const {
    const auto list = rulesOf(kind).bought;
    return list && (core_.record.*list).contains(HintPayKey(kind, handOver_.walkNO(), id));
}

int PaidHelp::costOf(const HelpRules& rules) const {
    const bool inPuzzle = !handOver_.level()->mcGamePlayUI().visible();
    // The last cheap level itself still has the low price. On a later level, a kind with
    // highOnlyInPuzzles costs more only while the play interface is hidden.
    const bool high =
        handOver_.walkNO() > ui_library::lastCheapLevel && (inPuzzle || !rules.highOnlyInPuzzles);
    return high ? rules.price.high : rules.price.low;
}

// ---- The offer

void PaidHelp::offer() {
    const HelpRules& rules = rulesOf(pending_->kind);
    const int cost = pending_->cost;
    // With a price of 5, a balance of 0 opens the coins panel and drops the request, 3 keeps it
    // waiting under the not-enough message, and 5 goes on to the branches below.
    if (core_.record.TotalHintCount() == 0) {
        withdraw();
        coinsPanel_.earnCoins();
    } else if (!affordable()) {
        if (rules.kind == HelpKind::PuzzleSkip)
            core_.sounds.ClickSound();
        panelOf(rules.kind).sayNotEnough(cost);
    } else if (std::exchange(videoseen_, false)) {
        // The flag is used up by now and the request goes unanswered; asking again gets past this
        // branch.
        withdraw();
    } else if (confirmationOff(rules, cost)) {
        // This empties pending_; `rules` stays valid because it refers to the constant table.
        charge();
        if (rules.unaskedItem)
            analytics_.logHintcoinUsedEvent(rules.unaskedItem);
    } else {
        panelOf(rules.kind).askToConfirm(cost);
    }
}

bool PaidHelp::confirmationOff(const HelpRules& rules, int cost) const {
    const auto set = [this](FlagKey StateRecord::*flag) { return flag && (core_.record.*flag)(); };
    // The second flag counts only at the high price: a hint at the low price still asks when only
    // dontAskHigh is set.
    return set(rules.dontAsk) || (cost == rules.price.high && set(rules.dontAskHigh));
}

void PaidHelp::decline() {
    if (const auto declined = withdraw())
        declined->answer(false);
}

std::optional<PaidHelp::Request> PaidHelp::withdraw() {
    if (pending_)
        panelOf(pending_->kind).hide();
    return std::exchange(pending_, {});
}

// ---- The charge

void PaidHelp::charge() {
    const Request purchase = *withdraw();
    // Looked up again because the record can change while the panel is open; help already there is
    // granted without a second charge.
    if (!bought(purchase.kind, purchase.id)) {
        recordPurchase(purchase);
        if (rulesOf(purchase.kind).showsDeduction)
            TweencoinDecrese(purchase.cost);
    }
    if (purchase.kind == HelpKind::Hint)
        scope_.after(inputBackMs, [this] { handOver_.level()->enabletrue(); });
    purchase.answer(true);
}

// Nothing is written before the last line, so the coins are never gone without what they bought.
void PaidHelp::recordPurchase(const Request& purchase) {
    const HelpRules& rules = rulesOf(purchase.kind);
    StateRecord& record = core_.record;
    if (rules.bought)
        (record.*rules.bought).append(HintPayKey(purchase.kind, handOver_.walkNO(), purchase.id));
    if (purchase.kind == HelpKind::LevelSkip) {
        record.levelComplete.put(true);
        record.levelSkipCount.add(1);
    }
    if (!rules.opensLink)
        purse_.CalculateCoinsSpent(purchase.cost);
    record.TotalHintCount.add(-purchase.cost);
    purse_.updateCoins();
}

void PaidHelp::TweencoinDecrese(int amount) {
    const platform::Clip label = handOver_.level()->mcGamePlayUI()["num_text"];
    label["txt"].setText(std::to_string(amount));
    // An earlier drop leaves the label half transparent, and one cut short may leave it lowered,
    // so both are reset first.
    label.setY(0);
    label.setAlpha(1);
    label.show();
    scope_.tween(label, dropSeconds, {.y = dropDistance, .alpha = dropAlpha}, [label] { label.setY(0); });
}

} // namespace shell
