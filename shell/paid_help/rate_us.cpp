// The three pages of the rate-us panel.
#include "shell/paid_help/rate_us.h"

namespace shell {

namespace {

// Puts a question after a level and turns the panel to a page that suits the answer. Completing
// level 5, 10 and so on opens the panel while no answer is recorded; a star press records one,
// shows the stars briefly and then leads to the store offer or the mail offer. Star presses live
// in stars_, apart from the page buttons in scope_, so that they can be cleared on their own.
constexpr int levelsBetweenAsking = 5;
constexpr int starCount = 5, fewestHappyStars = 4;
constexpr double starsShownMs = 300;

} // namespace

RateUs::RateUs(Core& core, Links& links, Analytics& analytics)
    : core_(core), links_(links), analytics_(analytics), scope_(core.host.stage), stars_(core.host.stage) {
    core.timeline.onEnter(Frame::Maintitle, [this] { panel_ = core_.clip("rateuspanel"); });
    core.events.levelCompleted.listen([this](int level, int) {
        if (level % levelsBetweenAsking == 0 && !core_.record.ULrateusstar())
            rateuspanell();
    });
    core.events.levelLeft.listen([this] { panel_.hide(); });
}

void RateUs::rateuspanell() {
    turnTo(Page::Question);
    panel_.show();
    for (int stars = 1; stars <= starCount; ++stars)
        stars_.onPress(panel_.child("a", stars), [this, stars] { ratefunnn(stars); });
}

void RateUs::turnTo(Page page) {
    panel_.gotoAndStop(int(page));
    for (const char* button : {"btnClose", "btnClose1"})
        scope_.onPress(panel_.find(button), [this] { panel_.hide(); });
}

void RateUs::ratefunnn(int stars) {
    // Recorded at the press, so closing the next page does not bring the question back.
    recordAnswered();
    panel_["starrate"].gotoAndStop(stars + 1);
    // Stops a second press during the delay from starting another page turn.
    stars_.clear();
    // Three stars lead to the mail offer, four to the store.
    scope_.after(starsShownMs, [this, stars] { stars >= fewestHappyStars ? offerStore() : offerMail(); });
}

void RateUs::offerStore() {
    turnTo(Page::StoreOffer);
    scope_.onPress(panel_["ratenow"], [this] {
        links_.rateusFun();
        panel_.hide();
        recordAnswered();
        analytics_.logRatingEvent("RatePop_in_L" + std::to_string(core_.record.ssst()));
    });
}

void RateUs::offerMail() {
    core_.record.ULrateusstar11.add(1);
    turnTo(Page::MailOffer);
    scope_.onPress(panel_["emailbtn"], [this] {
        core_.sounds.ClickSound();
        core_.clip("mailpop").show();
    });
}

void RateUs::recordAnswered() {
    core_.record.ULrateusstar.put(true);
    core_.record.MainStorage();
}

} // namespace shell
