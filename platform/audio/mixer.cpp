// Mixing, with every change of volume spread over one block so that nothing clicks.
#include "platform/audio/mixer.h"

#include "platform/audio/ogg_stream.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

struct Track {
    Track(std::shared_ptr<const Sound> sound, int plays, float startVolume)
        : volume(startVolume), stream(std::move(sound), plays), gain(plays > 1 ? 0 : startVolume) {}

    void addTo(std::span<float> output, std::span<float> decoded) {
        const bool last = stopped;
        const float target = last ? 0 : volume.load();
        const std::size_t count = stream.read(decoded);
        for (std::size_t index = 0; index < count; ++index)
            output[index] += decoded[index] * std::lerp(gain, target, float(index) / float(output.size()));
        gain = target;
        over = last || count < output.size();
    }

    // Set by the game's thread at any time.
    std::atomic<float> volume;
    std::atomic<bool> stopped = false;
    // Under the mixer's lock.
    OggStream stream;
    /// A loop fades in, because it begins amid the ringing of its own end.
    float gain;
    bool over = false;
};

namespace {

class TrackVoice final : public Voice {
public:
    explicit TrackVoice(std::weak_ptr<Track> track) : track_(std::move(track)) {}
    ~TrackVoice() override {
        if (const auto track = track_.lock())
            track->stopped = true;
    }

    void setVolume(double volume) override {
        if (const auto track = track_.lock())
            track->volume = static_cast<float>(volume);
    }
    void ringOut() override { track_.reset(); }

private:
    std::weak_ptr<Track> track_;
};

} // namespace

std::unique_ptr<Voice> Mixer::start(std::shared_ptr<const Sound> sound, int plays, double volume) {
    const auto track = std::make_shared<Track>(std::move(sound), plays, static_cast<float>(volume));
    const std::scoped_lock lock(mutex_);
    // Done here, so that a sound's package is never released on the device's thread.
    std::erase_if(tracks_, [](const auto& old) { return old->over; });
    tracks_.push_back(track);
    return std::make_unique<TrackVoice>(track);
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mutex_);
    decoded_.resize(output.size());
    for (const auto& track : tracks_)
        if (!track->over)
            track->addTo(output, decoded_);
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

} // namespace platform
