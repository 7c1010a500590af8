// The level's one-second tick.
#include "level_engine/interface/play_clock.h"

#include "level_engine/level.h"

namespace level_engine {

namespace {

constexpr Variable timeCount{"timeCount"};
/// Of the music behind a close-up or a puzzle.
constexpr double mutedVolume = .3;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string clockText(int seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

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
