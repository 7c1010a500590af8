// The keeper's hidden store as its future code will look for it: the two loose things, each opening clip with
// its spot and its content where code finds them, every one big enough for a finger, and the opening's sound
// frames between its two labels and free of them.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

TEST(Store, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const kit::Symbol store = exported("VRN_2", "main6");
    const char* paths[] = {"cloth",           "hammer",     "box@a2.oc1",  "stone@a1.hit",
                           "stone@a2.oc2",    "fish@a1.t1", "fish@a2.oc3", "matchbox@a1.t1",
                           "matchbox@a2.oc4", "car@a1.t1",  "car@a2.oc5",  "main1"};
    for (const std::string path : paths) {
        ASSERT_NO_FATAL_FAILURE(expectSpot(store, path));
    }
}

TEST(Store, EachThingOpensFromItsFirstFrameThroughItsSoundsToItsSecondLabel) {
    struct Opening {
        const char* clip;
        std::vector<int> soundFrames;
    };
    const Opening openings[] = {{"box", {2, 4}}, {"stone", {3}}, {"fish", {}}, {"matchbox", {}}, {"car", {}}};
    const kit::SymbolData* store = exported("VRN_2", "main6").data().get();
    for (const Opening& each : openings) {
        const kit::SymbolData* clip = childNamed(store, each.clip);
        ASSERT_TRUE(clip) << each.clip;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << each.clip;
        const int open = clip->symbol.frameOf("a2");
        // Something to watch between shut and open.
        EXPECT_GE(open, 4) << each.clip;
        for (int sound : each.soundFrames) {
            EXPECT_LT(sound, open) << each.clip;
            for (const auto& label : clip->symbol.labels)
                EXPECT_NE(label.frame, sound) << each.clip << " " << label.name;
        }
    }
}

} // namespace
