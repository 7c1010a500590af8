// An X server of the test's own, with a real mouse and keyboard and room for one window.
#pragma once

#include "platform/display/image.h"
#include "tests/support/temporary_folder.h"
#include "tests/window/process.h"

#include <memory>

struct _XDisplay;

namespace window_test {

class Desktop {
public:
    /// The screen is given as Xvfb takes it.
    explicit Desktop(const std::string& screen = "1130x636x24");

    /// "DISPLAY=:N", for the programs that are to run here.
    const std::string& variable() const { return variable_; }
    /// What the window shows; empty while there is none.
    platform::Bitmap picture() const;

    /// A message window, rather than the game's own, is in front.
    bool showsMessage() const;

    void click(platform::Point onStage) const;
    void pressKey(const std::string& key) const;
    /// Sends what a window manager sends for its close button.
    void closeWindow() const;

private:
    struct Shown {
        unsigned long id = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };

    Shown window() const;
    void xdotool(std::vector<std::string> arguments) const;

    support::TemporaryFolder folder_;
    Process server_;
    std::string variable_;
    std::shared_ptr<_XDisplay> display_;
};

} // namespace window_test
