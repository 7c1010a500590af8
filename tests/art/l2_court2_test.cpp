// The court's socket, base and projector close-ups as their code will look for them, and the valley picture
// that the projector throws and the beam head's tiles cut up.
#include "art/kit/symbol_data.h"
#include "art/level2/answers.h"
#include "art/level2/court/court.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace {

using namespace art_tests;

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
