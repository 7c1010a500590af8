// Push notifications: the game asks for them and registers, and does nothing with what arrives.
#pragma once

#include "shell/core.h"

namespace shell {

class Notifications {
public:
    explicit Notifications(Core& core);

private:
    void setUp();

    Core& core_;
};

} // namespace shell
