// The workshop as its future code will look for it: every hotspot, exit and loose thing by name and big
// enough for a finger, each machine's stages in order with a movement to watch between them, and the chest
// and the drawer standing still.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

TEST(Workshop, HasEveryNameTheCodeLooksForAndEachPressableTakesAFinger) {
    const kit::Symbol workshop = exported("VRN_2", "main4");
    const char* pressable[] = {"mov22", "mov23", "mov24", "mov25", "mov26",
                               "mov27", "obj23", "main5", "main3"};
    for (const std::string path : pressable) {
        ASSERT_NO_FATAL_FAILURE(expectSpot(workshop, path));
    }
    for (const std::string clip : {"mc22", "mc24", "mc25", "mc26", "mc27"})
        EXPECT_TRUE(workshop.has(clip)) << clip;
}

TEST(Workshop, EachMachineMovesThroughItsStagesInOrder) {
    struct Machine {
        const char* clip;
        int stages;
    };
    const Machine machines[] = {{"mc24", 2}, {"mc25", 4}, {"mc26", 2}};
    const kit::SymbolData* workshop = exported("VRN_2", "main4").data().get();
    for (const Machine& each : machines) {
        const kit::SymbolData* clip = childNamed(workshop, each.clip);
        ASSERT_TRUE(clip) << each.clip;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << each.clip;
        for (int stage = 2; stage <= each.stages; ++stage) {
            const std::string label = "a" + std::to_string(stage), before = "a" + std::to_string(stage - 1);
            // Frames between two stages, so the change is seen as it happens.
            EXPECT_GE(clip->symbol.frameOf(label) - clip->symbol.frameOf(before), 4)
                << each.clip << " " << label;
        }
        EXPECT_EQ(clip->symbol.frameOf("a" + std::to_string(each.stages)), clip->symbol.frames) << each.clip;
    }
    for (const char* still : {"mc22", "mc27"}) {
        const kit::SymbolData* clip = childNamed(workshop, still);
        ASSERT_TRUE(clip) << still;
        EXPECT_EQ(clip->symbol.frames, 1) << still;
    }
}

TEST(Workshop, TheDrawersTwoSegmentsArePressedApart) {
    const kit::Symbol drawer = exported("VRN_2", "a27");
    for (const std::string path : {"mc27@a2.obj27", "mc27@a2.obj27a"})
        ASSERT_NO_FATAL_FAILURE(expectSpot(drawer, path, "a27"));
    const kit::Rect first = drawer.boundsOf("mc27@a2.obj27"), second = drawer.boundsOf("mc27@a2.obj27a");
    EXPECT_LE(first.right(), second.x) << "the first segment's touch reaches over the second's";
}

} // namespace
