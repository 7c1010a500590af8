// Level 3's sounds before the level ships: each name that its code plays is there, and each effect is heard
// at its kind's loudness with clean ends.
#include "art/kit/sound/export.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

namespace {

using namespace kit::sound;

constexpr const char* effects[] = {"fix",     "stone", "metal", "door",   "bone", "pour", "water",
                                   "stslide", "dig",   "grass", "hit",    "drop", "mix",  "knot",
                                   "swap",    "glass", "click", "clicks", "puz",  "magic"};

TEST(Level3Sounds, EveryEffectTheLevelPlaysIsHeardCleanly) {
    art_tests::expectEffectsHeardCleanly("VRN_3", "_3", effects);
}

TEST(Level3Sounds, TheMusicLoopsLongEnoughAndHerLineIsSpoken) {
    const Sources& sounds = exportsOf("VRN_3");
    ASSERT_TRUE(sounds.contains("MsoundBg1"));
    EXPECT_GE(std::get<Music>(sounds.at("MsoundBg1")).write().seconds(), 45);
    ASSERT_TRUE(sounds.contains("text1_3"));
    EXPECT_EQ(std::get<VoiceLine>(sounds.at("text1_3")).stringId, "text1");
}

} // namespace
