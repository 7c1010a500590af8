// The small signs that slide in from the edges of the screen and out again. They take no presses.
#pragma once

#include "shell/core.h"

namespace shell {

class StatusSigns {
public:
    explicit StatusSigns(Core& core);

    /// Announces a sign-in, a sign-out or a restore.
    void ShowNotiPop();
    /// Announces one of the sentences of the clip `notice`, by its label.
    void showNotice(std::string_view label);

    /// These two show and hide the indicator of a cloud save. It stays long enough to be seen.
    void CheckTimeToSave();
    void CheckTimeToSaveEnd();
    /// Keeps the signs out of sight over a cut scene or a full-screen puzzle, whatever they announce.
    void cover(bool covered);

private:
    void slideDown(const platform::Clip& sign, platform::Timer& hold);

    Core& core_;
    platform::Scope scope_;
    platform::Timer statusHold_, noticeHold_;
    /// Takes the indicator away, even when a save never answers.
    platform::Timer SaveDrive_;
    double inSightUntil_ = 0;
    bool saving_ = false;
};

} // namespace shell
