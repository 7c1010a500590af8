// The forecourt's close-ups of the bar, the plaque and the junction box as their future code will look for
// them: every clip, label and spot by name, each spot big enough for a finger, and each stage's movement
// between its two labels.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

TEST(Forecourt, CloseUpsHaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const Expected contract[] = {
        {"a1", {"obj1"}},
        {"a4", {"mc4@a1.hit", "mc4@a1.spark"}},
        {"a6", {"mc6@a1.hit", "mc6@a1.spark"}},
    };
    expectContract("VRN_2", contract, [](const std::string& path) { return !path.ends_with("spark"); });
}

TEST(Forecourt, EachFittingMovesBetweenItsTwoStages) {
    const std::pair<const char*, const char*> clips[] = {{"a4", "mc4"}, {"a6", "mc6"}};
    for (const auto& [symbol, name] : clips) {
        const kit::SymbolData* clip = childNamed(exported("VRN_2", symbol).data().get(), name);
        ASSERT_TRUE(clip) << symbol;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << symbol;
        // Frames to watch the filter slide or the cover swing, not a swap of pictures.
        EXPECT_GE(clip->symbol.frameOf("a2"), 10) << symbol;
        // The locked spot belongs to the first stage only.
        EXPECT_FALSE(exported("VRN_2", symbol).has(std::string(name) + "@a2.hit")) << symbol;
    }
}

} // namespace
