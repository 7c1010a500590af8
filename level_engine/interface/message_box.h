// The short remarks that answer a locked spot or a wrong code.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class MessageBox {
public:
    explicit MessageBox(Level& level);

    /// Shows a message for three seconds.
    void MFuntxt(int message);
    void hide() { Mtxt_.hide(); }

private:
    Level& level_;
    platform::Scope scope_;
    platform::Clip Mtxt_;
    /// A newer message restarts the time, so that an earlier tap never cuts it short.
    platform::Timer hiding_;
};

/// Turns a `lang_box` to the layout of the player's language, and writes into it.
void fillLanguageBox(const platform::Clip& lang_box, std::string_view language, std::string text);

} // namespace level_engine
