// The title screen.
#pragma once

#include "shell/links.h"
#include "shell/purse.h"
#include "shell/remote_config.h"

namespace shell {

class TitleScreen {
public:
    TitleScreen(Core& core, Purse& purse, Links& links, const RemoteConfig& remoteConfig);

private:
    void enter();
    void showRecord();
    void wireButtons();
    /// Goes straight into the level last entered.
    void onclickstartFun();
    void leaveFor(Frame screen);

    Core& core_;
    Purse& purse_;
    Links& links_;
    const RemoteConfig& remoteConfig_;
};

} // namespace shell
