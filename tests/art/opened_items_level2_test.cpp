// Level 2's item close-ups as their future code will look for them: each stage in order with no label on a
// sound frame, what the player taps or takes there big enough for a finger, and nothing to take before the
// stage that shows it.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

struct View {
    const char* symbol;
    int stages;
    std::vector<int> soundFrames;
    /// `@a1` alone is the tap area of the stage clip itself.
    std::vector<std::string> pressed;
    /// Taken or pressed on the last stage only.
    const char* lastOnly;
};

const View views[] = {
    {"iner1", 2, {}, {"@a1", "@a2.zoom51"}, "zoom51"},
    {"iner2", 2, {}, {"@a1"}, nullptr},
    {"iner3", 3, {4, 21}, {"@a1.hit", "@a2.hit", "@a3.iobj3"}, "iobj3"},
    {"iner4", 3, {4, 63}, {"@a1", "@a2.hit", "@a3.iobj4"}, "iobj4"},
    {"iner5", 2, {}, {"@a1"}, nullptr},
};

TEST(Level2OpenedItems, StagesRunInOrderAndLeaveSoundFramesFree) {
    for (const View& view : views)
        expectStages(*exported("VRN_2", view.symbol).data(), view.stages, view.soundFrames, view.symbol);
}

TEST(Level2OpenedItems, WhatIsPressedIsThereAndTakesAFinger) {
    for (const View& view : views) {
        const kit::Symbol symbol = exported("VRN_2", view.symbol);
        for (const std::string& path : view.pressed) {
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, view.symbol));
        }
        for (int stage = 1; view.lastOnly && stage < view.stages; ++stage)
            EXPECT_FALSE(symbol.has("@a" + std::to_string(stage) + "." + view.lastOnly))
                << view.symbol << " a" << stage << ": " << view.lastOnly;
    }
}

TEST(Level2OpenedItems, LockedStagesShowTheirSparkOnlyThere) {
    for (const char* path : {"@a1.spark", "@a2.spark"})
        EXPECT_TRUE(exported("VRN_2", "iner3").has(path)) << path;
    EXPECT_TRUE(exported("VRN_2", "iner4").has("@a2.spark"));
    EXPECT_FALSE(exported("VRN_2", "iner4").has("@a1.spark"));
    EXPECT_FALSE(exported("VRN_2", "iner3").has("@a3.hit"));
}

} // namespace
