// Decodes an Ogg Vorbis sound piece by piece, so that even music takes no memory beyond its packed bytes.
#pragma once

#include <memory>
#include <span>

namespace platform {

struct Sound;

/// Samples are floats, left and right in turn, at this rate. Sounds are best baked at it too: SDL's
/// resampling drops a fraction of a sample now and then.
inline constexpr int mixRate = 44'100;
inline constexpr int mixChannels = 2;

class OggStream {
public:
    /// Gives the sound that many times over, without a gap; or nothing, unless it is mono or stereo Ogg
    /// Vorbis.
    OggStream(std::shared_ptr<const Sound> sound, int plays);
    ~OggStream();

    /// Returns how many samples it gave: fewer than were asked for only at the end.
    std::size_t read(std::span<float> samples);

private:
    struct Decoder;

    void decodeMore();

    std::unique_ptr<Decoder> decoder_;
    int playsLeft_;
    bool heardThisPlay_ = false;
};

} // namespace platform
