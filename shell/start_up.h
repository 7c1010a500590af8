// The chain of frames from the studio logo to the title, which runs once.
#pragma once

#include "shell/core.h"
#include "ui_library/common_code.h"

namespace shell {

class StartUp {
public:
    StartUp(Core& core, ui_library::RootAccess& rootAccess);

private:
    void playLogo();
    void readSaves();
    void loadUiLibrary();
    void loadDesignPanel();
    void playTitleAnimation();

    void moveOnTo(Frame next);
    /// The chain ends here when the package cannot be loaded.
    void loadPackage(std::string name, platform::Action loaded);

    Core& core_;
    ui_library::RootAccess& rootAccess_;
    std::optional<ui_library::CommonCode> commonObj_;
};

} // namespace shell
