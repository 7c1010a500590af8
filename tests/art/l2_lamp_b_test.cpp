// The lamp room's close-ups and the ending as their future code will look for them: each stage clip's labels
// in order, its locked spot only while locked, its item only once open, the frames that carry a sound free of
// labels, and the ending's roar, line and button where the code waits for them.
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

TEST(LevelTwoEnding, RollsFromItsWaitThroughTheRoarToHerLineAndTheWayOn) {
    const kit::Symbol ending = exported("VRN_2", "zoom3");
    const kit::SymbolData* film = clipAt(ending.data().get(), "cutsc1");
    ASSERT_TRUE(film) << "zoom3: cutsc1";
    const int wait = film->symbol.frameOf("a1"), roar = film->symbol.frameOf("t1"),
              end = film->symbol.frameOf("a2");
    EXPECT_EQ(wait, 1);
    EXPECT_GT(roar, wait + 30);
    EXPECT_EQ(end, film->symbol.frames);
    EXPECT_GT(end, roar + 120);
    ASSERT_NO_FATAL_FAILURE(expectSpot(ending, "cutsc1@a2.t2", "zoom3"));
    ASSERT_NO_FATAL_FAILURE(expectSpot(ending, "cutsc1@a2.txt", "zoom3", false));
    EXPECT_FALSE(ending.has("cutsc1@a1.t2"));
}

} // namespace
