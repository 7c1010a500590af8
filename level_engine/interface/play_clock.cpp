// The level's one-second tick.
#include "level_engine/interface/play_clock.h"

#include "level_engine/level.h"

#include <fmt/core.h>

namespace level_engine {

namespace {

// Drives everything that happens once a second: the music volume, the dimming of the special hint,
// and the play time, which is kept in the level's state and so has no second copy here.
constexpr Variable timeCount{"timeCount"};
/// The share of the music's volume behind a close-up or a puzzle.
constexpr double mutedVolume = .3;

// 3725 seconds become 01:02:05.
std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

PlayClock::PlayClock(Level& level) : level_(level), scope_(level.stage) {
    level.hud.mcGamePlayUI["timeText"].setText(level.state.hasProgress() ? clockText(seconds()) : "0:0");
}

void PlayClock::start() {
    // Starting twice must not leave two timers counting the same second.
    stop();
    id_ = scope_.every(1000, [this] { timerfun(); });
}

int PlayClock::seconds() const {
    return level_.state[timeCount];
}

void PlayClock::timerfun() {
    // While the settings panel is visible the time stands still, and the volume is left as it was.
    if (level_.hud.settingMc.visible())
        return;
    soundcontrolfun();
    level_.state.set(timeCount, seconds() + 1);
    level_.hud.mcGamePlayUI["timeText"].setText(clockText(seconds()));
}

void PlayClock::soundcontrolfun() {
    const bool loud =
        level_.data.music.fullVolume.contains(level_.gameMc.currentLabel()) && !level_.closeUps.isOpen();
    level_.sounds.setMusicVolume(loud ? 1 : mutedVolume);
    level_.hud.dimSpecialHint(!loud);
}

} // namespace level_engine
