// The rules of tiles that swap where they overlap and of tiles that trade faces when dropped on each other,
// on small trays and on level 4's own door and lid.
#include "level_engine/puzzles/dropped_tiles.h"
#include "level_engine/puzzles/touching_tiles.h"
#include "levels/level4/answers.h"

#include <gmock/gmock.h>

namespace level_engine {
namespace {

using platform::Point;
using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three tiles of 100 in a row, the middle one overlapping both ends by 10; points of 10 in each overlap.
/// Edges that only meet do not overlap.
std::vector<Rect> row() {
    return {{0, 0, 100, 100}, {90, 0, 100, 100}, {180, 0, 100, 100}};
}

TEST(TouchingTiles, TilesSwapWithOverlappingTilesByWayOfTheirFirstTwoSharedPoints) {
    const std::vector<Rect> points{{92, 10, 5, 5}, {300, 0, 5, 5},  {92, 80, 5, 5},
                                   {92, 50, 5, 5}, {182, 10, 5, 5}, {182, 80, 5, 5}};
    const TouchingTiles tiles(row(), points);
    EXPECT_THAT(tiles.neighbours(), ElementsAre(ElementsAre(2), ElementsAre(1, 3), ElementsAre(2)));
    EXPECT_EQ(tiles.pathPoints(1, 2), std::pair(1, 3))
        << "the two farthest apart of the three in the overlap";
    EXPECT_EQ(tiles.pathPoints(3, 2), std::pair(5, 6));
    EXPECT_EQ(tiles.pathPoints(1, 3), std::pair(0, 0));
    EXPECT_THAT(tiles.faults(), IsEmpty());

    TileSwap swap({3, 1, 2}, tiles.neighbours());
    swap.press(1);
    EXPECT_EQ(swap.press(3), TileSwap::Outcome::Cancelled) << "apart";
    swap.press(2);
    EXPECT_EQ(swap.press(2), TileSwap::Outcome::Cancelled) << "the same tile";
    swap.press(1);
    EXPECT_EQ(swap.press(2), TileSwap::Outcome::Swapped);
    EXPECT_THAT(swap.faces(), ElementsAre(1, 3, 2));
}

TEST(TouchingTiles, FaultsNameTilesWithoutTwoPointsAndTilesCutOff) {
    const std::vector<Rect> meeting{{0, 0, 100, 100}, {100, 0, 100, 100}};
    const struct {
        std::vector<Rect> tiles, points;
        std::vector<std::string> faults;
    } cases[] = {
        {row(),
         {{92, 10, 5, 5}, {182, 10, 5, 5}, {182, 80, 5, 5}},
         {"tiles 1 and 2 share fewer than two path points"}},
        {meeting, {{95, 10, 10, 10}, {95, 50, 10, 10}}, {"tile 2 can never reach tile 1"}},
    };
    for (const auto& [tiles, points, faults] : cases)
        EXPECT_EQ(TouchingTiles(tiles, points).faults(), faults);
}

TEST(TouchingTiles, APathBendsTowardItsPointWithoutPassingThroughIt) {
    EXPECT_EQ(halfWayBentToward({0, 0}, {50, 100}, {100, 0}), (Point{50, 50}));
    EXPECT_EQ(halfWayBentToward({0, 0}, {50, 0}, {100, 0}), (Point{50, 0}));
}

TEST(TouchingTiles, TheGlassDoorsPanesRunToAndFroSoThatEachSwapsWithTheNext) {
    // Four panes of 150 to a row, each reaching 4 over its neighbours.
    std::vector<Rect> panes;
    for (int k = 0; k < 12; ++k) {
        const int row = k / 4, col = row % 2 ? 3 - k % 4 : k % 4;
        panes.push_back({150. * col - 4, 150. * row - 4, 158, 158});
    }
    const TouchingTiles door(panes, {});
    const std::vector<int> start{7, 4, 6, 8, 9, 12, 1, 3, 5, 2, 10, 11};
    for (int k = 0; k < 12; ++k)
        EXPECT_NE(start[k], level4::glassDoorGoal[k]) << "no pane starts whole, so no marker shows";
    // Each wanted piece is passed down the run of panes to its place.
    TileSwap swap(start, door.neighbours());
    for (int place = 1; place <= 12; ++place) {
        int at = place;
        while (swap.faces()[at - 1] != level4::glassDoorGoal[place - 1])
            ++at;
        for (; at > place; --at) {
            swap.press(at);
            ASSERT_EQ(swap.press(at - 1), TileSwap::Outcome::Swapped) << at;
        }
    }
    EXPECT_TRUE(swap.show(level4::glassDoorGoal));
}

/// Two tiles of 100 with a gap of 60, and a border above them.
DroppedTiles tray(std::vector<int> faces = {1, 2}) {
    return {std::move(faces), {{0, 100, 100, 100}, {160, 100, 100, 100}}, {{0, 0, 400, 20}}};
}

TEST(DroppedTiles, ADroppedTileTradesWithTheTileItCoversMost) {
    const struct {
        int tile;
        std::vector<Point> way;
        int traded;
        std::vector<int> faces;
    } cases[] = {
        {1, {{160, 0}}, 2, {2, 1, 3}},
        {1, {{100, 10}}, 2, {2, 1, 3}}, // over the gap, mostly on tile 2
        {1, {{30, 0}}, 0, {1, 2, 3}},   // over itself and the gap
        {2, {{-300, 0}, {160, 0}}, 3, {1, 3, 2}},
        {1, {{320, 0}, {0, -90}}, 0, {1, 2, 3}}, // into the border on the way
    };
    for (const auto& [tile, way, traded, faces] : cases) {
        DroppedTiles tiles({1, 2, 3}, {{0, 100, 100, 100}, {160, 100, 100, 100}, {320, 100, 100, 100}},
                           {{0, 0, 400, 20}});
        ASSERT_TRUE(tiles.grab(tile));
        EXPECT_FALSE(tiles.grab(3 - tile)) << "one at a time";
        bool stopped = false;
        for (Point offset : way)
            stopped |= !tiles.moveTo(offset);
        EXPECT_EQ(tiles.release(), traded) << tile << " to " << way.back().x;
        EXPECT_EQ(tiles.faces(), faces) << tile << " to " << way.back().x;
        EXPECT_EQ(tiles.held(), 0);
        EXPECT_EQ(stopped, way.back().y == -90);
    }
}

TEST(DroppedTiles, FaultsNameTilesThatTouchAtRest) {
    EXPECT_THAT(tray().faults(), IsEmpty());
    const DroppedTiles touching({1, 2}, {{0, 100, 100, 100}, {90, 100, 100, 100}}, {{0, 0, 400, 110}});
    EXPECT_THAT(touching.faults(), ElementsAre("tiles 1 and 2 touch at rest", "tile 1 starts on border 1",
                                               "tile 2 starts on border 1"));
}

TEST(DroppedTiles, TheMosaicShowsItsGoalOnceEachGlazeIsTraded) {
    std::vector<Rect> beds;
    for (int k = 0; k < 14; ++k)
        beds.push_back({200. * k, 0, 100, 100});
    DroppedTiles lid({1, 4, 4, 1, 2, 3, 2, 3, 5, 5, 3, 2, 5, 5}, beds, {});
    const auto drop = [&](int from, int onto) {
        lid.grab(from);
        lid.moveTo({200. * (onto - from), 0});
        return lid.release();
    };
    // Each drop puts the wanted glaze on the first tile that lacks it.
    for (int tile = 1; tile <= 14; ++tile)
        for (int other = tile + 1; lid.faces()[tile - 1] != level4::mosaicGoal[tile - 1]; ++other) {
            if (lid.faces()[other - 1] == level4::mosaicGoal[tile - 1]) {
                EXPECT_EQ(drop(other, tile), tile);
            }
        }
    EXPECT_TRUE(lid.show(level4::mosaicGoal));
}

} // namespace
} // namespace level_engine
