// Asks for a rating after every fifth level, until the player has given one.
#pragma once

#include "shell/links.h"
#include "shell/services/analytics.h"

namespace shell {

class RateUs {
public:
    RateUs(Core& core, Links& links, Analytics& analytics);

private:
    enum class Page { Question = 1, StoreOffer = 3, MailOffer = 4 };

    void rateuspanell();
    void turnTo(Page page);
    /// A star has been pressed.
    void ratefunnn(int stars);
    void offerStore();
    void offerMail();
    void recordAnswered();

    Core& core_;
    Links& links_;
    Analytics& analytics_;
    platform::Scope scope_, stars_;
    platform::Clip panel_;
};

} // namespace shell
