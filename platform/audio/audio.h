// Plays sounds, each on a channel of its own. They end by the game's clock, with or without a device.
#pragma once

#include "platform/audio/audio_device.h"
#include "platform/display/scope.h"

#include <limits>

namespace platform {

struct Playback;

enum class SoundEnd {
    Finished,
    Interrupted, ///< By `Audio::stopAll`, or there was no sound to play.
};

struct PlayOptions {
    static constexpr int forever = std::numeric_limits<int>::max();

    /// How many times it is heard; anything less than 1 is once.
    int loops = 1;
    double volume = 1;
};

/// Dropping the handle leaves the sound playing. Once the sound has ended, the handle does nothing.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool playing() const;
    /// From 0 to 1.
    void setVolume(double volume) const;
    double volume() const;
    /// The owner's own stop: no end is reported.
    void stop() const;

private:
    std::weak_ptr<Playback> playback_;
};

class Audio {
public:
    /// Silent without a device.
    explicit Audio(Stage& stage, std::unique_ptr<AudioDevice> device = nullptr);
    ~Audio();

    /// A null sound plays nothing.
    Channel play(std::shared_ptr<const Sound> sound, PlayOptions options = {});
    /// Also reports the end, once and in a later turn, unless the owner is gone or has stopped the channel.
    Channel play(std::shared_ptr<const Sound> sound, PlayOptions options, Scope& owner,
                 std::function<void(SoundEnd)> ended);
    void stopAll();

    /// Tells one observer of every sound that starts.
    void onStarted(std::function<void(const Sound&)> observer) { started_ = std::move(observer); }

private:
    std::shared_ptr<Playback> begin(std::shared_ptr<const Sound> sound, PlayOptions options);
    void endAfter(double milliseconds, Playback& playback, SoundEnd how);

    std::unique_ptr<AudioDevice> device_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::function<void(const Sound&)> started_;
    Scope scope_;
};

} // namespace platform
