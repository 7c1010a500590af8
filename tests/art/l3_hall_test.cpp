// The guardians' hall and its close-ups as the level's code will look for them: every clip, label and spot by
// name, each spot big enough for a finger, the slots apart, the door's stages in order, and the barrier over
// the door alone.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"main2",
     {"mov7",    "mov8",    "mov9",    "mov10",   "mov11",   "mov12",         "mov13",         "mov14",
      "main1",   "tq",      "mc7",     "mc8",     "mc9",     "mc10@a2.cloth", "mc11@a2.fruit", "mc12.s1",
      "mc12.s2", "mc12.s3", "mc13.a4", "mc13.a5", "mc13.a6", "mc14@a2.zoom51"}},
    {"a7", {"obj9"}},
    {"a8", {"obj10"}},
    {"a9", {"obj11"}},
    {"a10", {"mc10@a1", "mc10@a2.obj12"}},
    {"a11", {"mc11@a1.hit", "mc11@a1.spark", "mc11@a1.hand1", "mc11@a2.obj13"}},
    {"a12", {"mc12@a1.q1", "mc12@a1.q2", "mc12@a1.q3", "mc12@a1.spark", "mc12@a4"}},
    {"a13", {"mc13@a1.s1", "mc13@a1.s2", "mc13@a1.s3", "mc13@a1.spark", "mc13@a4"}},
    {"a14", {"mc14@a2.obj14"}},
};

bool pressable(const std::string& path) {
    // The room's state clips only show what has changed; its hotspots, the barrier and the exit take presses.
    if (path.ends_with("spark"))
        return false;
    if (path.starts_with("mov") || path.starts_with("main") || path == "tq" || path == "mc10@a1")
        return true;
    for (const char* pressed : {"zoom51", "obj", ".hit", "@a1.q", "@a1.s"})
        if (path.find(pressed) != std::string::npos)
            return true;
    return false;
}

bool overlap(kit::Rect a, kit::Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(HallArt, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_3", contract, pressable);
}

TEST(HallArt, TheBarrierCoversTheDoorAloneAndNoTwoHotspotsShareAPress) {
    const kit::Symbol room = exported("VRN_3", "main2");
    const kit::Rect barrier = room.boundsOf("tq");
    for (const char* other : {"mov12", "mov13", "main1", "mov10", "mov11"})
        EXPECT_FALSE(overlap(barrier, room.boundsOf(other))) << other;
    // No two hotspots share a press.
    for (int a = 7; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            EXPECT_FALSE(
                overlap(room.boundsOf("mov" + std::to_string(a)), room.boundsOf("mov" + std::to_string(b))))
                << "mov" << a << " and mov" << b;
    // The wall of beasts and the casket lie inside the doorway the barrier guards.
    for (const char* inside : {"mc14@a2.zoom51", "mov14"}) {
        const kit::Rect spot = room.boundsOf(inside);
        EXPECT_TRUE(overlap(barrier, spot) && spot.x >= barrier.x && spot.right() <= barrier.right())
            << inside;
    }
}

TEST(HallArt, EachGuardiansSlotsAreApartAndShowTheWeaponSlidingIn) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> panels = {
        {"a12", {"mc12@a1.q1", "mc12@a1.q2", "mc12@a1.q3"}},
        {"a13", {"mc13@a1.s1", "mc13@a1.s2", "mc13@a1.s3"}}};
    for (const auto& [panel, slots] : panels) {
        const kit::Symbol symbol = exported("VRN_3", panel);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            for (std::size_t j = i + 1; j < slots.size(); ++j)
                EXPECT_FALSE(overlap(symbol.boundsOf(slots[i]), symbol.boundsOf(slots[j])))
                    << slots[i] << " " << slots[j];
            const std::string name = slots[i].substr(slots[i].rfind('.') + 1);
            const kit::SymbolData* slot =
                clipAt(clipAt(symbol.data().get(), panel == std::string("a12") ? "mc12" : "mc13"), name);
            ASSERT_TRUE(slot) << slots[i];
            EXPECT_LT(slot->symbol.frameOf("a1"), slot->symbol.frameOf("a2")) << slots[i];
        }
    }
}

TEST(HallArt, StagesRunInOrderAndCuesKeepOffThem) {
    struct Stages {
        const char* symbol;
        const char* clip;
        int count;
        std::vector<const char*> cues;
    };
    const Stages all[] = {{"main2", "mc14", 4, {}}, {"a10", "mc10", 2, {"p1"}}, {"a11", "mc11", 2, {}},
                          {"a12", "mc12", 4, {}},   {"a13", "mc13", 4, {}},     {"a14", "mc14", 2, {}}};
    for (const Stages& each : all) {
        const kit::SymbolData* clip = clipAt(exported("VRN_3", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        std::vector<int> stages;
        for (int stage = 1; stage <= each.count; ++stage) {
            stages.push_back(clip->symbol.frameOf("a" + std::to_string(stage)));
            if (stage > 1) {
                EXPECT_GT(stages.back(), stages[stages.size() - 2]) << each.symbol << " a" << stage;
            }
        }
        for (const char* cue : each.cues) {
            const int frame = clip->symbol.frameOf(cue);
            EXPECT_GT(frame, stages.front()) << each.symbol << " " << cue;
            EXPECT_LT(frame, stages.back()) << each.symbol << " " << cue;
        }
    }
    // The door opens through frames of its own: the bar and the slab, then the wall sinking.
    const kit::SymbolData* door = clipAt(exported("VRN_3", "main2").data().get(), "mc14");
    EXPECT_GT(door->symbol.frameOf("a2") - door->symbol.frameOf("a1"), 20);
    EXPECT_GT(door->symbol.frameOf("a3") - door->symbol.frameOf("a2"), 10);
}

} // namespace
