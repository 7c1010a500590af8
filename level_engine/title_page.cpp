// Play, Continue and the question before a new game.
#include "level_engine/title_page.h"

#include "level_engine/level_state.h"
#include "platform/package/package.h"

namespace level_engine {

using platform::Clip;

// Sets up the level's title page and leads its buttons to a new game or to the saved one. `show`
// places the buttons and the question on the level timeline and arms them, and `hide` drops the
// listeners. Saved progress decides the rest: without it Continue is dim and dead and Play starts
// at once, while with it Play first puts up the question.
TitlePage::TitlePage(LevelHost& host, LevelContainer& level, Clip titilepage)
    : host_(host), level_(level), scope_(host.stage()), titilepage_(std::move(titilepage)) {
    hide();
}

void TitlePage::show() {
    titilepage_.show();
    MSharepopup_ = place("MSharepop", "MSharepopup", "sharebtn");
    MSharepopup_.hide();
    scope_.onPress(MSharepopup_["btnContinue"], [this] { btnContinueclickfun(); });
    scope_.onPress(MSharepopup_["btnPlay"], [this] {
        level_.playsound("Marrowsnd");
        level_.replay();
    });

    // Play and Continue each exist twice, once placed on the timeline and once in the page's own
    // clip, and both copies act alike.
    for (const Clip& play : {place("Mplaybtn", "btnPlay", "playbt"), titilepage_["btnplay"]})
        scope_.onPress(play, [this] { btnPlayclickfun(); });
    armContinue(place("MbtnContinue", "btnContinue", "btnCon"), .5);
    armContinue(titilepage_["btncontinue"], .4);
}

void TitlePage::hide() {
    scope_.clear();
    titilepage_.hide();
}

Clip TitlePage::place(std::string_view symbol, std::string name, std::string_view holder) const {
    const Clip clip = host_.domain().create(symbol, std::move(name));
    // Clears what an earlier showing put there, so that copies do not pile up in the holder.
    level_.gameMc()[holder].removeAddedChildren();
    level_.gameMc()[holder].addChild(clip);
    return clip;
}

// Progress is read when the page is shown. Without it the button gets no listener at all, so the
// dimming is more than a look.
void TitlePage::armContinue(const Clip& button, double dimmedAlpha) {
    const bool hasProgress = LevelState(host_).hasProgress();
    button.setAlpha(hasProgress ? 1 : dimmedAlpha);
    if (hasProgress)
        scope_.onPress(button, [this] { btnContinueclickfun(); });
}

void TitlePage::btnPlayclickfun() {
    level_.playsound("Marrowsnd");
    // Asked anew at the press. The question only comes up here; its own buttons, armed in `show`,
    // do the rest.
    if (LevelState(host_).hasProgress())
        MSharepopup_.show();
    else
        level_.replay();
}

void TitlePage::btnContinueclickfun() {
    level_.playsound("Marrowsnd");
    level_.startPlay();
}

} // namespace level_engine
