// The local adverts: a card that counts down.
#include "platform/services/adverts.h"

#include "platform/display/stage.h"
#include "platform/package/package.h"
#include "platform/settings.h"

#include <utility>

namespace platform {
namespace {

constexpr const char* cardName = "advertCard";
constexpr int countdownSeconds = 5;
constexpr double secondMs = 1000;

// Uses two scopes: scope_ carries events to the listener for as long as the unit lives, while
// showing_ holds the timer and handlers of one showing and is cleared when it closes.
class CardUnit final : public AdvertUnit {
public:
    CardUnit(Stage& stage, const Settings& settings, const Domain& art, bool rewarded, Listener listener)
        : settings_(settings), art_(art), rewarded_(rewarded), listener_(std::move(listener)), scope_(stage),
          showing_(stage) {}
    ~CardUnit() override { card_.removeFromParent(); }

    void load() override;
    bool loaded() const override { return loaded_; }
    void show() override;

private:
    void report(AdvertEvent event);
    void runCountdown();
    void showSecondsLeft(int seconds);
    void close();

    const Settings& settings_;
    const Domain& art_;
    const bool rewarded_;
    const Listener listener_;
    Scope scope_, showing_;
    Clip card_;
    Timer countdown_;
    int secondsLeft_ = 0;
    bool loaded_ = false;
};

void CardUnit::report(AdvertEvent event) {
    scope_.post([this, event] { listener_(event); });
}

void CardUnit::load() {
    scope_.post([this] {
        // The setting is read in the later turn, and a failed load also takes back an advert that
        // was loaded before.
        loaded_ = !settings_.flag("advertsFail");
        listener_(loaded_ ? AdvertEvent::Loaded : AdvertEvent::LoadFailed);
    });
}

void CardUnit::show() {
    const Clip root = scope_.stage().root();
    // A card already on the stage, even another unit's, refuses this one. The loaded advert is not
    // used up then and can be shown later.
    if (!loaded_ || root.find(cardName))
        return report(AdvertEvent::ShowFailed);
    loaded_ = false;
    card_ = art_.create(cardName, cardName);
    card_["reward"].setVisible(rewarded_);
    root.addChild(card_);
    showSecondsLeft(countdownSeconds);
    runCountdown();
    showing_.onPress(card_["dismiss"], [this] { close(); });
    // Closing would wake the game while nobody is looking.
    showing_.on(root, Trigger::Deactivate, [this] { countdown_.cancel(); });
    showing_.on(root, Trigger::Activate, [this] { runCountdown(); });
    report(AdvertEvent::Shown);
}

void CardUnit::runCountdown() {
    // Activation may come without a deactivation before it, and two timers would count twice as
    // fast. A restart keeps secondsLeft_ but begins its second anew.
    countdown_.cancel();
    countdown_ = showing_.every(secondMs, [this] {
        // From 5, four ticks show 4, 3, 2 and 1, and the fifth closes the card. Only this path
        // reports a reward; pressing "dismiss" goes straight to close().
        if (secondsLeft_ > 1)
            return showSecondsLeft(secondsLeft_ - 1);
        if (rewarded_)
            report(AdvertEvent::Rewarded);
        close();
    });
}

void CardUnit::showSecondsLeft(int seconds) {
    secondsLeft_ = seconds;
    // The frame number is the number of seconds left, so the art needs frames 1 to 5.
    card_["countdown"].gotoAndStop(seconds);
}

// The card stays until the game has heard, so that no press falls between the two.
void CardUnit::close() {
    showing_.clear();
    scope_.post([this] {
        // The card goes first, so that a listener showing another loaded unit at once is not
        // refused.
        std::exchange(card_, {}).removeFromParent();
        listener_(AdvertEvent::Dismissed);
    });
}

} // namespace

bool LocalAdverts::supported() const {
    return settings_.flag("adverts");
}

std::unique_ptr<AdvertUnit> LocalAdverts::createUnit(AdvertKind kind, const std::string& unitId,
                                                     AdvertUnit::Listener listener) {
    // There is no art until initialise() has been called.
    if (!art_ || unitId.empty())
        return nullptr;
    return std::make_unique<CardUnit>(stage_, settings_, *art_, kind != AdvertKind::Interstitial,
                                      std::move(listener));
}

} // namespace platform
