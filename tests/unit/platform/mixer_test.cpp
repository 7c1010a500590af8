// What reaches the loudspeaker, from real Ogg Vorbis bytes.
#include "platform/audio/mixer.h"

#include "platform/audio/ogg_stream.h"
#include "platform/package/package.h"
#include "tests/support/temporary_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.hh>

namespace platform {
namespace {

// Voices at volumes 1 and 0.5 together peak at 0.6, so their sum stays within the range of -1 to
// 1.
constexpr float toneLevel = 0.4f;
// A block lasts 10 ms, exactly four periods of 400 Hz, so its energy does not depend on where in
// the wave it begins.
constexpr int blocksPerSecond = 100;

/// Half a second of 400 Hz, in mono.
std::shared_ptr<const Sound> tone(int rate = mixRate) {
    std::vector<float> samples(rate / 2);
    for (int index = 0; float& sample : samples)
        sample = toneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * 400 * index++ / rate));
    const support::TemporaryFolder folder;
    // The unnamed handle is destroyed at the end of this statement, which closes the file; only
    // then are its bytes complete enough to read back.
    SndfileHandle(folder.path() + "/tone", SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, rate)
        .write(samples.data(), std::ssize(samples));
    return std::make_shared<Sound>(Sound{"tone", *folder.storage().read("tone"), 0.5});
}

struct MixerTest : testing::Test {
    /// Of the next block, as a share of the tone's.
    double loudness() {
        std::vector<float> block(mixRate / blocksPerSecond * mixChannels);
        mixer.mix(block);
        double energy = 0;
        for (const float sample : block)
            energy += sample * sample;
        // A sine of amplitude A has a mean square of A²/2, hence the doubling: 0.4 gives 0.08,
        // then the root of 0.16, then 1.
        return std::sqrt(2 * energy / static_cast<double>(block.size())) / toneLevel;
    }

    // The block that dips is used up but not counted. The limit of ten seconds ends the loop if a
    // voice never stops.
    int blocksUntilItDips() {
        int blocks = 0;
        while (blocks < 10 * blocksPerSecond && loudness() > 0.85)
            ++blocks;
        return blocks;
    }

    Mixer mixer;
};

TEST_F(MixerTest, LoopsWithoutAGapAtAnySampleRate) {
    for (const int rate : {mixRate, 16'000, 48'000}) {
        const auto voice = mixer.start(tone(rate), 4, 1);
        const int blocksLostInResampling = rate == mixRate ? 0 : 3;
        EXPECT_LT(loudness(), 0.7) << "it fades in";
        // Four rounds of half a second are 200 blocks; the 1 stands for the block already spent on
        // the fade-in.
        EXPECT_NEAR(1 + blocksUntilItDips(), 2 * blocksPerSecond, blocksLostInResampling) << rate;
    }
}

TEST_F(MixerTest, VoicesAddUpFollowTheirVolumeAndFadeWhenDropped) {
    auto first = mixer.start(tone(), 1, 1), second = mixer.start(tone(), 1, 0.5);
    EXPECT_NEAR(loudness(), 1.5, 0.1);
    first.reset();
    second->setVolume(0.25);
    // The dropped voice is still fading in this block, so the sum stays above what the second
    // voice alone would give.
    EXPECT_GT(loudness(), 0.5);
    EXPECT_NEAR(loudness(), 0.25, 0.03);
    second->ringOut();
    second.reset();
    // This block is thrown away: a voice that faded on being dropped would do so here, and the
    // next one shows that it rings on.
    loudness();
    EXPECT_NEAR(loudness(), 0.25, 0.03);
}

TEST_F(MixerTest, ADamagedSoundIsSilentEvenWhenLoopedForEver) {
    const std::string whole = tone()->ogg;
    for (const std::string& bytes :
         {std::string(), std::string("noise"), whole.substr(0, whole.size() - 50)}) {
        const auto voice = mixer.start(std::make_shared<Sound>(Sound{"bad", bytes, 1}), 1 << 30, 1);
        EXPECT_EQ(loudness(), 0);
    }
}

} // namespace
} // namespace platform
