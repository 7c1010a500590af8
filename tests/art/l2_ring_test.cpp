// The junction box's inside, the inner door's gauges and the door's ring tumbler as their future code will
// look for them: every clip, label and spot by name, each spot big enough for a finger, and the tumbler's
// jewels where the answers say they come under the windows.
#include "art/kit/symbol_data.h"
#include "levels/level2/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

// Finds the first direct child placed under the given name, without searching deeper levels, and
// gives null when there is none. The tumbler checks need this rather than clipAt, because only the
// layer carries the rest position and rotation of the placed clip. The pointer is borrowed from
// the parent, and the parent itself must not be null.
const kit::LayerData* layerNamed(const kit::SymbolData* parent, std::string_view name) {
    for (const auto& layer : parent->layers)
        if (layer->layer.name == name)
            return layer.get();
    return nullptr;
}

TEST(JunctionAndGauges, CloseUpsHaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const std::pair<const char*, std::vector<std::string>> contract[] = {
        {"a7", {"mc7@a1.hit", "mc7@a1.spark", "mc7@a1.obj7", "mc7@a2.obj7"}},
        {"a8", {"mc8@a1.hit", "mc8@a1.n1", "mc8@a1.n2", "mc8@a1.n3", "mc8@a1.n4", "cle6"}},
    };
    for (const auto& [name, paths] : contract) {
        const kit::Symbol symbol = exported("VRN_2", name);
        for (const std::string& path : paths) {
            const bool pressed = !path.ends_with("spark") && !path.ends_with("@a2.obj7") && path != "cle6";
            // A fatal failure inside a helper only leaves the helper, so this wrapper is what ends
            // the test there.
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, name, pressed));
        }
    }
}

TEST(JunctionAndGauges, EachStageMovesAndTheGaugesHaveAFrameForEveryHeight) {
    for (const auto& [symbol, name] : {std::pair{"a7", "mc7"}, std::pair{"a8", "mc8"}}) {
        const kit::SymbolData* clip = childNamed(exported("VRN_2", symbol).data().get(), name);
        ASSERT_TRUE(clip) << symbol;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << symbol;
        // With a1 on frame 1, a2 on frame 10 or later leaves at least eight frames to play between
        // the two stills.
        EXPECT_GE(clip->symbol.frameOf("a2"), 10) << symbol;
        // The locked spot must be gone once the clip stands on its second stage.
        EXPECT_FALSE(exported("VRN_2", symbol).has(std::string(name) + "@a2.hit")) << symbol;
    }
    const kit::SymbolData* gauges = childNamed(exported("VRN_2", "a8").data().get(), "mc8");
    for (const char* gauge : {"n1", "n2", "n3", "n4"}) {
        const kit::SymbolData* glass = clipAt(gauges, gauge);
        ASSERT_TRUE(glass) << gauge;
        EXPECT_EQ(glass->symbol.frames, 5) << gauge;
    }
}

TEST(JunctionAndGauges, TheCoveredSpotHidesEveryGaugeUntilTheClueIsRead) {
    const kit::Symbol gauges = exported("VRN_2", "a8");
    // Each gauge's box must lie within the cover's on all four sides; a shared edge still counts
    // as covered.
    const kit::Rect cover = gauges.boundsOf("mc8@a1.hit");
    for (const char* gauge : {"n1", "n2", "n3", "n4"}) {
        const kit::Rect glass = gauges.boundsOf(std::string("mc8@a1.") + gauge);
        EXPECT_LE(cover.x, glass.x) << gauge;
        EXPECT_LE(cover.y, glass.y) << gauge;
        EXPECT_GE(cover.right(), glass.right()) << gauge;
        EXPECT_GE(cover.bottom(), glass.bottom()) << gauge;
    }
}

TEST(RingTumbler, HasItsStagesRingsMarkersKnobsAndWindows) {
    const kit::Symbol zoom = exported("VRN_2", "zoom51");
    const kit::SymbolData* lock = clipAt(zoom.data().get(), "puz41");
    ASSERT_TRUE(lock);
    // Stage n stands on frame n exactly, so these five labels leave no frames between them.
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_EQ(lock->symbol.frameOf("a" + std::to_string(stage)), stage);
    // The letters run against the ring numbers: n1 holds the c markers and n3 the a markers. Ring
    // 1 with marker 4 gives puz41.n1.c4.
    const char* markers[] = {"c", "b", "a"};
    for (int ring = 1; ring <= 3; ++ring) {
        for (int marker = 1; marker <= 4; ++marker) {
            const std::string path =
                "puz41.n" + std::to_string(ring) + "." + markers[ring - 1] + std::to_string(marker);
            const kit::SymbolData* jewel = clipAt(zoom.data().get(), path);
            ASSERT_TRUE(jewel) << path;
            EXPECT_EQ(jewel->symbol.frames, 2) << path; // dark, lit
        }
        const std::string knob = "puz41.m" + std::to_string(ring);
        ASSERT_NO_FATAL_FAILURE(expectSpot(zoom, knob));
        // A knob has to meet this width as well as whatever expectSpot asks of it.
        EXPECT_GE(zoom.boundsOf(knob).width, 120 / kit::stageUnitsPerUnit) << knob;
        EXPECT_TRUE(zoom.has("puz41.cir1.d" + std::to_string(ring)));
    }
}

/// Where a marker's middle stands on the stage with its ring turned by some taps from the start.
platform::Point markerAfter(const kit::SymbolData* lock, int ring, const std::string& marker, int taps) {
    // The jewel's rest position is relative to its ring, so it is rotated by the ring's angle and
    // then shifted by the ring's own position. A jewel at (100, 0) on a ring turned 90 degrees
    // lands at (0, 100) from the ring's origin. Both names must exist, as the results are used
    // without a null check.
    const kit::LayerData* turning = layerNamed(lock, "n" + std::to_string(ring));
    const kit::LayerData* jewel = layerNamed(turning->symbol.get(), marker);
    // Taps add to the rotation the ring is drawn with, so redrawing a ring at another starting
    // angle changes which tap count brings a jewel to its window.
    const double degrees = turning->rest.rotation + taps * level2::ringTapDegrees;
    const double radians = degrees * std::numbers::pi / 180, c = std::cos(radians), s = std::sin(radians);
    return {turning->rest.x + jewel->rest.x * c - jewel->rest.y * s,
            turning->rest.y + jewel->rest.x * s + jewel->rest.y * c};
}

TEST(RingTumbler, EachStagesJewelsComeUnderTheWindowsAtTheAnswersTapsAndNowhereElse) {
    const kit::SymbolData* lock = clipAt(exported("VRN_2", "zoom51").data().get(), "puz41");
    ASSERT_TRUE(lock);
    const kit::LayerData* bridge = layerNamed(lock, "cir1");
    ASSERT_TRUE(bridge);
    const char* markers[] = {"c", "b", "a"};
    for (int ring = 1; ring <= 3; ++ring) {
        // d1 looks down on the inner ring n3, d3 on the outer ring n1.
        const kit::LayerData* window = layerNamed(bridge->symbol.get(), "d" + std::to_string(4 - ring));
        ASSERT_TRUE(window);
        // The window's place is a plain sum, which holds only while the bridge is neither turned
        // nor scaled. This point and markerAfter's are both measured inside puz41, so where puz41
        // sits on zoom51 makes no difference.
        const platform::Point seen{bridge->rest.x + window->rest.x, bridge->rest.y + window->rest.y};
        for (int stage = 1; stage <= 4; ++stage) {
            // Stages and rings count from 1 and the table from 0. The marker number equals the
            // stage, so stage 2 of ring 1 follows jewel c2 and reads ringTaps[1][0].
            const int answer = level2::ringTaps[size_t(stage - 1)][size_t(ring - 1)];
            // An answer has to lie from 0 to 7, or the branch that expects a match would not run.
            for (int taps = 0; taps < 8; ++taps) {
                const platform::Point at =
                    markerAfter(lock, ring, markers[ring - 1] + std::to_string(stage), taps);
                const double across = std::abs(at.x - seen.x), along = std::abs(at.y - seen.y);
                const std::string where = "ring " + std::to_string(ring) + ", stage " +
                                          std::to_string(stage) + ", taps " + std::to_string(taps);
                // At the answer both offsets must be small: 5 across and 29 along passes, 7 across
                // fails. At other taps one large offset is enough: 61 across passes whatever the
                // other is. An offset of 20 across and 0 along fails either way, so a jewel cannot
                // stop half under a window.
                if (taps == answer) {
                    EXPECT_LT(across, 6) << where;
                    EXPECT_LT(along, 30) << where;
                } else {
                    // Clear of the window by more than a dark jewel's box and the window's, however the jewel
                    // is turned.
                    EXPECT_TRUE(across > 60 || along > 80) << where << ": " << across << ", " << along;
                }
            }
        }
    }
}

} // namespace
