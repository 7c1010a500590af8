// The life of a playing sound, by the game's clock.
#include "platform/audio/audio.h"

#include "platform/package/package.h"

#include <algorithm>
#include <utility>

namespace platform {

struct Playback {
    void silence() {
        playing = false;
        voice.reset();
        end.cancel();
    }

    bool playing = false;
    double volume = 1;
    std::unique_ptr<Voice> voice;
    Timer end;
    /// Empty when nobody is waiting to hear of the end.
    std::function<void(SoundEnd)> report;
};

bool Channel::playing() const {
    const auto playback = playback_.lock();
    return playback && playback->playing;
}

void Channel::setVolume(double volume) const {
    const auto playback = playback_.lock();
    if (!playback)
        return;
    playback->volume = std::clamp(volume, 0.0, 1.0);
    if (playback->voice)
        playback->voice->setVolume(playback->volume);
}

double Channel::volume() const {
    return playing() ? playback_.lock()->volume : 0;
}

void Channel::stop() const {
    if (const auto playback = playback_.lock()) {
        playback->silence();
        playback->report = {};
    }
}

Audio::Audio(Stage& stage, std::unique_ptr<AudioDevice> device) : device_(std::move(device)), scope_(stage) {}

Audio::~Audio() = default;

Channel Audio::play(std::shared_ptr<const Sound> sound, PlayOptions options) {
    return Channel(begin(std::move(sound), options));
}

Channel Audio::play(std::shared_ptr<const Sound> sound, PlayOptions options, Scope& owner,
                    std::function<void(SoundEnd)> ended) {
    const bool nothingToPlay = !sound;
    const auto playback = begin(std::move(sound), options);
    // The function stays with the owner's scope, since its code may be unloaded while the sound plays on.
    const auto ending = std::make_shared<SoundEnd>();
    const Action tell = owner.guarded([ending, ended = std::move(ended)] { ended(*ending); });
    playback->report = [ending, tell](SoundEnd how) {
        *ending = how;
        tell();
    };
    if (nothingToPlay)
        endAfter(0, *playback, SoundEnd::Interrupted);
    return Channel(playback);
}

void Audio::stopAll() {
    for (const auto& playback : playbacks_) {
        if (!playback->playing)
            continue;
        playback->silence();
        if (playback->report)
            endAfter(0, *playback, SoundEnd::Interrupted);
    }
}

std::shared_ptr<Playback> Audio::begin(std::shared_ptr<const Sound> sound, PlayOptions options) {
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->playing && !playback->report; });
    const auto playback = playbacks_.emplace_back(std::make_shared<Playback>());
    if (!sound)
        return playback;

    const int plays = std::max(options.loops, 1);
    playback->playing = true;
    Channel(playback).setVolume(options.volume);
    if (device_)
        playback->voice = device_->start(sound, plays, playback->volume);
    if (plays != PlayOptions::forever)
        endAfter(1000 * sound->seconds * plays, *playback, SoundEnd::Finished);
    if (started_)
        started_(*sound);
    return playback;
}

/// A playback is kept while it plays or owes a report, and silencing it cancels this timer.
void Audio::endAfter(double milliseconds, Playback& playback, SoundEnd how) {
    playback.end = scope_.after(milliseconds, [&playback, how] {
        if (playback.voice) // The device runs a little behind the game's clock.
            playback.voice->ringOut();
        playback.silence();
        if (const auto report = std::exchange(playback.report, {}))
            report(how);
    });
}

} // namespace platform
