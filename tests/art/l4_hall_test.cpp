// The riverside hall and its close-ups as their future code will look for them: every clip, label and spot
// by name, each spot big enough for a finger, hotspots that a press cannot confuse, and stage labels clear of
// the frames that carry a sound.
#include "art/kit/symbol_data.h"
#include "art/level_kit/layout.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"main1",
     {"mov1", "mov2", "mov3", "mov4", "mov5", "mov6", "mov7", "mov8", "main3", "zoom51", "mc1.obj1",
      "mc2.obj2", "mc2.obj3", "mc3@a2.obj4", "mc6@a2.obj12", "mc7@a2.main2"}},
    {"a1", {"mc1.obj1"}},
    {"a2", {"mc2.obj2", "mc2.obj3"}},
    {"a3", {"mc3@a1", "mc3@a2.obj4", "mc3@a2.d1"}},
    {"a4", {"mc4@a1.hit", "mc4@a1.spark", "mc4@a2.obj5"}},
    {"a5", {"mc5@a1.hit", "mc5@a1.spark", "mc5@a2.obj11"}},
    {"a6", {"mc6@a1.hit", "mc6@a1.spark", "mc6@a2.obj12"}},
    {"a7", {"mc7@a1.hit", "mc7@a1.spark", "mc7@a2.main2"}},
    {"a8", {"mc8@a1.hit", "mc8@a1.spark", "mc8@a2.main3"}},
};

bool pressable(const std::string& path) {
    return !path.ends_with("spark") && !path.ends_with("d1") && !path.ends_with("@a1");
}

TEST(RiversideHall, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
}

TEST(RiversideHall, HotspotsLieInThePlayAreaAndNoPressLandsOnTwo) {
    const kit::Symbol room = exported("VRN_4", "main1");
    std::vector<std::string> spots{"main3", "zoom51"};
    for (int n = 1; n <= 8; ++n)
        spots.push_back("mov" + std::to_string(n));
    const kit::Rect play = level_kit::playArea;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const kit::Rect a = room.boundsOf(spots[i]);
        EXPECT_TRUE(a.x >= play.x && a.y >= play.y && a.right() <= play.right() &&
                    a.bottom() <= play.bottom())
            << spots[i];
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            // The way to the laboratory is shown over its own sealed door, once that hotspot is gone.
            if (spots[i] == "main3" && spots[j] == "mov8")
                continue;
            const kit::Rect b = room.boundsOf(spots[j]);
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << spots[i] << " overlaps " << spots[j];
        }
    }
}

TEST(RiversideHall, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {
        {"main1", "mc3", 2, {}},
        {"main1", "mc6", 2, {}},
        {"main1", "mc7", 2, {}},
        {"a3", "mc3", 2, {10, 24}},
        {"a4", "mc4", 2, {4, 11, 21, 26, 31, 41, 51, 66, 71, 81}},
        {"a5", "mc5", 2, {6, 27}},
        {"a6", "mc6", 2, {6}},
        {"a7", "mc7", 2, {3, 16}},
        {"a8", "mc8", 2, {19, 45}},
    };
    expectStages("VRN_4", stages);
}

} // namespace
