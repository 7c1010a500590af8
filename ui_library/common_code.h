// The bridge from the interface library's buttons to the shell and the attached level.
#pragma once

#include "platform/display/scope.h"
#include "ui_library/root_access.h"

namespace ui_library {

/// While it lives, every in-level interface, settings panel and congratulation panel that is made from the
/// library wires its own buttons on its first frame. The shell makes one when the library has loaded.
class CommonCode {
public:
    CommonCode(platform::Stage& stage, RootAccess& rootAccess);

private:
    using Press = void (CommonCode::*)();
    struct Button {
        const char* name;
        Press press;
    };

    void wire(const platform::Clip& clip, std::initializer_list<Button> buttons);
    void setUpMainInterface(const platform::Clip& clip);
    void setUpPuzzleInterface(const platform::Clip& clip);
    void setUpSettings(const platform::Clip& clip);
    void setUpCongratulation(const platform::Clip& clip);
    void setUpNameTags(const platform::Clip& cells);
    void chooseTypeface(const platform::Clip& clip);
    void showSwitches(const platform::Clip& settings);
    platform::Clip settingMc();
    void leave(ReturnRoute route);

    void GotoLevels() { leave(ReturnRoute::Title); }
    void GotoHome() { leave(ReturnRoute::LevelMap); }
    void ResetGameFun() { leave(ReturnRoute::Reset); }
    void gotoshareGame();
    void pauseGame();
    void funRateUs();
    void outMenuClose();
    void effectmutefun();
    void bgmutefun();
    void gotostorefun();
    /// Sells a skip of the whole level.
    void Mlevelskipfun();
    void Contact();
    void langbtnfun();
    void gotowalkthrough();
    /// Sells the solution of the puzzle on show.
    void funpuzzlevideo();

    platform::Scope scope_;
    RootAccess& rootAccess_;
};

} // namespace ui_library
