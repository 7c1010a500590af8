// Showing a confirm panel's pages and wiring their buttons.
#include "shell/paid_help/confirm_panel.h"

#include "shell/paid_help/spinner.h"

namespace shell {

using platform::Clip;
using platform::Trigger;

namespace {

constexpr int enoughPage = 1, notEnoughPage = 2;

int boxFrame(bool ticked) {
    return ticked ? 2 : 1;
}

} // namespace

// Some kinds of help have no inner panel; then panel_ is the container itself. The container is
// declared first in the class, so it exists when panel_ is taken from it.
ConfirmPanel::ConfirmPanel(Core& core, const HelpRules& rules, Buttons buttons)
    : core_(core), rules_(rules), buttons_(std::move(buttons)), scope_(core.host.stage),
      container_(core.library.create(rules.names.symbol, rules.names.container)),
      panel_(rules.names.panel ? container_[rules.names.panel] : container_) {
    container_.hide();
    core.clip(rules.names.holder).addChild(container_);
}

// The page is turned after the container's own frame. Where both are the same clip, the other
// order would leave it on containerFrame instead of the page.
void ConfirmPanel::open(int page) {
    container_.gotoAndStop(rules_.names.containerFrame);
    panel_.gotoAndStop(page);
    container_.show();
    wire("btnClose", buttons_.close, !rules_.quietTaps);
}

void ConfirmPanel::askToConfirm(int cost) {
    open(enoughPage);
    // Any cost other than the low price counts as high. The two price clips are switched only for
    // kinds that name a high one.
    const bool high = cost != rules_.price.low;
    if (rules_.names.highPrice) {
        panel_[rules_.names.lowPrice].setVisible(!high);
        panel_[rules_.names.highPrice].setVisible(high);
    }
    wire("btnConfirm", buttons_.buy, !rules_.quietTaps);
    // A high price uses its own flag if the rules have one, and otherwise shares the ordinary
    // flag. With neither, no check box is wired.
    if (const auto flag = high && rules_.dontAskHigh ? rules_.dontAskHigh : rules_.dontAsk)
        wireCheckBox(core_.record.*flag);
}

void ConfirmPanel::sayNotEnough(int cost) {
    open(notEnoughPage);
    panel_["price"].setText(std::to_string(cost));
    showBalance();
    showSpinner(panel_, false);
    // The same button name buys on the other page, so each page has to wire it anew when it opens.
    // The advert button is optional, and it clicks even for kinds with quiet taps.
    wire("btnConfirm", buttons_.getCoins, !rules_.quietTaps);
    if (panel_.find("btnConfirm1"))
        wire("btnConfirm1", buttons_.watchAdvert, true);
}

void ConfirmPanel::hide() {
    showSpinner(panel_, false);
    container_.hide();
}

void ConfirmPanel::showBalance() const {
    panel_.find("balance").setText(std::to_string(core_.record.TotalHintCount()));
}

void ConfirmPanel::showAdvertAwaited(bool awaited) const {
    showSpinner(panel_, awaited && visible());
}

// Reads the page last turned to, which hide() leaves alone. PaidHelp::logPlacements() relies on
// this to tell which offer led to an advert.
bool ConfirmPanel::wantsCoins() const {
    return panel_.currentFrame() == notEnoughPage;
}

// Kinds with quiet taps react to Click instead of Press. The sound comes before the action, so an
// action that stops all sounds silences the click as well.
void ConfirmPanel::wire(std::string_view button, platform::Action action, bool clicks) {
    scope_.on(panel_[button], rules_.quietTaps ? Trigger::Click : Trigger::Press, [this, action, clicks] {
        if (clicks)
            core_.sounds.ClickSound();
        action();
    });
}

void ConfirmPanel::wireCheckBox(FlagKey& flag) {
    const Clip box = panel_["chk_box"];
    box.gotoAndStop(boxFrame(flag()));
    // The flag is held by reference and has to outlive the wiring; it is a member of the record.
    // The box is redrawn from the flag after the change, so ticking an empty box puts true, stores
    // the record and turns to frame 2.
    const auto toggle = [this, box, &flag] {
        flag.put(!flag());
        core_.record.MainStorage();
        box.gotoAndStop(boxFrame(flag()));
    };
    wire("chk_box", toggle, !rules_.quietTaps);
}

} // namespace shell
