// The privacy pop-up, whose two pages slide sideways.
#pragma once

#include "shell/links.h"

namespace shell {

class PrivacyPages {
public:
    PrivacyPages(Core& core, Links& links);

    /// Always on the first page.
    void ShowPrivacyPop();

private:
    /// No arrow shows during a slide.
    void slide(double toX, const platform::Clip& pressed, const platform::Clip& wayBack);
    void ClsPopup();

    Core& core_;
    Links& links_;
    /// Holds the slide as well as the buttons.
    platform::Scope whileOpen_;
};

} // namespace shell
