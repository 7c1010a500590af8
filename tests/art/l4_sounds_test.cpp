// Level 4's sounds before the level ships: each name that its code plays is there, each effect is heard at
// its kind's loudness with clean ends, each room's music is a long loop, and each story page has its voice.
#include "art/kit/sound/export.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using namespace kit::sound;

constexpr const char* effects[] = {
    "stick",  "swap",        "bag",         "rod",   "fish",      "meow",   "insert", "dooropen",
    "magic",  "stoneattach", "robro",       "cub",   "maglow",    "glassf", "slide",  "leaf",
    "wapo",   "watepo",      "crush",       "lify",  "chaindr",   "portal", "bamboo", "punch",
    "bookop", "metalbox",    "paperscroll", "keyd",  "woodenbox", "for",    "coop",   "objectfix",
    "click1", "wood",        "fix",         "solver"};

TEST(Level4Sounds, EveryEffectTheLevelPlaysIsHeardCleanly) {
    art_tests::expectEffectsHeardCleanly("VRN_4", "_4", effects);
}

// A level plays one effect at a time, so the next cue in a close-up cuts the last one off. The quickest gap
// after each cue, in frames at 30 a second; where two cues fall a frame or so apart, the second is meant to
// cut.
constexpr std::pair<const char*, int> gaps[] = {
    {"stick", 14},      {"swap", 7},     {"bag", 70},    {"rod", 21},    {"insert", 11}, {"magic", 26},
    {"stoneattach", 9}, {"chaindr", 22}, {"portal", 25}, {"bamboo", 35}, {"coop", 5},    {"crush", 46}};

TEST(Level4Sounds, EachEffectIsOverBeforeTheNextCueCutsIt) {
    const Sources& sounds = exportsOf("VRN_4");
    for (const auto& [name, frames] : gaps) {
        SCOPED_TRACE(name);
        const auto& effect = std::get<Effect>(sounds.at(std::string(name) + "_4"));
        EXPECT_LE(effect.make().seconds(), frames / 30.);
    }
}

TEST(Level4Sounds, EachRoomHasALongLoop) {
    const Sources& sounds = exportsOf("VRN_4");
    for (const char* name : {"MsoundBg1", "MsoundBg1a", "MsoundBg1b", "MsoundBg1c"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sounds.contains(name));
        const auto* music = std::get_if<Music>(&sounds.at(name));
        ASSERT_TRUE(music);
        EXPECT_GE(music->write().seconds(), 45);
    }
}

TEST(Level4Sounds, EachStoryPageSpeaksItsFirstText) {
    const Sources& sounds = exportsOf("VRN_4");
    for (int page = 1; page <= 12; ++page) {
        const std::string name = "text" + std::to_string(page) + "_4";
        SCOPED_TRACE(name);
        ASSERT_TRUE(sounds.contains(name));
        const auto* line = std::get_if<VoiceLine>(&sounds.at(name));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->stringId, "txt" + std::to_string(2 * page - 1));
    }
}

} // namespace
