// Level 4's rod bag, tackle tin, star box, tin case, list and puzzle box close-ups as the level's code will
// look for them: each stage and what is pressed or taken there by name and big enough for a finger, the
// stages in order, and no stage standing on a frame where a sound is cued, so a cue never fires on arrival.
#include "art/kit/document.h"
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"iner1",
     {"@a1.hit", "@a1.spark", "@a2.hit", "@a2.spark", "@a3.hit", "@a3.spark", "@a4.hit", "@a4.spark",
      "@a5.hit", "@a5.spark", "@a6.obj10"}},
    {"iner4", {"@a1.hit", "@a1.spark", "@a2.obj9"}},
    {"iner6",
     {"@a1.hit", "@a1.spark", "@a1.i1", "@a1.i2", "@a1.i3", "@a1.spark1", "@a1.spark2", "@a1.spark3",
      "@a2.puz2.a1", "@a2.puz2.a2", "@a2.puz2.a3", "@a2.puz2.a4", "@a2.puz2.a5", "@a2.slide5", "@a3.obj17d"}},
    {"iner7", {"@a1", "@a2.obj19", "@a2.obj20", "@a2.obj21"}},
    {"iner9", {"@a1"}},
    {"iner10", {"@a1", "@a2.obj32"}},
};

/// Sparkles and the clue mark are only shown; the token hollows take a drop, not a press.
bool pressable(const std::string& path) {
    return !path.ends_with("spark1") && !path.ends_with("spark2") && !path.ends_with("spark3") &&
           !path.ends_with("spark") && !path.ends_with("slide5") && !path.ends_with(".i1") &&
           !path.ends_with(".i2") && !path.ends_with(".i3");
}

TEST(Level4ItemCloseUpsA, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
    for (const Expected& view : contract)
        EXPECT_FALSE(exported("VRN_4", view.symbol).has("closeBtn")) << view.symbol;
}

TEST(Level4ItemCloseUpsA, StagesRunInOrderAndNoneStandsOnASoundCue) {
    struct Order {
        const char* symbol;
        int stages;
        std::vector<int> cues;
        int leastFrames;
    };
    const Order orders[] = {
        {"iner1", 6, {6, 11, 16, 21, 26, 31, 36, 41, 76, 84, 106, 116, 136}, 137},
        {"iner4", 2, {}, 2},
        {"iner6", 3, {5}, 5},
        {"iner7", 2, {3}, 3},
        {"iner9", 2, {4}, 4},
        {"iner10", 2, {7, 14, 20}, 20},
    };
    for (const Order& order : orders) {
        const auto& clip = exported("VRN_4", order.symbol).data()->symbol;
        EXPECT_EQ(clip.frameOf("a1"), 1) << order.symbol;
        EXPECT_GE(clip.frames, order.leastFrames) << order.symbol;
        EXPECT_EQ(clip.labels.size(), std::size_t(order.stages)) << order.symbol;
        int previous = 0;
        for (int stage = 1; stage <= order.stages; ++stage) {
            const std::string label = "a" + std::to_string(stage);
            const int frame = clip.frameOf(label);
            EXPECT_GT(frame, previous) << order.symbol << " " << label;
            for (int cue : order.cues)
                EXPECT_NE(frame, cue) << order.symbol << " " << label;
            previous = frame;
        }
        // Every cue falls on a frame of the movement that follows its stage, never past the clip's end.
        for (int cue : order.cues)
            EXPECT_LE(cue, clip.frames) << order.symbol;
    }
    // The star box's tokens sink and its star lights before the tiles' stage.
    EXPECT_LT(exported("VRN_4", "iner6").data()->symbol.frameOf("a2"), 5);
}

TEST(Level4ItemCloseUpsA, EachTokenHollowIsEmptyFirstAndFilledSecond) {
    const auto& view = exported("VRN_4", "iner6");
    for (const char* slot : {"i1", "i2", "i3"}) {
        const kit::SymbolData* hollow = clipAt(view.data().get(), slot);
        ASSERT_NE(hollow, nullptr) << slot;
        EXPECT_EQ(hollow->symbol.frames, 2) << slot;
    }
}

} // namespace
