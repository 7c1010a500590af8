// Opening, paging and closing the privacy pop-up.
#include "shell/panels/privacy_pages.h"

#include "platform/languages.h"

namespace shell {

using platform::Clip;

namespace {

// Moves a two-page strip sideways, with one arrow for each direction. ShowPrivacyPop resets the
// strip and the arrows and registers the handlers with whileOpen_; ClsPopup hides the pop-up and
// empties that scope. Leaving the title closes it in the same way.
constexpr double firstPageX = 112, pageWidth = 607, slideSeconds = .5;

} // namespace

PrivacyPages::PrivacyPages(Core& core, Links& links)
    : core_(core), links_(links), whileOpen_(core.host.stage) {
    core.timeline.onLeave(Frame::Title, [this] { ClsPopup(); });
}

void PrivacyPages::ShowPrivacyPop() {
    const Clip privacy = core_.clip("privacy"), nxt = privacy["nxt"], prev = privacy["prev"];
    core_.sounds.ClickSound();
    privacy["mc"].setX(firstPageX);
    nxt.show();
    prev.hide();
    privacy.show();
    // A reader from right to left finds the second page on the left, and slides it in from there.
    const bool rightToLeft = platform::languageInfo(core_.record.Language()).rightToLeft;
    // The strip moves against the reading direction: to 112 - 607 = -495 for readers from left to
    // right, to 112 + 607 = 719 for the others.
    const double secondPageX = firstPageX + (rightToLeft ? pageWidth : -pageWidth);
    whileOpen_.onClick(nxt, [this, nxt, prev, secondPageX] { slide(secondPageX, nxt, prev); });
    whileOpen_.onClick(prev, [this, nxt, prev] { slide(firstPageX, prev, nxt); });
    whileOpen_.onClick(privacy["cls"], [this] { ClsPopup(); });
    whileOpen_.onClick(privacy["mc.ct"],
                       [this] { core_.host.system.openLink(mailLink(links_.ContactDetails())); });
}

void PrivacyPages::slide(double toX, const Clip& pressed, const Clip& wayBack) {
    // Hidden first, so that a second press cannot start another slide. The other arrow appears
    // once the strip has arrived.
    pressed.hide();
    whileOpen_.tween(core_.clip("privacy.mc"), slideSeconds, {.x = toX}, [wayBack] { wayBack.show(); });
}

void PrivacyPages::ClsPopup() {
    core_.clip("privacy").hide();
    whileOpen_.clear();
}

} // namespace shell
