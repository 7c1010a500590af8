// The four voices of a level: interface effects, its own sounds, spoken lines and music.
#pragma once

#include "level_engine/level_data.h"
#include "level_engine/level_host.h"
#include "platform/audio/audio.h"

namespace level_engine {

class LevelSounds {
public:
    LevelSounds(LevelHost& host, const LevelData& data);
    ~LevelSounds();

    /// An effect of the interface library. Effects overlap.
    void playsound(std::string_view effect);
    /// One of the level's own sounds, which cuts off the one before. An empty name plays nothing.
    void playsoundk(std::string_view sound);
    void stopSound() { sound_.stop(); }

    /// A voice line, heard whatever the switches say. `ended` also runs if it is cut off or cannot play.
    void playsoundChar(std::string_view line, platform::Action ended);
    void soundComplete();
    /// Silences the voice, and forgets what was to follow it.
    void stopVoice();

    /// Starts the music of a label from its beginning. A label without any is silent.
    void gamesound(std::string_view label);
    /// What entering a label does: it starts its music, or stops it, or leaves it playing.
    void enter(std::string_view label);
    /// A share of the volume at which the track on show was started.
    void setMusicVolume(double share) { music_.setVolume(share * musicVolume_); }
    void stopMusic() { music_.stop(); }

private:
    std::shared_ptr<const platform::Sound> ownSound(std::string_view name) const;

    LevelHost& host_;
    const LevelData& data_;
    platform::Scope scope_;
    platform::Channel sound_, voice_, music_;
    platform::Action voiceEnded_;
    double musicVolume_ = 1;
};

} // namespace level_engine
