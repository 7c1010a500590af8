// The lamp room as its future code will look for it: every hotspot, the crowbar, the exit, and each stage
// clip's labels and the item it holds at its last stage, every one big enough for a finger.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

TEST(LampRoom, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const kit::Symbol room = exported("VRN_2", "main5");
    std::vector<std::string> paths{"obj28", "main4", "mc29@a3.obj29", "mc32@a2.obj32", "mc33@a2.obj33"};
    for (int number = 28; number <= 34; ++number)
        paths.push_back("mov" + std::to_string(number));
    for (const std::string& path : paths) {
        ASSERT_NO_FATAL_FAILURE(expectSpot(room, path));
    }
}

TEST(LampRoom, EachStageClipHasItsLabelsInOrderAndTheCupboardStandsStill) {
    struct Clip {
        const char* name;
        int stages;
    };
    const Clip clips[] = {{"mc29", 3}, {"mc30", 1}, {"mc31", 2}, {"mc32", 2}, {"mc33", 2}};
    const kit::SymbolData* room = exported("VRN_2", "main5").data().get();
    for (const Clip& each : clips) {
        const kit::SymbolData* clip = nullptr;
        for (const auto& layer : room->layers)
            if (layer->symbol && layer->layer.name == each.name)
                clip = layer->symbol.get();
        ASSERT_TRUE(clip) << each.name;
        int previous = 0;
        for (int stage = 1; stage <= each.stages; ++stage) {
            const int frame = clip->symbol.frameOf("a" + std::to_string(stage));
            EXPECT_GT(frame, previous) << each.name << " a" << stage;
            previous = frame;
        }
    }
}

TEST(LampRoom, ItemsShowOnlyOnceTheirClipIsOpen) {
    const kit::Symbol room = exported("VRN_2", "main5");
    EXPECT_FALSE(room.has("mc29@a1.obj29"));
    EXPECT_FALSE(room.has("mc32@a1.obj32"));
    EXPECT_FALSE(room.has("mc33@a1.obj33"));
}

} // namespace
