// The laboratory and its close-ups as the level's code will look for them: every clip, label and spot by
// name, each spot big enough for a finger, the apothecary's wheels apart with a vessel for each position,
// the stages in order with no label on a sound's frame, and the room's hotspots apart.
#include "art/kit/symbol_data.h"
#include "levels/level4/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"main3", {"mov17",         "mov18",         "mov19",         "mov20",         "mov21",
               "mov22",         "mov23",         "mov24",         "mov25",         "main1",
               "mc17.obj26",    "mc18.obj27",    "mc19.obj28",    "mc20.obj29",    "mc21.obj30",
               "mc22",          "mc22@a2.main4", "mc23",          "mc23@a2.obj31", "mc24",
               "mc24@a3.obj33", "mc25",          "mc25@a9.obj46", "oc1@a1.spark",  "oc1@a2.obj47"}},
    {"a17", {"mc17.obj26"}},
    {"a18", {"mc18.obj27"}},
    {"a19", {"mc19.obj28"}},
    {"a20", {"mc20.obj29"}},
    {"a21", {"mc21.obj30"}},
    {"a22", {"mc22@a1.hit", "mc22@a1.spark", "mc22@a2.main4"}},
    {"a23",
     {"mc23@a1", "mc23@a2.n1", "mc23@a2.n2", "mc23@a2.n3", "mc23@a2.n4", "mc23@a2.lock1", "mc23@a2.hit",
      "mc23@a3.obj31", "slide3"}},
    {"a24", {"mc24@a1.hit", "mc24@a1.spark", "mc24@a2.zoom52", "mc24@a3.obj33"}},
    {"a25",
     {"mc25@a1.hit", "mc25@a1.spark", "mc25@a2.hit", "mc25@a3.hit", "mc25@a4.hit", "mc25@a5.hit",
      "mc25@a6.hit", "mc25@a7.hit", "mc25@a8.hit", "mc25@a8.spark", "mc25@a9.obj46"}},
};

bool pressable(const std::string& path) {
    // The scene's stage clips only show what has changed; what is named inside them takes presses.
    if (path.ends_with("spark") || path.starts_with("slide"))
        return false;
    if (path.starts_with("mc") && path.find('.') == std::string::npos)
        return path == "mc23@a1";
    return true;
}

bool overlap(kit::Rect a, kit::Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(LaboratoryArt, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
}

TEST(LaboratoryArt, NoTwoHotspotsShareAPressAndEachLiesClearOfTheInterface) {
    const kit::Symbol room = exported("VRN_4", "main3");
    std::vector<std::string> spots{"main1", "oc1"};
    for (int n = 17; n <= 25; ++n)
        spots.push_back("mov" + std::to_string(n));
    for (std::size_t a = 0; a < spots.size(); ++a) {
        const kit::Rect spot = room.boundsOf(spots[a]);
        EXPECT_GE(spot.x, 100) << spots[a];
        EXPECT_LE(spot.right(), 1160) << spots[a];
        for (std::size_t b = a + 1; b < spots.size(); ++b)
            EXPECT_FALSE(overlap(spot, room.boundsOf(spots[b]))) << spots[a] << " and " << spots[b];
    }
}

TEST(LaboratoryArt, TheApothecaryWheelsSitApartAndShowEveryVessel) {
    const kit::Symbol panel = exported("VRN_4", "a23");
    const kit::SymbolData* stages = clipAt(panel.data().get(), "mc23");
    ASSERT_TRUE(stages);
    for (int dial = 1; dial <= 4; ++dial) {
        const std::string name = "n" + std::to_string(dial);
        const kit::SymbolData* wheel = clipAt(stages, name);
        ASSERT_TRUE(wheel) << name;
        EXPECT_EQ(wheel->symbol.frames, level4::vesselCount) << name;
        if (dial > 1) {
            EXPECT_LE(panel.boundsOf("mc23@a2.n" + std::to_string(dial - 1)).right(),
                      panel.boundsOf("mc23@a2." + name).x)
                << name;
        }
        EXPECT_FALSE(overlap(panel.boundsOf("mc23@a2." + name), panel.boundsOf("mc23@a2.lock1"))) << name;
    }
    const kit::SymbolData* lock = clipAt(stages, "lock1");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->symbol.frames, 2);
}

TEST(LaboratoryArt, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages all[] = {
        {"main3", "oc1", 2, {}, 2},
        {"a22", "mc22", 2, {3, 14}, 15},
        {"a23", "mc23", 3, {5}, 6},
        {"a24", "mc24", 3, {5}, 6},
        {"a25",
         "mc25",
         9,
         {6,   19,  23,  36,  45,  56,  70,  114, 131, 142, 198,
          210, 220, 226, 228, 236, 244, 256, 309, 320, 361, 368},
         369},
    };
    expectStages("VRN_4", all);
    // The tap's and the knob's movements end before the sound that follows them.
    for (const auto& [symbol, clip] : {std::pair{"a23", "mc23"}, std::pair{"a24", "mc24"}})
        EXPECT_LT(clipAt(exported("VRN_4", symbol).data().get(), clip)->symbol.frameOf("a2"), 5) << symbol;
}

} // namespace
