// What makes sounds audible. The game's timing never depends on it.
#pragma once

#include <memory>

namespace platform {

struct Sound;

/// One sound being heard. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setVolume(double volume) = 0;
    /// Lets what is left of the sound be heard even after the voice is destroyed.
    virtual void ringOut() = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Plays the sound that many times over. One that is damaged stays silent.
    virtual std::unique_ptr<Voice> start(std::shared_ptr<const Sound> sound, int plays, double volume) = 0;
};

/// The system's sound output, or null when there is none.
std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace platform
