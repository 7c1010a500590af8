// Controls for testing the game, which show and act only with the setting `developerControls`.
#pragma once

#include "shell/purse.h"

namespace shell {

class DeveloperControls {
public:
    DeveloperControls(Core& core, Purse& purse);

private:
    void offerCoinReset(std::string_view button);
    /// Empties the purse.
    void crfun();
    void offerServerSwitch();
    void serverSELECT(const platform::Clip& serverSwitch);

    Core& core_;
    Purse& purse_;
    bool enabled_;
    /// A text field for trying things out.
    platform::Clip alertmsg1_;
};

} // namespace shell
