// Level 4's card, book, casket, jar, egg, birdcage and pouch close-ups as the level's code will look for
// them: every stage and child by name, pressed spots big enough for a finger, stages in order with no
// label on a frame that plays a sound, and the amber drop lying where the pouch's marigold does.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"iner11", {"@a1"}},
    {"iner12", {"@a1", "@a2", "@a3.j1"}},
    {"iner13", {"@a1.zoom53", "@a2.obj40", "@a2.obj41"}},
    {"iner14", {"@a1.hit", "@a1.spark", "@a2.obj42", "@a2.obj42a", "@a2.obj42b", "@a2.obj42c"}},
    {"iner15", {"@a1", "@a2.obj43"}},
    {"iner16", {"@a1.hit", "@a1.spark", "@a2.obj44"}},
    {"iner17", {"@a1", "@a2.obj45"}},
};

// A bare stage is the whole view, pressed anywhere; a sparkle only marks a place.
bool pressable(const std::string& path) {
    return !path.ends_with("spark") && path.find('.') != std::string::npos;
}

TEST(Level4ItemViewsB, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_4", contract, pressable);
}

TEST(Level4ItemViewsB, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages views[] = {
        {"iner11", "", 1, {}},           {"iner12", "", 3, {}},  {"iner13", "", 2, {3}},
        {"iner14", "", 2, {11, 20, 31}}, {"iner15", "", 2, {6}}, {"iner16", "", 2, {10, 15, 21, 26, 28, 33}},
        {"iner17", "", 2, {3}},
    };
    for (const Stages& each : views) {
        const kit::Symbol view = exported("VRN_4", each.symbol);
        const std::vector<int> frames = expectStages(*view.data(), each.count, each.soundFrames, each.symbol);
        EXPECT_EQ(frames.front(), 1) << each.symbol;
        // Every cue is heard before the last stage, where the movement has ended.
        for (int sound : each.soundFrames)
            EXPECT_LT(sound, frames.back()) << each.symbol << " frame " << sound;
    }
}

TEST(Level4ItemViewsB, BookPageHasTwoSidesAndTheDropLiesWhereTheMarigoldDoes) {
    const kit::SymbolData* page = clipAt(exported("VRN_4", "iner12").data().get(), "j1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->symbol.frames, 2);

    const kit::Rect drop = exported("VRN_4", "iner16").boundsOf("@a2.obj44");
    const kit::Rect flower = exported("VRN_4", "iner17").boundsOf("@a2.obj45");
    EXPECT_NEAR(drop.centre().x, flower.centre().x, 40);
    EXPECT_NEAR(drop.centre().y, flower.centre().y, 40);
}

} // namespace
