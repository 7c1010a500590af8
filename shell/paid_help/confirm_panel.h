// The panel on which one kind of help is offered: a page for enough coins and a page for too few.
#pragma once

#include "shell/core.h"
#include "shell/paid_help/help_kinds.h"

namespace shell {

class ConfirmPanel {
public:
    struct Buttons {
        platform::Action buy, getCoins, watchAdvert, close;
    };

    /// Puts the panel into its holder, hidden.
    ConfirmPanel(Core& core, const HelpRules& rules, Buttons buttons);

    void askToConfirm(int cost);
    void sayNotEnough(int cost);
    void hide();
    void showBalance() const;
    void showAdvertAwaited(bool awaited) const;

    const HelpRules& rules() const { return rules_; }
    bool visible() const { return container_.visible(); }
    /// It was last turned to the page for too few coins, whether it is still visible or not.
    bool wantsCoins() const;

private:
    void open(int page);
    void wire(std::string_view button, platform::Action action, bool clicks);
    void wireCheckBox(FlagKey& flag);

    Core& core_;
    const HelpRules& rules_;
    const Buttons buttons_;
    platform::Scope scope_;
    const platform::Clip container_, panel_;
};

} // namespace shell
