// Renders and encodes the sounds that are not in the cache.
#include "tools/bake/sounds.h"

#include "art/kit/sound/export.h"
#include "art/kit/sound/speech.h"
#include "platform/audio/ogg_stream.h"
#include "tools/bake/files.h"
#include "tools/bake/texts.h"

#include <fmt/core.h>
#include <sndfile.hh>
#include <sstream>

namespace bake {
namespace {

using namespace kit::sound;

// Turns each sound that a package exports into Ogg Vorbis bytes and a length. A name goes through
// jobNamed() to the jobOf() for its kind of source, which gives a recipe and leaves the slow
// rendering for later. bakeSound() hands the recipe to cached(), with encode() as the work behind
// it, and addSounds() does this for many names in parallel. listen() takes the same job past the
// cache into a WAV file.
static_assert(sampleRate == platform::mixRate);

/// Part of every recipe. Raise it after a change to mastering, performing, speaking or encoding.
constexpr int edition = 2;
constexpr double vorbisQuality = .4;

/// The recipe is quick to write and decides all that the slow rendering gives.
struct Job {
    std::string recipe;
    // Runs after jobOf() has returned, so it must own what it uses or point into the library.
    std::function<Stereo()> render;
};

Job jobOf(const Effect& effect, const platform::Library&) {
    // Made even when the cache has the result, because the samples' bytes end the recipe: a
    // changed sample needs no new edition.
    const Wave dry = effect.make();
    const auto& [seconds, level, hertz] = effect.room;
    std::string recipe = fmt::format("effect {} {} {} {} ", int(effect.kind), seconds, level, hertz);
    recipe.append(reinterpret_cast<const char*>(dry.samples.data()), dry.samples.size() * sizeof(float));
    return {recipe, [=] { return masterEffect(dry, effect.kind, effect.room); }};
}

Job jobOf(const Music& music, const platform::Library&) {
    const Score score = music.write();
    return {"music " + score.recipe(), [=] { return masterLoop(score.perform(), score.seconds()); }};
}

Job jobOf(const VoiceLine& line, const platform::Library& library) {
    // The job keeps this pointer, not the words, so the library must outlive the job.
    const std::string* words = library.text(line.stringId, "english");
    if (!words)
        throw std::runtime_error("there is no string " + line.stringId + " to speak");
    // The room's numbers are not in the recipe, so changing them calls for a new edition.
    return {"voice " + *words, [=] { return masterEffect(speak(*words), Kind::Voice, {.5, .1, 3500}); }};
}

Job jobNamed(const std::string& name, const platform::Library& library) try {
    const Sources& sources = exportsOf(library.name);
    if (!sources.contains(name))
        throw std::runtime_error(library.name + " exports no such sound");
    return std::visit([&](const auto& source) { return jobOf(source, library); }, sources.at(name));
} catch (const std::exception& error) {
    // Errors from jobOf() get the name here too, but not those that render() throws later.
    throw std::runtime_error(name + ": " + error.what());
}

/// Lets libsndfile use a string stream as its file.
SF_VIRTUAL_IO streamAccess() {
    // Static, so that the lambdas below need no capture and still convert to plain function
    // pointers.
    static constexpr auto bytes = [](void* stream) { return static_cast<std::stringbuf*>(stream); };
    return {
        .get_filelen = [](void* stream) { return sf_count_t(bytes(stream)->view().size()); },
        .seek = [](sf_count_t offset, int from, void* stream) -> sf_count_t {
            const auto origin = from == SEEK_SET   ? std::ios::beg
                                : from == SEEK_CUR ? std::ios::cur
                                                   : std::ios::end;
            // Only the write position moves. A string stream refuses to move both of its positions
            // relative to the current one.
            return bytes(stream)->pubseekoff(offset, origin, std::ios::out);
        },
        .write = [](const void* data, sf_count_t size, void* stream) -> sf_count_t {
            return bytes(stream)->sputn(static_cast<const char*>(data), size);
        },
        .tell = [](void* stream) -> sf_count_t {
            return bytes(stream)->pubseekoff(0, std::ios::cur, std::ios::out);
        },
    };
}

// The handle comes by value, so the file is closed and complete once the call is over. encode()
// relies on that.
void write(SndfileHandle file, const Stereo& sound) {
    if (file.error())
        throw std::runtime_error(std::string("cannot write a sound: ") + file.strError());
    double quality = vorbisQuality;
    // Has to come before the first samples, as the encoder is set up by then.
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder copies each block onto the stack.
    constexpr std::size_t blockSize = 8192;
    std::vector<float> block;
    for (std::size_t i = 0, count = sound.left.samples.size(); i < count; ++i) {
        block.insert(block.end(), {sound.left.samples[i], sound.right.samples[i]});
        // 8192 floats are 4096 stereo frames. Of 5000 frames, the first 4096 go out together and
        // the last 904 at the end.
        if (block.size() == blockSize || i + 1 == count) {
            file.write(block.data(), sf_count_t(block.size()));
            block.clear();
        }
    }
}

/// Its length in seconds on a line, then the Ogg file.
std::string encode(const Stereo& sound) {
    std::stringbuf ogg;
    SF_VIRTUAL_IO access = streamAccess();
    write({access, &ogg, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, sampleRate}, sound);
    return fmt::format("{}\n{}", sound.left.seconds(), ogg.view());
}

platform::Sound bakeSound(const std::string& name, const platform::Library& library) {
    const Job job = jobNamed(name, library);
    const std::string baked =
        cached(fmt::format("sound {} {}", edition, job.recipe), [&] { return encode(job.render()); });
    // "2.5\nOggS" gives 2.5, as stod() stops at the line's end, and the bytes after the first
    // newline.
    return {name, baked.substr(baked.find('\n') + 1), std::stod(baked)};
}

} // namespace

void addSounds(platform::Library& library) {
    std::vector<std::string> names;
    // All keys exist before the threads start, so that they only fill values and never change the
    // map's shape.
    for (const auto& [name, source] : exportsOf(library.name))
        library.sounds[names.emplace_back(name)] = nullptr;
    inParallel(library.name + " sounds", names.size(), [&](std::size_t index) {
        library.sounds.at(names[index]) = std::make_shared<platform::Sound>(bakeSound(names[index], library));
    });
}

void listen(const std::string& package, const std::string& name, const std::string& file) {
    platform::Library library{.name = package};
    addOwnTexts(library);
    const Stereo sound = jobNamed(name, library).render();
    write({file, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, sampleRate}, sound);
}

} // namespace bake
