// libvorbisfile reads from the sound's bytes, and SDL converts to the mixer's format.
#include "platform/audio/ogg_stream.h"

#include "platform/package/package.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

// Turns a sound's packed bytes into floats at the mixer's rate and channel count, only as fast as
// they are asked for. read() lets decodeMore() run until the converter holds enough output.
// decodeMore() takes one block from Vorbis and puts it into the converter, and at the end of a
// pass it rewinds or ends the sound by setting playsLeft_ to 0. The callbacks let Vorbis read from
// memory through an SDL source.
SDL_RWops* sourceOf(void* source) {
    return static_cast<SDL_RWops*>(source);
}

constexpr ov_callbacks memoryCallbacks{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(sourceOf(source), into, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(sourceOf(source), offset, whence) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* source) -> long { return SDL_RWtell(sourceOf(source)); },
};

} // namespace

// The order of the fields matters: they are destroyed from the last to the first, so the source
// closes before the bytes it reads from can go.
struct OggStream::Decoder {
    /// Leaves the converter null when the sound cannot be played.
    explicit Decoder(std::shared_ptr<const Sound> packed) : sound(std::move(packed)) {
        source.reset(SDL_RWFromConstMem(sound->ogg.data(), static_cast<int>(sound->ogg.size())));
        if (!source || ov_open_callbacks(source.get(), &file, nullptr, 0, memoryCallbacks) != 0)
            return;
        const vorbis_info& format = *ov_info(&file, -1);
        // A chained file could change its rate or channels midway, while the converter is set up
        // for a single format.
        if (format.channels <= mixChannels && ov_streams(&file) == 1)
            converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels),
                                               static_cast<int>(format.rate), AUDIO_F32SYS, mixChannels,
                                               mixRate));
    }
    // With no close callback, this leaves the source open for its own pointer to close.
    ~Decoder() { ov_clear(&file); }

    std::shared_ptr<const Sound> sound;
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{nullptr, SDL_RWclose};
    OggVorbis_File file{};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{nullptr, SDL_FreeAudioStream};
};

OggStream::OggStream(std::shared_ptr<const Sound> sound, int plays)
    : decoder_(std::make_unique<Decoder>(std::move(sound))), playsLeft_(plays) {}

OggStream::~OggStream() = default;

std::size_t OggStream::read(std::span<float> samples) {
    SDL_AudioStream* converter = decoder_->converter.get();
    if (!converter)
        return 0;
    const int wanted = static_cast<int>(samples.size_bytes());
    // The converter counts bytes of finished output. Once no plays are left the loop ends, and the
    // last read may come up short.
    while (playsLeft_ > 0 && SDL_AudioStreamAvailable(converter) < wanted)
        decodeMore();
    // A failed get gives -1, which counts as no samples.
    return std::max(SDL_AudioStreamGet(converter, samples.data(), wanted), 0) / sizeof(float);
}

void OggStream::decodeMore() {
    constexpr int littleEndian = 0, bytesPerSample = 2, isSigned = 1;
    OggVorbis_File* file = &decoder_->file;
    SDL_AudioStream* converter = decoder_->converter.get();
    alignas(Sint16) char block[4096];
    const long count = ov_read(file, block, sizeof block, littleEndian, bytesPerSample, isSigned, nullptr);
    if (count > 0 && SDL_AudioStreamPut(converter, block, static_cast<int>(count)) == 0) {
        heardThisPlay_ = true;
        return;
    }
    // A damaged or empty sound ends here, however often it was to be repeated.
    const bool again =
        count == 0 && std::exchange(heardThisPlay_, false) && playsLeft_ > 1 && ov_pcm_seek(file, 0) == 0;
    // With 3 plays, the first two ends rewind and leave 2, then 1; the third sets 0. A pass that
    // gave no samples also sets 0, or read() would loop over it without progress.
    playsLeft_ = again ? playsLeft_ - 1 : 0;
    // Flushing releases the tail that the converter holds back for resampling. Doing so between
    // repeats would break the seamless join.
    if (!again)
        SDL_AudioStreamFlush(converter);
}

} // namespace platform
