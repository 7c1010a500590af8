// The rules of the blocks, the rings, the sliding tiles, the pairs and the sliding blocks, on small trays and
// on the levels' own boards.
#include "level_engine/puzzles/fitting_pieces.h"
#include "level_engine/puzzles/matching_pairs.h"
#include "level_engine/puzzles/sliding_blocks.h"
#include "level_engine/puzzles/sliding_tiles.h"
#include "level_engine/puzzles/turning_rings.h"
#include "levels/level2/answers.h"
#include "levels/level3/answers.h"

#include <gmock/gmock.h>

#include <map>
#include <queue>

namespace level_engine {
namespace {

using platform::Point;
using platform::Rect;
using testing::ElementsAre;

/// Two blocks of 100 with a fitting point of 20 in the middle, and their slots to the right. A rail stands
/// across the lower block's straight way.
FittingPieces tray(std::vector<Rect> rails = {{320, 350, 10, 200}}) {
    // The default rail covers x 320 to 330 and y 350 to 550. Block 2 fills y 400 to 500, so a
    // straight move to the right runs into it, while block 1 passes above. An offset of (410, 10)
    // takes either point well inside its own slot.
    return {{{{100, 100, 100, 100}, {140, 140, 20, 20}}, {{100, 400, 100, 100}, {140, 440, 20, 20}}},
            {{500, 100, 120, 120}, {500, 400, 120, 120}},
            std::move(rails)};
}

TEST(FittingPieces, APieceFitsByItsPointAlone) {
    // Offsets count from where the block rests, not from the last move. For piece 1, (341, -59)
    // puts the point at 481 to 501 across and 81 to 101 down, one unit inside the slot's corner at
    // (500, 100). Piece 2 at (120, 0) has its right edge at exactly 320, where the rail begins.
    const struct {
        int piece;
        std::vector<Point> way;
        bool fits;
    } cases[] = {
        {1, {{410, 10}}, true},
        {1, {{200, 0}, {341, -59}}, true}, // the point just reaches into the slot's corner
        {1, {{339, -59}}, false},          // the point ends a unit short, though the block lies over the slot
        {1, {{410, 10}, {410, 310}}, false},            // over the other block's slot
        {2, {{0, -260}, {410, -260}, {410, 10}}, true}, // round the end of the rail
        {2, {{120, 0}}, false}, // up against the rail, which a touch of the edge does not trip
    };
    for (const auto& [piece, way, fits] : cases) {
        FittingPieces pieces = tray();
        ASSERT_TRUE(pieces.grab(piece));
        for (Point offset : way)
            EXPECT_TRUE(pieces.moveTo(offset)) << piece << " to " << offset.x << "," << offset.y;
        EXPECT_EQ(pieces.release(), fits) << piece << " to " << way.back().x << "," << way.back().y;
        EXPECT_EQ(pieces.placed(piece), fits);
        EXPECT_EQ(pieces.held(), 0);
    }
}

// The first flick overlaps the rail by one unit. The other two end beyond it, with the block at x
// 510 and 1000, so moveTo has to judge the whole sweep between two positions and not just the last
// one.
TEST(FittingPieces, ARailDropsThePieceHomeEvenInOneQuickFlick) {
    for (const Point flick : {Point{121, 0}, Point{410, 10}, Point{900, 0}}) {
        FittingPieces pieces = tray();
        pieces.grab(2);
        EXPECT_FALSE(pieces.moveTo(flick)) << flick.x;
        EXPECT_EQ(pieces.held(), 0);
        EXPECT_FALSE(pieces.moveTo({410, 10})) << "the drag is over";
        EXPECT_FALSE(pieces.release());
        EXPECT_FALSE(pieces.placed(2));
        EXPECT_TRUE(pieces.grab(2)) << "it may be tried again";
    }
}

// The first row reports piece 2 although the test of single pieces leads it round the rail's end:
// a detour does not count as a clear way. In the second row a rail ends at y 100, just where block
// 1 begins, and touching is no fault. In the third the rail reaches 10 units into block 1.
TEST(FittingPieces, FaultsNameThePieceThatCouldNotFit) {
    const struct {
        std::vector<Rect> rails;
        std::vector<std::string> faults;
    } cases[] = {
        {{{320, 350, 10, 200}}, {"piece 2 has no clear way to its slot"}},
        {{{320, 50, 10, 50}, {0, 0, 1920, 10}}, {}},
        {{{190, 190, 20, 20}}, {"piece 1 starts on a rail", "piece 1 has no clear way to its slot"}},
    };
    for (const auto& [rails, faults] : cases)
        EXPECT_EQ(tray(rails).faults(), faults);

    const FittingPieces inSlot{{{{500, 100, 100, 100}, {540, 140, 20, 20}}}, {{500, 100, 120, 120}}, {}};
    EXPECT_THAT(inSlot.faults(), ElementsAre("piece 1 starts in its slot"));
}

TEST(FittingPieces, PagesAreFilledInTurn) {
    std::vector<FittingPieces::Piece> blocks;
    std::vector<Rect> slots;
    for (int number = 0; number < 4; ++number) {
        blocks.push_back({{100, 100. + 200 * number, 100, 100}, {140, 140. + 200 * number, 20, 20}});
        slots.push_back({500, 100. + 200 * number, 120, 120});
    }
    FittingPieces pieces(blocks, slots, {}, 2);
    // The result of grab is passed over: a piece that may not be taken shows as a release that
    // returns false.
    const auto fit = [&](int piece) {
        pieces.grab(piece);
        pieces.moveTo({410, 10});
        return pieces.release();
    };
    EXPECT_FALSE(fit(3)) << "a piece of the next page";
    EXPECT_TRUE(fit(1));
    EXPECT_FALSE(pieces.pageDone());
    EXPECT_TRUE(fit(2));
    EXPECT_TRUE(pieces.pageDone());
    EXPECT_FALSE(fit(3)) << "until the page has turned";
    pieces.turnPage();
    EXPECT_EQ(pieces.page(), 2);
    EXPECT_FALSE(pieces.grab(1)) << "placed";
    EXPECT_TRUE(fit(4) && fit(3));
    EXPECT_FALSE(pieces.pageDone()) << "the last page";
    EXPECT_TRUE(pieces.solved());

    // A page's cut-outs may be seen only once it is on show: until then its blocks are not judged.
    const std::vector<Rect> secondPage{slots[2], slots[3]};
    // Cutting the list to two and growing it again leaves default rectangles where the second
    // page's slots were.
    slots.resize(2);
    slots.resize(4);
    // The rail covers y 700 to 720 and so lies on block 4 from the outset. That fault is held back
    // until placeSlots supplies the page's slots, counting from piece 3.
    FittingPieces trapped(blocks, slots, {{100, 700, 400, 20}}, 2);
    EXPECT_THAT(trapped.faults(), testing::IsEmpty());
    trapped.placeSlots(3, secondPage);
    EXPECT_THAT(trapped.faults(),
                ElementsAre("piece 4 starts on a rail", "piece 4 has no clear way to its slot"));
}

std::vector<std::vector<int>> ringTargets() {
    std::vector<std::vector<int>> targets;
    for (const auto& stage : level2::ringTaps)
        targets.emplace_back(stage.begin(), stage.end());
    return targets;
}

/// Taps a ring and lets each of its turns end, as the tweens would.
void tapAndTurn(TurningRings& rings, int ring, int taps) {
    // tap returns true only when it starts a turn at once, and turned returns true while a waiting
    // tap starts the next one. The loop therefore brings the ring to rest before the next tap.
    for (int tap = 0; tap < taps; ++tap)
        if (rings.tap(ring))
            while (rings.turned(ring)) {
            }
}

TEST(TurningRings, EachStageFromWhereTheLastLeftTheRings) {
    TurningRings rings(ringTargets());
    tapAndTurn(rings, 1, 8);
    EXPECT_EQ(rings.position(1), 0) << "eight taps are a full turn";
    // The stage in a row is the one in force after its taps. Targets are positions counted from
    // the start, not taps to add: ring 1 stands at 3 for the first stage, and seven more taps make
    // 10, which is 2 after a full turn of 8.
    const struct {
        int ring, taps, stage;
    } steps[] = {{1, 3, 1}, {2, 5, 1}, {3, 2, 2}, {1, 7, 2}, {3, 2, 3}, {1, 2, 3},
                 {2, 4, 3}, {3, 5, 4}, {1, 1, 4}, {2, 3, 4}, {3, 4, 5}};
    for (const auto& [ring, taps, stage] : steps) {
        tapAndTurn(rings, ring, taps);
        EXPECT_EQ(rings.stage(), stage) << ring << " x" << taps;
    }
    EXPECT_TRUE(rings.solved());
    EXPECT_FALSE(rings.tap(1));
}

TEST(TurningRings, TapsDuringATurnWaitAndAStageEndsThem) {
    TurningRings rings(ringTargets());
    tapAndTurn(rings, 2, 5);
    tapAndTurn(rings, 3, 2);
    EXPECT_TRUE(rings.aligned(2) && rings.aligned(3));
    EXPECT_TRUE(rings.tap(1));
    // These taps wait, as a turn is under way. Of the five in all, three are played out; were the
    // last two kept, the ring would turn away from 3 by itself.
    for (int tap = 0; tap < 4; ++tap)
        EXPECT_FALSE(rings.tap(1));
    EXPECT_FALSE(rings.aligned(1));
    EXPECT_TRUE(rings.turned(1));
    EXPECT_TRUE(rings.turned(1));
    EXPECT_FALSE(rings.turned(1)) << "the third turn passes the stage; the other two taps are dropped";
    EXPECT_EQ(rings.stage(), 2);
    EXPECT_EQ(rings.position(1), 3);
    EXPECT_TRUE(rings.aligned(2)) << "ring 2 needs no turn for stage 2";
    EXPECT_FALSE(rings.turning(1));
}

TEST(TurningRings, AStageAlreadyAlignedWaitsForATurnToEnd) {
    // Stages 1 and 2 have the same targets. One tap passes the first, and the second is aligned at
    // once but not skipped, because a stage is checked when a turn ends. Ring 2 comes back to 0
    // with its eighth turn, which passes it.
    TurningRings rings({{1, 0}, {1, 0}, {2, 0}}, 8);
    tapAndTurn(rings, 1, 1);
    EXPECT_EQ(rings.stage(), 2);
    EXPECT_TRUE(rings.aligned(1) && rings.aligned(2));
    tapAndTurn(rings, 2, 8);
    EXPECT_EQ(rings.stage(), 3) << "only a whole turn round, ending aligned, passes it";
}

/// The fewest slides that solve a board, found by searching every arrangement it can reach.
int fewestSlides(const level2::TileRound& board) {
    const std::array column{board.column, board.column + 3, board.column + 6};
    // Arrangements are taken in the order they were found, so all those one slide away come before
    // those two away, and the first to show the target has the smallest count.
    std::map<std::vector<int>, int> seen{{{board.start.begin(), board.start.end()}, 0}};
    std::queue<std::vector<int>> waiting;
    waiting.push(seen.begin()->first);
    while (!waiting.empty()) {
        const std::vector<int> faces = waiting.front();
        waiting.pop();
        if (SlidingTiles(faces, 3, 9).shows(column, board.target))
            return seen[faces];
        for (int cell = 1; cell <= 9; ++cell) {
            SlidingTiles next(faces, 3, 9);
            // Only an arrangement not met before joins the queue. This keeps its smallest count
            // and lets the search come to an end.
            if (next.slide(cell) && seen.emplace(next.faces(), seen[faces] + 1).second)
                waiting.push(next.faces());
        }
    }
    return -1;
}

TEST(SlidingTiles, OnlyATileBesideTheGapSlides) {
    SlidingTiles tiles(level2::tileRounds[0].start, 3, level2::emptyTile);
    std::vector<int> moved;
    for (int cell = 1; cell <= 9; ++cell)
        if (SlidingTiles(tiles).slide(cell))
            moved.push_back(cell);
    EXPECT_THAT(moved, ElementsAre(2, 4));
    // slide returns the cell that the tile moves into, here the gap's old place, and 0 when
    // nothing moves.
    EXPECT_EQ(tiles.slide(4), 1);
    EXPECT_EQ(tiles.slide(2), 0) << "now diagonal to the gap";
    EXPECT_THAT(tiles.faces(), ElementsAre(6, 2, 4, 9, 5, 8, 3, 1, 7));
    const SlidingTiles row(std::array{1, 2, 9, 3}, 2, 9);
    EXPECT_EQ(SlidingTiles(row).slide(2), 0) << "the end of one row is not beside the start of the next";
}

TEST(SlidingTiles, LevelTwosBoardsTakeElevenTwentyOneAndElevenSlides) {
    const auto& boards = level2::tileRounds;
    EXPECT_THAT((std::vector{fewestSlides(boards[0]), fewestSlides(boards[1]), fewestSlides(boards[2])}),
                ElementsAre(11, 21, 11));
}

MatchingPairs beastWall() {
    // The order of this list matters, since found and pairOf number the pairs by it, from 1.
    std::vector<MatchingPairs::Pair> pairs;
    for (const auto& [first, second] : level3::beastPairs)
        pairs.push_back({first, second});
    return {16, pairs};
}

TEST(MatchingPairs, OnlyTheTwoOfAPairMatchInEitherOrder) {
    using enum MatchingPairs::Outcome;
    const struct {
        int first, second;
        MatchingPairs::Outcome outcome;
    } cases[] = {{6, 14, Matched}, {14, 6, Matched}, {2, 9, Matched}, {6, 6, Missed},
                 {6, 9, Missed},   {1, 6, Missed},   {1, 3, Missed},  {3, 3, Missed}};
    for (const auto& [first, second, outcome] : cases) {
        MatchingPairs wall = beastWall();
        EXPECT_EQ(wall.pick(first), Picked);
        EXPECT_EQ(wall.pick(second), outcome) << first << " then " << second;
        EXPECT_EQ(wall.picked(), 0);
        EXPECT_EQ(wall.matched(first), outcome == Matched);
    }

    // A found tile takes no part: the first pick still waits for its partner.
    MatchingPairs wall = beastWall();
    wall.pick(8);
    wall.pick(10);
    EXPECT_EQ(wall.pick(5), Picked);
    EXPECT_EQ(wall.pick(10), Ignored);
    EXPECT_EQ(wall.picked(), 5);
    EXPECT_EQ(wall.pick(12), Matched);
    EXPECT_TRUE(wall.found(3) && wall.found(4) && !wall.found(1));
    EXPECT_EQ(wall.pairOf(12), 4);
    EXPECT_EQ(wall.pairOf(16), 0);
}

TEST(MatchingPairs, SolvedAtTheFourthPairInAnyOrder) {
    MatchingPairs wall = beastWall();
    // The third entry, 1 and 16, is a miss, as tile 16 belongs to no pair. The loop therefore
    // finds three pairs, and 14 with 6 completes the wall.
    for (const auto& [first, second] : {std::pair{9, 2}, {5, 12}, {1, 16}, {10, 8}}) {
        EXPECT_FALSE(wall.solved());
        wall.pick(first);
        wall.pick(second);
    }
    EXPECT_FALSE(wall.solved()) << "a decoy pair";
    wall.pick(14);
    wall.pick(6);
    EXPECT_TRUE(wall.solved());
}

using platform::Rect;

Rect cellAt(level3::Cell cell) {
    return {cell.x * level3::blockCell, cell.y * level3::blockCell, level3::blockCell, level3::blockCell};
}

/// The seal's lock: the border, the pillars, and each block in one rectangle a cell. Its studs stand in the
/// corners of its goal, as the art has them, the small block's missing its last.
SlidingBlocks sealLock() {
    constexpr double side = level3::blockBoardCells * level3::blockCell, stud = 10;
    // The upper and lower walls run 80 past the board at both ends and the side walls fit between
    // them, so the border has no gap at its corners.
    std::vector<Rect> walls{
        {-80, -80, side + 160, 80}, {side, 0, 80, side}, {-80, side, side + 160, 80}, {-80, 0, 80, side}};
    for (const level3::Cell pillar : level3::blockPillars)
        walls.push_back(cellAt(pillar));
    std::vector<SlidingBlocks::Block> blocks;
    for (const level3::BlockGoal& block : level3::blocks) {
        SlidingBlocks::Block parts;
        // The goal grows from its first cell into the box around all its cells, because the studs
        // go in that box's corners.
        Rect goal = cellAt(block.goal[0]);
        for (int cell = 0; cell < block.cells; ++cell) {
            parts.parts.push_back(cellAt(block.start[cell]));
            goal = platform::united(goal, cellAt(block.goal[cell]));
        }
        parts.goal = {{goal.x, goal.y, stud, stud},
                      {goal.right() - stud, goal.y, stud, stud},
                      {goal.x, goal.bottom() - stud, stud, stud}};
        if (block.cells > 1)
            parts.goal.push_back({goal.right() - stud, goal.bottom() - stud, stud, stud});
        blocks.push_back(parts);
    }
    return {blocks, walls};
}

/// Slides a block as far as it goes, and tells how many steps it took.
int slide(SlidingBlocks& lock, int block, SlidingBlocks::Direction direction) {
    // A move that cannot start shows as 0 steps. The slide is run to its end because no other
    // block can be selected while one slides.
    lock.select(block);
    lock.pull(direction);
    int steps = 0;
    while (lock.advance())
        ++steps;
    return steps;
}

TEST(SlidingBlocks, TheTenMovesOpenTheSeal) {
    SlidingBlocks lock = sealLock();
    EXPECT_THAT(lock.faults(), testing::IsEmpty());
    // The second number of each move is cast straight to a Direction, so the order of that enum
    // and the level's solution table have to change together. Each move must shift its block by at
    // least one step.
    for (const auto [block, ring] : level3::blockSolution) {
        EXPECT_FALSE(lock.solved());
        EXPECT_GT(slide(lock, block, SlidingBlocks::Direction(ring)), 0) << block << " " << ring;
    }
    EXPECT_TRUE(lock.solved());
}

TEST(SlidingBlocks, ABlockStopsFlushAndSlidesAlongWhatItOnlyTouches) {
    using enum SlidingBlocks::Direction;
    SlidingBlocks lock = sealLock();
    // A step is 5 units: 32 of them make the 160 of the offset, and 80 make the 400 to the left.
    EXPECT_EQ(slide(lock, 1, Up), 32) << "up to the L above it";
    EXPECT_EQ(lock.offset(1), (Point{0, -160}));
    // Along row 3, between the pillars over and under it, to the border.
    EXPECT_EQ(slide(lock, 1, Left), 80);
    EXPECT_EQ(lock.offset(1), (Point{-400, -160}));
    EXPECT_EQ(slide(lock, 1, Left), 0) << "already against the wall";
    EXPECT_EQ(lock.pending(), Still);
    EXPECT_EQ(lock.selected(), 1);
    EXPECT_EQ(slide(lock, 3, Left), 0) << "its lower arm meets the other L at once";

    // A wall off the grid of steps: the last step is a short one.
    SlidingBlocks corridor({{{{100, 100, 80, 80}}, {}}}, {{203, 0, 10, 400}});
    // The gap is 23 wide, from the block's edge at 180 to the wall at 203: four steps of 5 and one
    // of 3.
    EXPECT_EQ(slide(corridor, 1, Right), 5);
    EXPECT_EQ(corridor.offset(1), (Point{23, 0}));
}

TEST(SlidingBlocks, APressFindsABlockByItsShapeAndADirectionWaitsForABlock) {
    using enum SlidingBlocks::Direction;
    SlidingBlocks lock = sealLock();
    const auto middleOf = [](level3::Cell cell) { return cellAt(cell).centre(); };
    EXPECT_EQ(lock.blockAt(middleOf({4, 1})), 2) << "in the box of 3, where 2 lies";
    EXPECT_EQ(lock.blockAt(middleOf({5, 1})), 3) << "in the box of 2, where 3 lies";
    EXPECT_EQ(lock.blockAt(middleOf({2, 2})), 0) << "a pillar";

    // With nothing selected, pull returns false but the direction is kept. Selecting block 1 then
    // sets it off upward, which is why block 2 is refused straight afterwards.
    EXPECT_FALSE(lock.pull(Up));
    EXPECT_FALSE(lock.sliding());
    EXPECT_TRUE(lock.select(1));
    EXPECT_FALSE(lock.select(2)) << "while 1 slides";
    // Left is refused and also forgotten: the block comes to rest at (0, -160), still in its
    // column.
    EXPECT_FALSE(lock.pull(Left));
    EXPECT_EQ(lock.selected(), 1);
    while (lock.advance()) {
    }
    EXPECT_EQ(lock.offset(1), (Point{0, -160}));
    slide(lock, 1, Left);
    slide(lock, 2, Down);
    EXPECT_EQ(lock.offset(2), (Point{0, 80}));
    EXPECT_EQ(lock.blockAt(middleOf({4, 1})), 0) << "the corner of 3 is empty now";
}

TEST(SlidingBlocks, FaultsNameTheBlockThatCannotPlayFair) {
    // The wall ends at y 10, so a block at y 5 starts 5 units inside it. The fair goal's studs
    // span 80, the block's own width; with one at x 390 they span 100, more than it can cover. In
    // the last row the block lies on its only stud before any move.
    const std::vector<Rect> walls{{0, 0, 400, 10}};
    const SlidingBlocks::Block fair{{{100, 100, 80, 80}}, {{300, 100, 10, 10}, {370, 170, 10, 10}}};
    const struct {
        SlidingBlocks::Block block;
        std::vector<std::string> faults;
    } cases[] = {
        {fair, {}},
        {{{{100, 5, 80, 80}}, fair.goal}, {"block 1 starts in a wall or another block"}},
        {{fair.parts, {{300, 100, 10, 10}, {390, 100, 10, 10}}},
         {"block 1 can never lie over all of its goal"}},
        {{fair.parts, {{150, 150, 10, 10}}}, {"every block starts on its goal"}},
    };
    for (const auto& [block, faults] : cases)
        EXPECT_EQ(SlidingBlocks({block}, walls).faults(), faults);
}

} // namespace
} // namespace level_engine
