// Level 3's sounds before the level ships: each name that its code plays is there, and each effect is heard
// at its kind's loudness with clean ends.
#include "art/kit/sound/export.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace kit::sound;

constexpr const char* effects[] = {"fix",     "stone", "metal", "door",   "bone", "pour", "water",
                                   "stslide", "dig",   "grass", "hit",    "drop", "mix",  "knot",
                                   "swap",    "glass", "click", "clicks", "puz",  "magic"};

TEST(Level3Sounds, EveryEffectTheLevelPlaysIsHeardCleanly) {
    const Sources& sounds = exportsOf("VRN_3");
    for (const std::string name : effects) {
        SCOPED_TRACE(name);
        const auto found = sounds.find(name + "_3");
        ASSERT_NE(found, sounds.end());
        const auto* effect = std::get_if<Effect>(&found->second);
        ASSERT_TRUE(effect);
        const Stereo heard = masterEffect(effect->make(), effect->kind, effect->room);
        const double peak = std::max(heard.left.peak(), heard.right.peak());
        EXPECT_GT(peak, .03);
        EXPECT_LT(peak, .8);
        for (const Wave& side : {heard.left, heard.right})
            EXPECT_LT(std::max(std::abs(side.samples.front()), std::abs(side.samples.back())), .01);
    }
}

TEST(Level3Sounds, TheMusicLoopsLongEnoughAndHerLineIsSpoken) {
    const Sources& sounds = exportsOf("VRN_3");
    ASSERT_TRUE(sounds.contains("MsoundBg1"));
    EXPECT_GE(std::get<Music>(sounds.at("MsoundBg1")).write().seconds(), 45);
    ASSERT_TRUE(sounds.contains("text1_3"));
    EXPECT_EQ(std::get<VoiceLine>(sounds.at("text1_3")).stringId, "text1");
}

} // namespace
