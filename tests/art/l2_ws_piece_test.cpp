// The workshop's shutter, power box and drawer close-ups as the level's code will look for them: each stage
// in order with frames to watch between, the spots that say what is missing on the stages that wait, none
// left on a stage that waits for nothing, and no label on a frame that carries a sound.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

struct Panel {
    const char* symbol;
    const char* clip;
    int stages;
    std::vector<std::string> spots;
    std::vector<std::string> sparkles;
    std::vector<std::string> bare; ///< Stages on which no locked spot may stand.
    /// A sound's frame and the stage whose movement plays it.
    std::vector<std::pair<int, int>> sounds;
};

const Panel panels[] = {
    {"a25",
     "mc25",
     4,
     {"mc25@a1.hit", "mc25@a2.hit", "mc25@a3.hit"},
     {"mc25@a2.spark", "mc25@a3.spark"},
     {"mc25@a4.hit"},
     {{15, 2}, {38, 3}}},
    {"a26", "mc26", 2, {"mc26@a1.hit"}, {"mc26@a1.spark"}, {"mc26@a2.hit"}, {{12, 1}}},
    {"a27",
     "mc27",
     2,
     {"mc27@a1", "mc27@a2.obj27", "mc27@a2.obj27a"},
     {},
     {"mc27@a1.hit", "mc27@a2.hit"},
     {}},
};

TEST(WorkshopCloseUps, EachSpotTheCodeLooksForIsThereAndTakesAFinger) {
    for (const Panel& each : panels) {
        const kit::Symbol symbol = exported("VRN_2", each.symbol);
        for (const std::string& path : each.spots)
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, each.symbol));
        for (const std::string& path : each.sparkles)
            EXPECT_NO_THROW(symbol.boundsOf(path)) << each.symbol << ": " << path;
        for (const std::string& path : each.bare)
            EXPECT_THROW(symbol.boundsOf(path), std::exception) << each.symbol << ": " << path;
    }
}

TEST(WorkshopCloseUps, StagesRunInOrderWithAMovementBetweenAndSoundFramesFree) {
    for (const Panel& each : panels) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << each.symbol;
        for (int stage = 2; stage <= each.stages; ++stage) {
            const int frame = clip->symbol.frameOf("a" + std::to_string(stage));
            EXPECT_GE(frame - clip->symbol.frameOf("a" + std::to_string(stage - 1)), 4)
                << each.symbol << " a" << stage;
        }
        EXPECT_EQ(clip->symbol.frameOf("a" + std::to_string(each.stages)), clip->symbol.frames)
            << each.symbol;
        for (const auto& [sound, stage] : each.sounds) {
            EXPECT_GT(sound, clip->symbol.frameOf("a" + std::to_string(stage)))
                << each.symbol << " " << sound;
            EXPECT_LT(sound, clip->symbol.frameOf("a" + std::to_string(stage + 1)))
                << each.symbol << " " << sound;
            for (const auto& label : clip->symbol.labels)
                EXPECT_NE(label.frame, sound) << each.symbol << ": " << label.name;
        }
    }
}

} // namespace
