// The lamp room's close-ups as their future code will look for them: each stage clip's labels in order, its
// locked spot only while locked, its item only once open, and the frames that carry a sound free of labels.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

struct Panel {
    const char* symbol;
    const char* clip;
    std::vector<std::string> atFirst, atLast;
    std::vector<int> soundFrames;
};

const Panel panels[] = {
    {"a32", "mc32", {"mc32@a1"}, {"mc32@a2.obj32"}, {}},
    {"a33", "mc33", {"mc33@a1.hit", "mc33@a1.spark"}, {"mc33@a2.obj33"}, {4, 24}},
    {"a34", "mc34", {"mc34@a1.hit", "mc34@a1.spark"}, {}, {19}},
};

bool pressable(const std::string& path) {
    return !path.ends_with("spark");
}

TEST(LampRoomCloseUps, EachStageHasItsSpotsAndEachTakesAFinger) {
    for (const Panel& each : panels) {
        const kit::Symbol symbol = exported("VRN_2", each.symbol);
        for (const auto* paths : {&each.atFirst, &each.atLast})
            for (const std::string& path : *paths) {
                ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, each.symbol, pressable(path)));
            }
    }
}

TEST(LampRoomCloseUps, LockedSpotsGoAndItemsComeWithTheLastStage) {
    for (const Panel& each : panels) {
        const kit::Symbol symbol = exported("VRN_2", each.symbol);
        const std::string clip = each.clip;
        for (const std::string& path : each.atLast)
            EXPECT_FALSE(symbol.has(clip + "@a1" + path.substr(path.find('.'))))
                << each.symbol << ": " << path;
        EXPECT_FALSE(symbol.has(clip + "@a2.hit")) << each.symbol;
    }
}

TEST(LampRoomCloseUps, StagesRunInOrderAndLeaveSoundFramesFree) {
    for (const Panel& each : panels) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        const int first = clip->symbol.frameOf("a1"), last = clip->symbol.frameOf("a2");
        EXPECT_EQ(first, 1) << each.symbol;
        // A stage moves: there are frames to play between the two stills.
        EXPECT_GT(last, first + 6) << each.symbol;
        for (int sound : each.soundFrames) {
            EXPECT_LT(sound, last) << each.symbol;
            for (const auto& label : clip->symbol.labels)
                EXPECT_NE(label.frame, sound) << each.symbol << ": " << label.name;
        }
    }
}

} // namespace
