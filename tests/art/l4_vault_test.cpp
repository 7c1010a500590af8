// The vault's room and close-ups as the level's code will look for them: every clip, label and spot by
// name, each pressed spot big enough for a finger, and no stage label on a frame that plays a sound.
#include "art/kit/symbol_data.h"
#include "levels/level4/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"main4",
     {"mc26.obj34", "mc27.obj35", "mc28.obj36", "mc28.obj37", "mc29.obj38", "mc31@a3.obj39", "mov26", "mov27",
      "mov28", "mov29", "mov30", "mov31", "mov32", "main3"}},
    {"a26", {"mc26.obj34"}},
    {"a27", {"mc27.obj35"}},
    {"a28", {"mc28.obj36", "mc28.obj37"}},
    {"a29", {"mc29.obj38"}},
    {"a30", {"mc30"}},
    {"a31",
     {"mc31@a2.n1", "mc31@a2.n2", "mc31@a2.n3", "mc31@a2.n4", "mc31@a2.a1", "mc31@a2.a2", "mc31@a2.a3",
      "mc31@a2.a4", "mc31@a2.lock1", "mc31@a2.hit", "mc31@a3.obj39", "slide4"}},
    {"a32",
     {"mc32@a1.hit", "mc32@a1.spark", "mc32@a2.hit", "mc32@a3.hit", "mc32@a4.hit", "mc32@a5.hit",
      "mc32@a6.hit", "mc32@a6.spark"}},
};

bool pressable(const std::string& path) {
    return !path.ends_with("spark") && !path.ends_with("slide4") && path != "a30" &&
           !path.ends_with("mc30") && path.find(".a") == std::string::npos;
}

TEST(VaultArt, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
}

TEST(VaultArt, SceneClipsStandAtEveryStageTheRoomMovesThemTo) {
    const kit::Symbol room = exported("VRN_4", "main4");
    const struct {
        const char* clip;
        int stages;
    } clips[] = {{"mc31", 3}, {"mc32", 7}};
    for (const auto& each : clips) {
        const kit::SymbolData* clip = clipAt(room.data().get(), each.clip);
        ASSERT_TRUE(clip) << each.clip;
        for (int stage = 1; stage <= each.stages; ++stage)
            EXPECT_GT(clip->symbol.frameOf("a" + std::to_string(stage)), 0) << each.clip << " a" << stage;
    }
}

TEST(VaultArt, CloseUpStagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {
        {"a31", "mc31", 3, {5}, 6},
        {"a32", "mc32", 7, {12, 177, 30, 55, 84, 111, 33, 60, 88, 116, 146, 151, 152}, 178},
    };
    expectStages("VRN_4", stages);
    // The portal's last stage comes after its ring starts turning.
    const kit::SymbolData* portal = clipAt(exported("VRN_4", "a32").data().get(), "mc32");
    ASSERT_TRUE(portal);
    EXPECT_GE(portal->symbol.frameOf("a7"), 178);
}

// Each window turns through every star pattern, and the four knobs are pressed one at a time.
TEST(VaultArt, StrongboxWindowsShowEveryPatternAndKnobsSitApart) {
    const kit::Symbol box = exported("VRN_4", "a31");
    const kit::SymbolData* stages = clipAt(box.data().get(), "mc31");
    ASSERT_TRUE(stages);
    for (int dial = 1; dial <= 4; ++dial) {
        const kit::SymbolData* window = clipAt(stages, "a" + std::to_string(dial));
        ASSERT_TRUE(window) << dial;
        EXPECT_EQ(window->symbol.frames, level4::starPatternCount) << dial;
        EXPECT_LE(level4::strongboxCode[dial - 1], level4::starPatternCount);
        if (dial > 1) {
            const kit::Rect left = box.boundsOf("mc31@a2.n" + std::to_string(dial - 1));
            EXPECT_LE(left.right(), box.boundsOf("mc31@a2.n" + std::to_string(dial)).x) << dial;
        }
    }
    const kit::Rect handle = box.boundsOf("mc31@a2.lock1"), lastKnob = box.boundsOf("mc31@a2.n4");
    EXPECT_GE(handle.y, lastKnob.bottom()) << "the handle's touch reaches over a knob";
}

// A press in the room opens one close-up only: no two hotspots, nor a hotspot and the stair, overlap.
TEST(VaultArt, RoomHotspotsLieApart) {
    const kit::Symbol room = exported("VRN_4", "main4");
    std::vector<std::string> spots{"main3"};
    for (int number = 26; number <= 32; ++number)
        spots.push_back("mov" + std::to_string(number));
    for (std::size_t i = 0; i < spots.size(); ++i)
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            const kit::Rect a = room.boundsOf(spots[i]), b = room.boundsOf(spots[j]);
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << spots[i] << " overlaps " << spots[j];
        }
}

// The hamper's box and root lie side by side, in the room and close: a press lands on one only.
TEST(VaultArt, HamperThingsArePressedApart) {
    for (const char* symbol : {"main4", "a28"}) {
        const kit::Symbol view = exported("VRN_4", symbol);
        const kit::Rect box = view.boundsOf("mc28.obj36"), root = view.boundsOf("mc28.obj37");
        EXPECT_LE(box.right(), root.x) << symbol;
    }
}

} // namespace
