// The back key, and the panel that asks whether to leave. The level runs on beneath it.
#pragma once

#include "shell/services/adverts.h"
#include "shell/services/promotion.h"

namespace shell {

class ExitPanel {
public:
    ExitPanel(Core& core, HandOver& handOver, const Adverts& adverts, Promotion& promotion);

private:
    void arm();
    void buttonPressed();
    void chooseMessage(const platform::Clip& message) const;
    /// Leaves the level, or the game when there is none.
    void quitFun();
    /// Hides every pop-up that may be open over a level.
    void panelfalse();

    Core& core_;
    HandOver& handOver_;
    const Adverts& adverts_;
    Promotion& promotion_;
    platform::Scope scope_;
};

} // namespace shell
