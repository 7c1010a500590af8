// The system's sound output, fed by the mixer.
#include "platform/audio/audio_device.h"

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_stream.h"
#include "platform/hushed_errors.h"

#include <SDL.h>

namespace platform {
namespace {

/// 23 ms: a click follows its tap closely, and a busy machine still keeps up.
constexpr Uint16 framesPerBlock = 1024;

void feed(void* mixer, Uint8* bytes, int count) {
    // SDL calls this on its own audio thread and gives the size in bytes, so a count of 8192
    // becomes a span of 2048 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec format{};
        format.freq = mixRate;
        format.format = AUDIO_F32SYS;
        format.channels = mixChannels;
        format.samples = framesPerBlock;
        format.callback = feed;
        format.userdata = &mixer_;
        // No format changes are allowed, so SDL converts for the hardware itself and the mixer can
        // count on the float format requested above.
        if (started_)
            device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        if (isOpen())
            SDL_PauseAudioDevice(device_, SDL_FALSE);
    }

    // The device closes first, which ends the callbacks while the mixer they reach through a raw
    // pointer still exists.
    ~SdlAudioDevice() override {
        if (isOpen())
            SDL_CloseAudioDevice(device_);
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return device_ != 0; }

    std::unique_ptr<Voice> start(std::shared_ptr<const Sound> sound, int plays, double volume) override {
        return mixer_.start(std::move(sound), plays, volume);
    }

private:
    Mixer mixer_;
    // Kept apart from device_, because the subsystem can start and the device still fail to open;
    // the destructor must then quit the subsystem alone.
    bool started_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    const HushedErrors hushed;
    auto device = std::make_unique<SdlAudioDevice>();
    return device->isOpen() ? std::move(device) : nullptr;
}

} // namespace platform
