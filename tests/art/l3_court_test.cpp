// The fallen court and its close-ups as the level's code will look for them: every clip, label and spot by
// name, each spot big enough for a finger, the sounds cued between the stages, and the room's hotspots and
// exits apart so that a press opens one thing only.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected room[] = {
    {"main1",
     {"mov1", "mov2", "mov3", "mov4", "mov5", "mov6", "main2", "main3", "obj1", "obj2", "mc3@a2.sharp",
      "mc4@a2.piece", "mc5@a2.obj6", "mc6@a2.piece2"}},
};

const Expected closeUps[] = {
    {"a1", {"obj1"}},
    {"a2", {"obj2"}},
    {"a3", {"mc3@a1.hit", "mc3@a1.spark", "mc3@a2.obj3"}},
    {"a4", {"mc4@a1.hit", "mc4@a1.spark", "mc4@a2.obj4"}},
    {"a5", {"mc5@a1.hit", "mc5@a1.spark", "mc5@a2.obj6"}},
    {"a6", {"mc6@a1.hit", "mc6@a1.spark", "mc6@a2.obj7"}},
};

// In the room only the hotspots and exits are pressed; its other clips only show the court's state.
bool pressedInRoom(const std::string& path) {
    return path.starts_with("mov") || path.starts_with("main");
}

// Sparks are seen, never pressed.
bool pressedInCloseUp(const std::string& path) {
    return !path.ends_with("spark");
}

TEST(FallenCourt, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_3", room, pressedInRoom);
    expectContract("VRN_3", closeUps, pressedInCloseUp);
}

TEST(FallenCourt, SoundsAreCuedBetweenTheStagesTheyBelongTo) {
    struct Stages {
        const char* symbol;
        const char* clip;
        std::vector<const char*> cues;
    };
    const Stages panels[] = {{"a3", "mc3", {"p1"}},
                             {"a4", "mc4", {"p1", "p2"}},
                             {"a5", "mc5", {"p1", "p2"}},
                             {"a6", "mc6", {"1"}}};
    for (const Stages& each : panels) {
        const kit::SymbolData* clip = clipAt(exported("VRN_3", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol;
        const int first = clip->symbol.frameOf("a1"), last = clip->symbol.frameOf("a2");
        EXPECT_EQ(first, 1) << each.symbol;
        // The cues play in order while the clip moves from one stage to the next, never on a stage's frame.
        int previous = first;
        for (const char* cue : each.cues) {
            const int frame = clip->symbol.frameOf(cue);
            EXPECT_GT(frame, previous) << each.symbol << " " << cue;
            previous = frame;
        }
        EXPECT_GT(last, previous) << each.symbol << ": a2 comes after the last cue";
        EXPECT_EQ(last, clip->symbol.frames) << each.symbol << ": the clip ends on its last stage";
    }
}

TEST(FallenCourt, EachPressInTheRoomOpensOneThing) {
    const kit::Symbol room = exported("VRN_3", "main1");
    const std::vector<std::string> spots{"mov1", "mov2", "mov3", "mov4", "mov5", "mov6", "main2", "main3"};
    for (std::size_t i = 0; i < spots.size(); ++i)
        for (std::size_t k = i + 1; k < spots.size(); ++k) {
            const kit::Rect a = room.boundsOf(spots[i]), b = room.boundsOf(spots[k]);
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << spots[i] << " overlaps " << spots[k];
        }
}

} // namespace
