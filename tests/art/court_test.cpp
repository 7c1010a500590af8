// The statue court's close-ups as their future code will look for them: every clip, label and spot by name,
// each spot big enough for a finger, a moon for each dial position, and no label on a frame that carries a
// sound.
#include "art/kit/symbol_data.h"
#include "levels/level2/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"a16", {"obj16"}},
    {"a17",
     {"mc17@a1.hit", "mc17@a1.spark", "mc17@a2.hit", "mc17@a2.spark", "mc17@a3.r1", "mc17@a3.r2",
      "mc17@a3.r3", "mc17@a3.r4", "mc17@a3.r5"}},
    {"a21",
     {"mc21@a2.n1", "mc21@a2.n2", "mc21@a2.n3", "mc21@a2.n4", "mc21@a2.n5", "mc21@a2.hit", "mc21@a3.obj21",
      "cle4"}},
};

bool pressable(const std::string& path) {
    return !path.ends_with("spark") && !path.starts_with("cle") && path.find(".r") == std::string::npos;
}

TEST(CourtCloseUps, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_2", contract, pressable);
}

// Two things lying side by side must each be pressed alone: a finger on one may not land on the other.
TEST(CourtCloseUps, ThingsLyingSideBySideArePressedApart) {
    const kit::Symbol base = exported("VRN_2", "a19");
    const kit::Rect key = base.boundsOf("mc19@a2.obj19"), mirror = base.boundsOf("mc19@a2.obj19a");
    EXPECT_LE(key.right(), mirror.x) << "the key's touch reaches over the mirror's";
}

TEST(CourtCloseUps, TheMoonDialsSitApartAndShowEveryPhase) {
    const kit::Symbol box = exported("VRN_2", "a21");
    const kit::SymbolData* stages = clipAt(box.data().get(), "mc21");
    ASSERT_TRUE(stages);
    for (int dial = 1; dial <= 5; ++dial) {
        const std::string name = "n" + std::to_string(dial);
        const kit::SymbolData* clip = clipAt(stages, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->symbol.frames, level2::moonPhases) << name;
        // A press must land on one dial only.
        if (dial > 1) {
            const kit::Rect left = box.boundsOf("mc21@a2.n" + std::to_string(dial - 1));
            EXPECT_LE(left.right(), box.boundsOf("mc21@a2." + name).x) << name;
        }
    }
    for (int answer : level2::almanacDials) {
        EXPECT_GE(answer, 1);
        EXPECT_LE(answer, level2::moonPhases);
    }
}

TEST(CourtCloseUps, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {{"a17", "mc17", 3, {10, 54, 81, 95, 99, 107}}, {"a21", "mc21", 3, {}}};
    expectStages("VRN_2", stages);
}

} // namespace
