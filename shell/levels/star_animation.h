// The stars that land on the congratulation panel, one after another.
#pragma once

#include "shell/core.h"

namespace shell {

/// While the stars are landing, nothing in the game takes presses.
class StarAnimation {
public:
    /// Starts at once.
    StarAnimation(Core& core, platform::Clip star, int count);
    ~StarAnimation() { core_.timeline.root().setInput(true); }

private:
    void playOn();
    void finish();

    Core& core_;
    platform::Scope scope_;
    platform::Clip star_;
    int count_;
};

} // namespace shell
