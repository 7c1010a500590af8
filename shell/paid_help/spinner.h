// The sign that turns on a panel while its advert is on the way.
#pragma once

#include "platform/display/clip.h"

namespace shell {

/// Does nothing on a page that offers no advert.
inline void showSpinner(const platform::Clip& panel, bool turning) {
    const platform::Clip pros1 = panel.find("pros1");
    pros1.setVisible(turning);
    if (turning)
        pros1.gotoAndPlay(2);
    else
        pros1.gotoAndStop(1);
}

} // namespace shell
