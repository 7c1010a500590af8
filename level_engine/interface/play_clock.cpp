// The level's one-second tick.
#include "level_engine/interface/play_clock.h"

#include "level_engine/level.h"

#include <fmt/core.h>

namespace level_engine {

namespace {

constexpr Variable timeCount{"timeCount"};
/// Of the music behind a close-up or a puzzle.
constexpr double mutedVolume = .3;

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

PlayClock::PlayClock(Level& level) : level_(level), scope_(level.stage) {
    level.hud.mcGamePlayUI["timeText"].setText(level.state.hasProgress() ? clockText(seconds()) : "0:0");
}

void PlayClock::start() {
    stop();
    id_ = scope_.every(1000, [this] { timerfun(); });
}

int PlayClock::seconds() const {
    return level_.state[timeCount];
}

void PlayClock::timerfun() {
    if (level_.hud.settingMc.visible())
        return;
    soundcontrolfun();
    level_.state.set(timeCount, seconds() + 1);
    level_.hud.mcGamePlayUI["timeText"].setText(clockText(seconds()));
}

void PlayClock::soundcontrolfun() {
    const auto music = level_.data.music.find(level_.gameMc.currentLabel());
    const bool muted = music == level_.data.music.end() || level_.closeUps.isOpen();
    level_.sounds.setMusicVolume(muted ? mutedVolume : music->second.volume);
}

} // namespace level_engine
