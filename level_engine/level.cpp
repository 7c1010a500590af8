// Building a game and starting it.
#include "level_engine/level.h"

#include "platform/package/package.h"

namespace level_engine {

using platform::Clip;

// Members are built in the order of their declaration, whatever this list says. `scope_` comes
// last and so is destroyed first, while the parts that its delayed actions use still exist.
Level::Level(LevelHost& host, const LevelData& data, LevelSounds& sounds, Clip gameMc)
    : host(host), stage(host.stage()), data(data), sounds(sounds), gameMc(gameMc), state(host), input(gameMc),
      hud(*this), clock(*this), progress(*this), messages(*this), tasks(*this), strip(*this),
      inventory(*this), drag(*this), pickUp(*this), closeUps(*this), scenes(*this), puzzles(*this),
      hintBox(*this), glows(*this), itemHint(*this), hints(*this), story(*this), scope_(stage) {}

void Level::startgame() {
    // A finished game shows its last panel with no clock, tasks or starting rules.
    if (data.ended.holds(*this))
        return gameMc.gotoAndStop("cong");

    clock.start();
    const std::string labelname = state.labelname();
    // A saved label that is no resume point falls back to the first scene.
    gameMc.gotoAndStop(scenes.isResumePoint(labelname) ? labelname : data.scenes.front().label);
    tasks.resume();
    apply(data.onStart, *this);
}

void Level::GlowVisFalseFun() {
    messages.hide();
    hintBox.hide();
    glows.clear();
    itemHint.clear();
}

Clip Level::getClass(std::string_view symbol, std::string name) const {
    return host.domain().create(symbol, std::move(name));
}

Clip Level::place(std::string_view symbol, std::string name, std::string_view holder) const {
    const Clip clip = getClass(symbol, std::move(name));
    gameMc[holder].addChild(clip);
    return clip;
}

// Number 73 looks up "txt73".
std::string Level::text(int number) const {
    return host.domain().text("txt" + std::to_string(number));
}

Answer Level::whenGranted(platform::Action action) {
    // The guard covers the whole answer, as it may come after this level has gone. A refusal does
    // nothing, and a grant refreshes the coins before the action runs.
    const platform::Action paid = scope_.guarded([this, action] {
        hud.updateCoins();
        action();
    });
    return [paid](bool granted) {
        if (granted)
            paid();
    };
}

} // namespace level_engine
