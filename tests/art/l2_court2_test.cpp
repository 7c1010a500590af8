// The court's socket, base and projector close-ups as their code will look for them, and the valley picture
// that the projector throws and the beam head's tiles cut up.
#include "art/kit/symbol_data.h"
#include "art/level2/court/court.h"
#include "levels/level2/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"a18",
     {"mc18@a1.hit", "mc18@a1.spark", "mc18@a1.r1", "mc18@a1.r2", "mc18@a1.r3", "mc18@a1.r4", "mc18@a1.r5"}},
    {"a19", {"mc19@a1.hit", "mc19@a1.spark", "mc19@a2.obj19", "mc19@a2.obj19a"}},
    {"a20", {"mc20@a1.hit", "mc20@a1.spark", "mc20@a2.hit", "mc20@a2.spark"}},
};

// Sparks and slot marks are seen, never pressed.
bool pressable(const std::string& path) {
    return !path.ends_with("spark") && path.find(".r") == std::string::npos;
}

TEST(CourtMechanismCloseUps, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_2", contract, pressable);
}

TEST(CourtMechanismCloseUps, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {{"a18", "mc18", 2, {3}}, {"a19", "mc19", 2, {}}, {"a20", "mc20", 4, {15, 28}}};
    for (const Stages& each : stages) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol;
        const std::vector<int> frames = expectStages(*clip, each.count, each.soundFrames, each.symbol);
        // Each stage is a movement: the clip runs on past a stage label before the next.
        EXPECT_GT(frames.back(), each.count)
            << each.symbol << ": the stages follow each other without moving";
    }
}

TEST(IntroFilm, WaitsOnItsFirstFrameAndRunsFromTheEngineToItsEnd) {
    const kit::SymbolData* film = clipAt(exported("VRN_2", "zoom2").data().get(), "cutsc");
    ASSERT_TRUE(film) << "zoom2: cutsc";
    EXPECT_EQ(film->symbol.frameOf("a1"), 1);
    EXPECT_EQ(film->symbol.frameOf("a2"), film->symbol.frames);
    // The engine starts on frame 2, and four shots need some seconds to be read.
    EXPECT_GT(film->symbol.frames, 30 * 8);
    for (const auto& label : film->symbol.labels)
        EXPECT_NE(label.frame, 2) << label.name << " sits on the engine's frame";
}

TEST(ValleyPicture, TheTilesInTheirAnswerOrderMakeThePictureWhole) {
    const kit::Rect area{100, 40, 360, 330};
    std::set<std::pair<int, int>> cells;
    for (int place = 0; place < 9; ++place) {
        const kit::Rect piece = level2::art::court::valleyFragment(area, level2::beamTiles[place]);
        // The tile standing at this place must carry this place's ninth of the picture.
        EXPECT_NEAR(piece.x, area.x + area.width / 3 * (place % 3), 1e-9) << "place " << place;
        EXPECT_NEAR(piece.y, area.y + area.height / 3 * (place / 3), 1e-9) << "place " << place;
        EXPECT_NEAR(piece.width, area.width / 3, 1e-9);
        EXPECT_NEAR(piece.height, area.height / 3, 1e-9);
        cells.insert({int(piece.x), int(piece.y)});
    }
    EXPECT_EQ(cells.size(), 9u) << "two tiles carry the same ninth";
    for (int frame : {0, 10, -1})
        EXPECT_THROW(level2::art::court::valleyFragment(area, frame), std::invalid_argument) << frame;
}

} // namespace
