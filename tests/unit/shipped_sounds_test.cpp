// Every shipped sound, decoded as the game decodes it.
#include "platform/audio/ogg_stream.h"
#include "platform/package/library.h"
#include "platform/paths.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace platform {
namespace {

// Reads the shipped packages, decodes their sounds in full and measures the samples. Sounds that
// loop are checked at the seam between end and start, the others for silence at both ends. Samples
// of the channels are interleaved, so lengths in samples count all channels together.
constexpr std::size_t samplesPerSecond = mixRate * mixChannels;

Library shipped(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(packagesFolder() + "/" + name + ".zip", std::ios::binary).rdbuf();
    return readPackage(bytes.str(), name);
}

std::vector<float> decoded(const std::shared_ptr<const Sound>& sound) {
    // The two spare seconds leave room for a sound that runs longer than it states, so that the
    // length check can notice it.
    std::vector<float> samples(std::size_t(sound->seconds + 2) * samplesPerSecond);
    samples.resize(OggStream(sound, 1).read(samples));
    return samples;
}

float peakOf(std::span<const float> samples) {
    // The projection only decides which sample wins; max returns it with its sign. From .2 and -.5
    // it returns -.5, which the outer abs turns into .5.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The shell's sounds and those of every level that ships, so that a new level is heard from its first bake.
std::vector<std::string> packagesWithSounds() {
    std::vector<std::string> names{"Shell", "CL_UI"};
    for (const auto& entry : std::filesystem::directory_iterator(packagesFolder()))
        if (const std::string file = entry.path().filename();
            file.starts_with("VRN_") && file.ends_with(".zip"))
            names.push_back(entry.path().stem());
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

void expectSeamlessLoop(std::span<const float> samples) {
    EXPECT_GE(samples.size(), 45 * samplesPerSecond);
    const auto ending = samples.last(samplesPerSecond / 10);
    EXPECT_GT(peakOf(ending), .002) << "it falls silent before it repeats";
    float steepest = 0;
    // Compares each sample with the one before it on the same channel, which lies mixChannels
    // back.
    for (std::size_t i = mixChannels; i < ending.size(); ++i)
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - mixChannels]));
    // The jump from the last frame to the first may be hardly larger than the steepest step within
    // the last tenth of a second: with steps up to .03, it may reach .032.
    for (int channel = 0; channel < mixChannels; ++channel)
        EXPECT_NEAR(samples[channel], ending.last(mixChannels)[channel], steepest + .002);
}

TEST(ShippedSounds, AreHeardWithoutClippingOrClicks) {
    const std::vector<std::string> packages = packagesWithSounds();
    // Without this, a folder with no levels would pass unnoticed.
    ASSERT_TRUE(std::ranges::count(packages, "VRN_1"));
    for (const std::string& package : packages) {
        const Library library = shipped(package);
        EXPECT_FALSE(library.sounds.empty()) << package;
        for (const auto& [name, sound] : library.sounds) {
            SCOPED_TRACE(name);
            const std::vector<float> samples = decoded(sound);
            ASSERT_NEAR(double(samples.size()) / samplesPerSecond, sound->seconds, .001);
            EXPECT_GT(peakOf(samples), .03);
            EXPECT_LT(peakOf(samples), .8);
            if (name == "bgSnd" || name.starts_with("MsoundBg"))
                expectSeamlessLoop(samples);
            else
                EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), .01);
        }
    }
}

} // namespace
} // namespace platform
