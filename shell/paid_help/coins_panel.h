// The panel that shows the balance and offers an advert for more coins.
#pragma once

#include "shell/purse.h"
#include "shell/services/adverts.h"

namespace shell {

class CoinsPanel {
public:
    CoinsPanel(Core& core, HandOver& handOver, Purse& purse, Adverts& adverts);

    /// Opens the panel. A level goes on beneath it, in silence.
    void earnCoins();
    /// The same for a coin button inside a level.
    void EarnPanelFun();
    /// Brings the level's music back.
    void close();
    bool visible() const { return holder_.visible(); }

    /// The player has pressed the close button.
    Signal<> dismissed;

private:
    /// Builds the panel, hidden.
    void calEarnPage();
    void wireCoinButton(std::string_view name, void (Sounds::*sound)());
    void watchVideo();
    void showCoinsPanel(bool visible);

    Core& core_;
    HandOver& handOver_;
    Purse& purse_;
    Adverts& adverts_;
    platform::Scope scope_;
    platform::Timer silence_;
    platform::Clip holder_, panel_;
};

} // namespace shell
