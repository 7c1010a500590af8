// Playing a level's sounds as the player's two switches allow.
#include "level_engine/level_sounds.h"

#include "platform/package/package.h"

#include <utility>

namespace level_engine {

// Both the host and the level data are kept by reference, so they must outlive this object.
LevelSounds::LevelSounds(LevelHost& host, const LevelData& data)
    : host_(host), data_(data), scope_(host.stage()) {}

// Effects started by playsound keep no channel here, so only the level's own sound, the voice and
// the music are stopped.
LevelSounds::~LevelSounds() {
    for (const platform::Channel& channel : {sound_, voice_, music_})
        channel.stop();
}

std::shared_ptr<const platform::Sound> LevelSounds::ownSound(std::string_view name) const {
    return host_.domain().sound(std::string(name).append(data_.soundSuffix));
}

void LevelSounds::playsound(std::string_view effect) {
    if (host_.effctsound())
        host_.audio().play(host_.domain().sound(effect));
}

void LevelSounds::playsoundk(std::string_view sound) {
    // This returns before the stop below, so an empty name or a switch turned off leaves a sound
    // that is already playing alone.
    if (sound.empty() || !host_.effctsound())
        return;
    sound_.stop();
    sound_ = host_.audio().play(ownSound(sound));
}

void LevelSounds::playsoundChar(std::string_view line, platform::Action ended) {
    voice_.stop();
    // Stored before play is called, so that it is in place however soon the callback comes.
    voiceEnded_ = std::move(ended);
    voice_ = host_.audio().play(ownSound(line), {}, scope_, [this](platform::SoundEnd) { soundComplete(); });
}

void LevelSounds::soundComplete() {
    // The action is taken out before it runs. It therefore runs once at most, and it may itself
    // call playsoundChar without its successor being wiped afterwards.
    if (const auto ended = std::exchange(voiceEnded_, nullptr))
        ended();
}

void LevelSounds::stopVoice() {
    voice_.stop();
    voiceEnded_ = nullptr;
}

void LevelSounds::gamesound(std::string_view label) {
    // Stopping comes before the lookup, so a label without music, or music switched off, ends in
    // silence.
    music_.stop();
    const auto music = data_.music.tracks.find(label);
    if (music == data_.music.tracks.end() || !host_.bgsoundon())
        return;
    // Kept as the base for setMusicVolume: for a track started at 0.5, a share of 0.5 sets 0.25.
    musicVolume_ = music->second.volume;
    music_ = host_.audio().play(host_.domain().sound(music->second.track),
                                {.loops = platform::PlayOptions::forever, .volume = musicVolume_});
}

void LevelSounds::enter(std::string_view label) {
    if (!data_.music.keptOnEntry.contains(label))
        gamesound(label);
}

} // namespace level_engine
