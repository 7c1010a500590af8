// The store room and its close-ups as the level's code will look for them: every clip, label and spot by
// name, each big enough for a finger, the hotspots over what they open, the dials showing every fruit and
// no label on a frame that carries a sound.
#include "art/kit/symbol_data.h"
#include "art/level_kit/layout.h"
#include "levels/level4/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

// Checks the store room's exported art against the names, spots and frame counts listed here. The
// table pairs the room and each close-up with its paths, and the first test hands it to the shared
// contract check along with a filter that picks out the paths to be pressed. The later tests
// export the symbols again and measure them directly: hotspot rectangles in the room, dial and
// socket frames in the close-ups, and stage labels against sound frames. They share only constants
// and the small helpers, so they can run in any order.
const Expected contract[] = {
    {"main2",
     {"mov9",       "mov10",       "mov11",      "mov12",      "mov13",        "mov14",      "mov15",
      "mov16",      "main1",       "mc9.obj14",  "mc10.obj23", "mc11.obj15",   "mc12@a1",    "mc12@a2.obj17e",
      "mc13.obj17", "mc13.obj17a", "mc14.obj18", "mc15@a1",    "mc15@a2",      "mc16@a1.i1", "mc16@a1.i2",
      "mc16@a1.i3", "mc16@a1.i4",  "mc16@a1.i5", "mc16@a1.i6", "mc16@a2.obj24"}},
    {"a9", {"mc9.obj14"}},
    {"a10", {"mc10.obj23"}},
    {"a11", {"mc11.obj15"}},
    {"a12", {"mc12@a1.hit", "mc12@a1.spark", "mc12@a2.obj17e"}},
    {"a13", {"mc13.obj17", "mc13.obj17a"}},
    {"a14", {"mc14.obj18"}},
    {"a15",
     {"mc15@a1", "mc15@a2.n1", "mc15@a2.n2", "mc15@a2.n3", "mc15@a2.n4", "mc15@a2.lock1", "mc15@a2.hit",
      "mc15@a3.obj17b", "mc15@a3.obj17c", "mc15@a3.obj22", "slide1"}},
    {"a16",
     {"mc16@a1.i1", "mc16@a1.i2", "mc16@a1.i3", "mc16@a1.i4", "mc16@a1.i5", "mc16@a1.i6", "mc16@a1.spark1",
      "mc16@a1.spark2", "mc16@a1.spark3", "mc16@a1.spark4", "mc16@a1.spark5", "mc16@a1.spark6", "mc16@a1.hit",
      "mc16@a2.obj24"}},
};

/// Marks, sparkle holders, the clue slip and the room's scene clips show; they are never pressed.
bool pressable(const std::string& path) {
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so a bare name such as slide1
    // is kept whole.
    const std::string last = path.substr(path.rfind('.') + 1);
    return !last.starts_with("spark") && !(last.size() == 2 && last[0] == 'i') && last != "slide1" &&
           path.find('.') != std::string::npos;
}

// Edges count as inside, so a rectangle of no size works as a point.
bool inside(kit::Rect inner, kit::Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Strict comparisons let neighbours share an edge: a box ending at x = 100 does not overlap one
// starting there.
bool overlap(kit::Rect a, kit::Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(StoreRoomArt, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
    const kit::Symbol room = exported("VRN_4", "main2");
    // A fatal failure inside a helper ends only the helper; this macro ends the test as well.
    for (int hotspot = 9; hotspot <= 16; ++hotspot)
        ASSERT_NO_FATAL_FAILURE(expectSpot(room, "mov" + std::to_string(hotspot), "main2"));
}

TEST(StoreRoomArt, EachHotspotLiesOverWhatItOpensAndApartFromTheOthers) {
    // The glow of a hint sits on the hotspot, so the hotspot must be where the player sees the thing.
    const kit::Symbol room = exported("VRN_4", "main2");
    // Hotspot 13 is listed twice because it must cover two things.
    const std::pair<int, const char*> over[] = {
        {9, "mc9.obj14"},   {10, "mc10.obj23"},  {11, "mc11.obj15"}, {12, "mc12@a2.obj17e"},
        {13, "mc13.obj17"}, {13, "mc13.obj17a"}, {14, "mc14.obj18"}, {16, "mc16@a2.obj24"}};
    for (const auto& [number, thing] : over) {
        const kit::Rect hotspot = room.boundsOf("mov" + std::to_string(number));
        // Only the centre has to lie in the hotspot, so a thing may stick out past its edges.
        const kit::Point middle = room.boundsOf(thing).centre();
        EXPECT_TRUE(inside({middle.x, middle.y, 0, 0}, hotspot)) << "mov" << number << " misses " << thing;
    }
    std::vector<kit::Rect> spots;
    for (int number = 9; number <= 16; ++number)
        spots.push_back(room.boundsOf("mov" + std::to_string(number)));
    // The exit joins last, so in failure messages spots 0 to 7 are mov9 to mov16 and spot 8 is
    // main1.
    spots.push_back(room.boundsOf("main1"));
    for (std::size_t a = 0; a < spots.size(); ++a) {
        EXPECT_TRUE(inside(spots[a], level_kit::playArea)) << "spot " << a;
        // Starting after a compares each pair once and no spot with itself.
        for (std::size_t b = a + 1; b < spots.size(); ++b)
            EXPECT_FALSE(overlap(spots[a], spots[b])) << "spots " << a << " and " << b;
    }
}

TEST(StoreRoomArt, TheCabinetDialsShowEveryFruitAndSitApart) {
    const kit::Symbol cabinet = exported("VRN_4", "a15");
    const kit::SymbolData* stages = clipAt(cabinet.data().get(), "mc15");
    ASSERT_TRUE(stages);
    for (int dial = 1; dial <= 4; ++dial) {
        const std::string name = "n" + std::to_string(dial);
        const kit::SymbolData* clip = clipAt(stages, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->symbol.frames, level4::fruitCount) << name;
        // Each dial must start at or beyond the right edge of the one before, which also fixes
        // their order from left to right.
        if (dial > 1) {
            EXPECT_LE(cabinet.boundsOf("mc15@a2.n" + std::to_string(dial - 1)).right(),
                      cabinet.boundsOf("mc15@a2." + name).x)
                << name;
        }
    }
    EXPECT_FALSE(overlap(cabinet.boundsOf("mc15@a2.n4"), cabinet.boundsOf("mc15@a2.lock1")));
    ASSERT_TRUE(clipAt(stages, "lock1"));
    EXPECT_EQ(clipAt(stages, "lock1")->symbol.frames, 2);
    // Frames count from 1, so an answer of 0 or above the fruit count would be one that no dial
    // could show.
    for (int answer : level4::spiceCabinetCode) {
        EXPECT_GE(answer, 1);
        EXPECT_LE(answer, level4::fruitCount);
    }
}

TEST(StoreRoomArt, SocketMarksShowEmptyThenFilled) {
    const std::pair<const char*, const char*> holders[] = {{"main2", "mc16"}, {"a16", "mc16"}};
    for (const auto& [symbol, clip] : holders) {
        const kit::SymbolData* stages = clipAt(exported("VRN_4", symbol).data().get(), clip);
        ASSERT_TRUE(stages) << symbol;
        // The room and the close-up each have their own mc16, so both sets of six marks are
        // checked.
        for (int slot = 1; slot <= 6; ++slot) {
            const kit::SymbolData* mark = clipAt(stages, "i" + std::to_string(slot));
            ASSERT_TRUE(mark) << symbol << " i" << slot;
            EXPECT_EQ(mark->symbol.frames, 2) << symbol << " i" << slot;
        }
    }
}

TEST(StoreRoomArt, StagesRunInOrderAndLeaveSoundFramesFree) {
    // Each row gives symbol, clip, number of stages and the frames that carry sounds; the room's
    // clips list none.
    const Stages stages[] = {{"main2", "mc12", 2, {}}, {"main2", "mc15", 2, {}},
                             {"main2", "mc16", 2, {}}, {"a12", "mc12", 2, {11, 20, 21, 29}},
                             {"a15", "mc15", 3, {5}},  {"a16", "mc16", 2, {12}}};
    expectStages("VRN_4", stages);
    // The cover has swung up and rests before the doors' sound.
    EXPECT_LT(clipAt(exported("VRN_4", "a15").data().get(), "mc15")->symbol.frameOf("a2"), 5);
}

} // namespace
