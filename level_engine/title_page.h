// The level's own Play and Continue page, which the player meets after changing the language.
#pragma once

#include "level_engine/level_container.h"
#include "level_engine/level_host.h"
#include "platform/display/scope.h"

namespace level_engine {

class TitlePage {
public:
    TitlePage(LevelHost& host, LevelContainer& level, platform::Clip titilepage);

    /// The level timeline must stand at "start".
    void show();
    void hide();

private:
    platform::Clip place(std::string_view symbol, std::string name, std::string_view holder) const;
    void armContinue(const platform::Clip& button, double dimmedAlpha);
    void btnPlayclickfun();
    void btnContinueclickfun();

    LevelHost& host_;
    LevelContainer& level_;
    platform::Scope scope_;
    platform::Clip titilepage_;
    /// Asks before a new game wipes the progress out.
    platform::Clip MSharepopup_;
};

} // namespace level_engine
