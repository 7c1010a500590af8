// Building the in-level interface and wiring its buttons to the level.
#include "level_engine/interface/hud.h"

#include "level_engine/level.h"

namespace level_engine {

using platform::Clip;

namespace {

// Places the main interface, the puzzle interface and the settings panel, and joins their buttons
// to the level's hints, tasks and host. The main and puzzle interfaces exclude each other: showing
// one hides the other, and the host is told whether the screen is covered. Handlers live in the
// scope, while the coin count is written to both interfaces together.
constexpr double settingsDrop = 150, settingsSeconds = .8;

} // namespace

// The clips are declared before `level_` and so are initialised before it, which is why they are
// placed through the parameter.
Hud::Hud(Level& level)
    : mcGamePlayUI(level.place("MfGamePlayUI", "mcGamePlayUI", "gamebtn")),
      puzzle_design(level.place("puzzle_design", "puzzle_design", "puzzlebtn")),
      settingMc(level.place("setting_mc", "settingMc", "S_mc")), level_(level), scope_(level.stage) {
    const Clip level_comps = level.place("level_comp1", "level_comps", "level_comp");
    for (const Clip& clip : {puzzle_design, settingMc, level_comps, level.gameMc.find("taskalpha"),
                             mcGamePlayUI["txtobject_mc"], mcGamePlayUI.find("hint_btn.txt")})
        clip.hide();

    scope_.onPress(mcGamePlayUI["Menu"], [this] { slideSettingsIn(); });
    scope_.onPress(mcGamePlayUI["taskl"], [this] { level_.tasks.tasknewfun(); });
    scope_.onPress(mcGamePlayUI["s_hint"], [this] { level_.hints.newBghintFun(); });
    scope_.onPress(puzzle_design["Menu"], [this] { openSettings(); });
    scope_.onPress(puzzle_design["Earn_btn"], [this] { Earn_btnfun(); });
    for (const Clip& buttons : {mcGamePlayUI, puzzle_design})
        scope_.onPress(buttons["hint_btn"], [this] { level_.hints.BghintFun(); });
    updateCoins();
}

// A level left during a puzzle would otherwise leave the host told that its screen is still
// covered.
Hud::~Hud() {
    level_.host.coversScreen(false);
}

void Hud::showInterface(bool forPuzzle) {
    level_.host.coversScreen(forPuzzle);
    puzzle_design.setVisible(forPuzzle);
    for (const Clip& clip : {mcGamePlayUI, level_.gameMc["mcContent"], level_.gameMc["_mcScrollbar"]})
        clip.setVisible(!forPuzzle);
}

void Hud::hideInterfaces() {
    // This call puts the puzzle interface away and tells the host that the screen is uncovered. It
    // also shows the three clips below, so they can be hidden only after it.
    showInterface(false);
    for (const Clip& clip : {mcGamePlayUI, level_.gameMc["mcContent"], level_.gameMc["_mcScrollbar"]})
        clip.hide();
}

void Hud::updateCoins() {
    const std::string totalcount = std::to_string(level_.host.TotalHintCount());
    mcGamePlayUI["store.tCoin_txt"].setText(totalcount);
    puzzle_design["tCoin_txt"].setText(totalcount);
}

void Hud::dimSpecialHint(bool dimmed) {
    mcGamePlayUI["s_hint"].setAlpha(dimmed ? .5 : 1);
}

void Hud::openSettings() {
    level_.GlowVisFalseFun();
    level_.sounds.playsound("Marrowsnd");
    settingMc.show();
}

void Hud::slideSettingsIn() {
    openSettings();
    // Presses are off while the panel springs from 150 to 0, and the end of the tween turns them
    // on again. The puzzle's menu button opens the same panel without the slide or this pause.
    level_.input.enablefalse();
    settingMc.setY(settingsDrop);
    scope_.tween(settingMc, settingsSeconds, {.y = 0, .ease = platform::Ease::ElasticOut},
                 [this] { level_.input.enabletrue(); });
}

void Hud::Earn_btnfun() {
    level_.GlowVisFalseFun();
    level_.sounds.playsound("Marrowsnd");
    level_.host.EarnPanelFun();
}

} // namespace level_engine
