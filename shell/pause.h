// Pausing: in the background, under an advert, or by the pause button. Only the player resumes.
#pragma once

#include "shell/levels/hand_over.h"

namespace shell {

class Pause {
public:
    Pause(Core& core, HandOver& handOver);

    /// The game has gone to the background, or an advert has opened.
    void deActivate();
    void pauseGame();
    void continueFun();

private:
    void pauseBehind(const platform::Clip& popUp);
    void hidePopUps();

    Core& core_;
    HandOver& handOver_;
    platform::Scope scope_;
    /// The pop-ups for the background and for the pause button.
    platform::Clip popupMc_, popupMc1_;
};

} // namespace shell
