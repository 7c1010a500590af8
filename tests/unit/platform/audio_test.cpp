// Sounds end by the game's clock, and their owners hear how.
#include "platform/audio/audio.h"

#include "platform/display/stage.h"
#include "platform/package/package.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Endings = std::vector<SoundEnd>;

// Plays a two-second line on a stage whose clock the tests move by hand, and gathers in endings
// how each line that speak() started came to its end. Endings are delivered while the stage
// advances, so a test must advance it before it looks for them. The stage is declared first
// because the audio and the owner are built on it.
struct AudioTest : testing::Test {
    Channel speak(std::shared_ptr<const Sound> sound, PlayOptions options = {}) {
        return audio.play(std::move(sound), options, owner, [this](SoundEnd how) { endings.push_back(how); });
    }

    const std::shared_ptr<const Sound> line = std::make_shared<Sound>(Sound{"text1", "", 2.0});
    Stage stage;
    Audio audio{stage};
    Scope owner{stage};
    Endings endings;
};

TEST_F(AudioTest, EndsOnTimeWithoutADevice) {
    // Three loops of 2 seconds end at 6000 ms, between the two advances, which reach 5990 and
    // 6010.
    const Channel channel = speak(line, {.loops = 3});
    const Channel music = audio.play(line, {.loops = PlayOptions::forever});
    stage.advance(5990);
    EXPECT_TRUE(channel.playing() && endings.empty());
    stage.advance(20);
    EXPECT_EQ(endings, Endings{SoundEnd::Finished});
    EXPECT_FALSE(channel.playing());
    EXPECT_TRUE(music.playing());
}

TEST_F(AudioTest, ALineThatIsCutOrMissingReportsOnceAndLater) {
    const Channel cut = speak(line);
    audio.stopAll();
    // The second call finds the line already cut and must not add another report.
    audio.stopAll();
    EXPECT_FALSE(cut.playing() || speak(nullptr).playing());
    EXPECT_EQ(endings, Endings());
    stage.advance(5000);
    // One report is for the cut line and one for the null sound, which never played but still owes
    // its owner an answer.
    EXPECT_EQ(endings, Endings(2, SoundEnd::Interrupted));
}

TEST_F(AudioTest, NothingIsReportedAfterTheOwnersStopOrEnd) {
    speak(line);
    owner.clear();
    speak(line).stop();
    stage.advance(5000);
    const Channel cut = speak(line);
    audio.stopAll();
    // Here the report of the cut is already on its way, and stopping the channel before the clock
    // moves withdraws it.
    cut.stop();
    stage.advance(5000);
    EXPECT_EQ(endings, Endings());
}

TEST_F(AudioTest, AnEndMayStartTheNextLineWhichOldHandlesCannotTouch) {
    std::string started;
    audio.onStarted([&](const Sound& sound) { started += sound.name; });
    Channel second;
    // The second line starts while the first is ending, so a stale handle that still reached the
    // player would change the volume of 0.5 or stop it.
    const Channel first =
        audio.play(line, {}, owner, [&](SoundEnd) { second = speak(line, {.volume = 0.5}); });
    stage.advance(2010);
    first.setVolume(0);
    first.stop();
    EXPECT_EQ(second.volume(), 0.5);
    EXPECT_EQ(started, "text1text1");
}

} // namespace
} // namespace platform
