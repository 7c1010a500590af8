// The level map: fifty level buttons on a panel that the player drags sideways.
#pragma once

#include "platform/display/scroller.h"
#include "shell/links.h"
#include "shell/purse.h"
#include "shell/remote_config.h"

namespace shell {

class LevelMap {
public:
    LevelMap(Core& core, Purse& purse, Links& links, const RemoteConfig& remoteConfig);

    void showComingSoon() { refuse(Refusal::ComingSoon); }

private:
    /// The frames of a level's button.
    enum class ButtonState { Locked = 1, Opened, Completed, LastEntered, Started };
    /// The frames of `cantUse_Panel`.
    enum class Refusal { Locked = 1, ComingSoon };

    void enter();
    void leave();
    void wireButtons();
    void wireDragging();
    /// A click on the panel counts only if the finger has not scrolled it.
    void onTap(const platform::Clip& button, platform::Action action);

    void showPage(int page);
    void turnPage(int step);
    /// Paints and wires the level buttons of a page.
    void levelCheck_fun2(int page);
    ButtonState stateOf(int level) const;
    /// Opens the level, or says why not.
    void LoadCheck1(int level);
    void refuse(Refusal refusal);

    Core& core_;
    Purse& purse_;
    Links& links_;
    const RemoteConfig& remoteConfig_;
    platform::Scope scope_;
    /// The whole panel, and its clip of pages.
    platform::Clip levePanel_, lpan_;
    std::optional<platform::Scroller> scroller_;
    bool dragging_ = false;
};

} // namespace shell
