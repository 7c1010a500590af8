// The workshop's shutter, power box and drawer close-ups as the level's code will look for them: each stage
// in order with frames to watch between, the spots that say what is missing on the stages that wait, none
// left on a stage that waits for nothing, and no label on a frame that carries a sound.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

// One close-up and what its clip must hold. The spots must exist and be large enough to press, the
// sparkles need only exist, and the bare paths must be absent. The clip carries labels a1 up to
// the stage count, with the last label on its final frame.
struct Panel {
    const char* symbol;
    const char* clip;
    int stages;
    std::vector<std::string> spots;
    std::vector<std::string> sparkles;
    std::vector<std::string> bare; ///< Stages on which no locked spot may stand.
    /// A sound's frame and the stage whose movement plays it.
    std::vector<std::pair<int, int>> sounds;
};

// The path mc27@a1 names the whole clip as the spot, since that close-up has no locked spot on
// either stage.
const Panel panels[] = {
    {"a25",
     "mc25",
     4,
     {"mc25@a1.hit", "mc25@a2.hit", "mc25@a3.hit"},
     {"mc25@a2.spark", "mc25@a3.spark"},
     {"mc25@a4.hit"},
     {{15, 2}, {38, 3}}},
    {"a26", "mc26", 2, {"mc26@a1.hit"}, {"mc26@a1.spark"}, {"mc26@a2.hit"}, {{12, 1}}},
    {"a27",
     "mc27",
     2,
     {"mc27@a1", "mc27@a2.obj27", "mc27@a2.obj27a"},
     {},
     {"mc27@a1.hit", "mc27@a2.hit"},
     {}},
};

TEST(WorkshopCloseUps, EachSpotTheCodeLooksForIsThereAndTakesAFinger) {
    for (const Panel& each : panels) {
        const kit::Symbol symbol = exported("VRN_2", each.symbol);
        for (const std::string& path : each.spots)
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, each.symbol));
        // boundsOf throws for a path that is not there, so a call that returns proves the sparkle
        // exists, and the bare paths below rely on the throw.
        for (const std::string& path : each.sparkles)
            EXPECT_NO_THROW(symbol.boundsOf(path)) << each.symbol << ": " << path;
        for (const std::string& path : each.bare)
            EXPECT_THROW(symbol.boundsOf(path), std::exception) << each.symbol << ": " << path;
    }
}

TEST(WorkshopCloseUps, StagesRunInOrderWithAMovementBetweenAndSoundFramesFree) {
    for (const Panel& each : panels) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        EXPECT_EQ(clip->symbol.frameOf("a1"), 1) << each.symbol;
        for (int stage = 2; stage <= each.stages; ++stage) {
            const int frame = clip->symbol.frameOf("a" + std::to_string(stage));
            // A gap of 4 leaves three frames between stills: with a1 on frame 1, a2 may come no
            // earlier than frame 5.
            EXPECT_GE(frame - clip->symbol.frameOf("a" + std::to_string(stage - 1)), 4)
                << each.symbol << " a" << stage;
        }
        // No frames may follow the last stage, so a clip played to its end rests on that stage.
        EXPECT_EQ(clip->symbol.frameOf("a" + std::to_string(each.stages)), clip->symbol.frames)
            << each.symbol;
        for (const auto& [sound, stage] : each.sounds) {
            EXPECT_GT(sound, clip->symbol.frameOf("a" + std::to_string(stage)))
                << each.symbol << " " << sound;
            EXPECT_LT(sound, clip->symbol.frameOf("a" + std::to_string(stage + 1)))
                << each.symbol << " " << sound;
            // Every label counts here, not just the stage labels.
            for (const auto& label : clip->symbol.labels)
                EXPECT_NE(label.frame, sound) << each.symbol << ": " << label.name;
        }
    }
}

} // namespace

namespace {

using kit::Rect;

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x 10
// and one starting at x 10 stay apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

Rect movedBy(const Rect& area, kit::Point by) {
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}

// GoogleTest builds a new fixture for each test, so no state passes between them. Its helpers
// measure on stage a1 only; things on a2 need their full path.
struct PieceView : ::testing::Test {
    const kit::Symbol view = exported("VRN_2", "zoom1");

    Rect at(const std::string& path) const { return view.boundsOf("zm53@a1." + path); }
    // The order matters: index 0 is v1, and the failure message below adds 1 to name the rail.
    std::vector<Rect> rails() const {
        std::vector<Rect> all;
        for (int rail = 1; rail <= 4; ++rail)
            all.push_back(at("v" + std::to_string(rail)));
        return all;
    }
};

TEST_F(PieceView, HasEveryBlockCutOutRailAndThingTheCodeLooksFor) {
    const kit::SymbolData* puzzle = clipAt(view.data().get(), "zm53");
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->symbol.frameOf("a1"), 1);
    EXPECT_EQ(puzzle->symbol.frameOf("a2"), puzzle->symbol.frames);
    EXPECT_GE(puzzle->symbol.frames, 5);
    for (int piece = 1; piece <= 6; ++piece) {
        const std::string number = std::to_string(piece);
        // Only the block itself is pressed; its fitting point and its cut-out are checked as spots
        // that are not.
        ASSERT_NO_FATAL_FAILURE(expectSpot(view, "zm53@a1.h" + number, "zoom1"));
        ASSERT_NO_FATAL_FAILURE(expectSpot(view, "zm53@a1.h" + number + ".z1", "zoom1", false));
        ASSERT_NO_FATAL_FAILURE(expectSpot(view, "zm53@a1.hit" + number, "zoom1", false));
    }
    for (int rail = 1; rail <= 4; ++rail)
        ASSERT_NO_FATAL_FAILURE(expectSpot(view, "zm53@a1.v" + std::to_string(rail), "zoom1", false));
    // The six things belong to the second stage and must be missing while the puzzle is still
    // being played on a1.
    for (const char* thing : {"obj22", "obj22a", "obj22b", "obj22c", "obj22d", "obj22e"}) {
        ASSERT_NO_FATAL_FAILURE(expectSpot(view, std::string("zm53@a2.") + thing, "zoom1"));
        EXPECT_THROW(view.boundsOf(std::string("zm53@a1.") + thing), std::exception) << thing;
    }
}

// Blocks and rails touch when their boxes overlap, and a block fits when its fitting point touches its own
// cut-out: so each must start clear of every rail and of its own cut-out, and slide straight home.
TEST_F(PieceView, EachBlockStartsClearAndSlidesStraightIntoItsCutOutWithoutTouchingARail) {
    // The new variable hides the method of the same name even in its own initialiser, so the call
    // needs this->.
    const std::vector<Rect> rails = this->rails();
    for (int piece = 1; piece <= 6; ++piece) {
        const std::string number = std::to_string(piece);
        const Rect block = at("h" + number), point = at("h" + number + ".z1"), slot = at("hit" + number);
        const kit::Point middle = block.centre(), fitting = point.centre();
        EXPECT_LT(kit::distance(middle, fitting), 8)
            << "h" << piece << ": its fitting point is off its middle";
        EXPECT_FALSE(overlap(block, slot)) << "h" << piece << " starts in its own cut-out";
        // The way runs from the fitting point, not the block's middle, to the centre of the
        // cut-out, so the fitting point ends exactly on that centre.
        const kit::Point way = slot.centre() - fitting;
        // Adding 1 keeps each step under 4 units and the count above zero for the division below.
        // A way of 100 units gives 26 steps of about 3.85.
        const int steps = int(kit::distance({}, way) / 4) + 1;
        // Both ends are included, so the block must clear the rails at its start and in its final
        // place too. Other blocks are not considered.
        for (int step = 0; step <= steps; ++step) {
            // Without the cast, whole-number division would give 0 for all but the last step.
            const kit::Point by = way * (double(step) / steps);
            for (int rail = 0; rail < 4; ++rail)
                ASSERT_FALSE(overlap(movedBy(block, by), rails[rail]))
                    << "h" << piece << " touches v" << rail + 1 << " " << step << "/" << steps
                    << " of its way";
        }
        EXPECT_TRUE(overlap(movedBy(point, way), slot)) << "h" << piece << " does not fit at its cut-out";
    }
}

} // namespace
