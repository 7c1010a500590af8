// Adds up the playing sounds. The game's thread starts them; the device's thread decodes and mixes.
#pragma once

#include "platform/audio/audio_device.h"

#include <mutex>
#include <span>
#include <vector>

namespace platform {

struct Track;

class Mixer final : public AudioDevice {
public:
    std::unique_ptr<Voice> start(std::shared_ptr<const Sound> sound, int plays, double volume) override;

    /// Gives the next samples, in the format of `OggStream`.
    void mix(std::span<float> output);

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Track>> tracks_;
    std::vector<float> decoded_;
};

} // namespace platform
