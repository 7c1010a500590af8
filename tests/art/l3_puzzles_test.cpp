// The sealed gate's two full-screen puzzles as their code will look for them: the wall of beasts, whose
// pairs must look alike and whose decoys must not, and the seal's block lock, whose walls, blocks and studs
// must stand where the answers say, so that the answers' ten moves solve the board as drawn.
#include "art/kit/document.h"
#include "art/kit/symbol_data.h"
#include "art/level_kit/layout.h"
#include "levels/level3/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using kit::exported;
using kit::Rect;
using namespace art_tests;

// Judges by the last part of the path, so "puz41.q2" counts as a block, while its collision part
// "puz41.q2.h1" ends in "h1" and does not. Tiles and rings are told by their prefix instead.
bool pressedSpot(const std::string& path) {
    const std::string name = path.substr(path.rfind('.') + 1);
    const bool tile = path.starts_with("puzmc.a"), block = name.size() == 2 && name[0] == 'q';
    return tile || block || (path.starts_with("puz41.n"));
}

TEST(SealedGatePuzzles, HaveEveryNameTheCodeLooksForAndEachPressTakesAFingerWithinTheBoard) {
    std::vector<std::string> pairBoard = numbered("puzmc.a", 1, 16);
    std::ranges::copy(numbered("puzmc.b", 1, 4), std::back_inserter(pairBoard));
    std::vector<std::string> blockLock = numbered("puz41.h", 1, 8);
    // t3 is left out on purpose: the small block has three studs, and the end of this test insists
    // that the name is absent.
    for (const char* part : {"puz41.q1", "puz41.q2", "puz41.q2.h1", "puz41.q2.h2", "puz41.q3", "puz41.q3.h1",
                             "puz41.q3.h2", "puz41.t1", "puz41.t2", "puz41.t4"})
        blockLock.push_back(part);
    std::ranges::copy(numbered("puz41.p", 1, 4), std::back_inserter(blockLock));
    std::ranges::copy(numbered("puz41.s", 1, 4), std::back_inserter(blockLock));
    std::ranges::copy(numbered("puz41.n", 1, 4), std::back_inserter(blockLock));
    const Expected contract[] = {{"zoom51", pairBoard}, {"zoom52", blockLock}};
    expectContract("VRN_3", contract, pressedSpot);
    // Everything pressed stays clear of the puzzle interface round the board.
    expectPressedWithin("VRN_3", contract, pressedSpot, level_kit::puzzleArea);

    // Tiles and rings have their two frames; the eyes wait hidden until their pair is found.
    const kit::Symbol pairs = exported("VRN_3", "zoom51"), lock = exported("VRN_3", "zoom52");
    for (const std::string& tile : numbered("puzmc.a", 1, 16))
        EXPECT_EQ(clipAt(pairs.data().get(), tile)->symbol.frames, 2) << tile;
    for (const std::string& ring : numbered("puz41.n", 1, 4))
        EXPECT_EQ(clipAt(lock.data().get(), ring)->symbol.frames, 2) << ring;
    const kit::SymbolData* board = clipAt(pairs.data().get(), "puzmc");
    for (const auto& layer : board->layers)
        if (layer->layer.name.starts_with("b")) {
            EXPECT_TRUE(layer->layer.hidden) << layer->layer.name;
        }
    EXPECT_FALSE(lock.has("puz41.t3"));
}

/// What each frame of a tile paints, as text.
std::vector<std::string> facesOf(const kit::SymbolData* tile) {
    // Faces come back in layer order, and layers without a picture are skipped, so index 0 and
    // index 1 mean the same frame for two tiles only while their layers are ordered alike.
    std::vector<std::string> faces;
    for (const auto& layer : tile->layers)
        if (layer->picture)
            faces.push_back(kit::Document::markup(layer->picture->drawing));
    return faces;
}

TEST(SealedGatePuzzles, ThePairsAreCarvedAlikeAndNoDecoyMatchesAnyTile) {
    const kit::Symbol zoom = exported("VRN_3", "zoom51");
    // One slot more than there are tiles, so that a tile's own number is its index; slot 0 stays
    // empty.
    std::vector<std::vector<std::string>> faces(17);
    for (int tile = 1; tile <= 16; ++tile) {
        faces[size_t(tile)] = facesOf(clipAt(zoom.data().get(), "puzmc.a" + std::to_string(tile)));
        ASSERT_EQ(faces[size_t(tile)].size(), 2u) << tile;
        EXPECT_NE(faces[size_t(tile)][0], faces[size_t(tile)][1]) << "a" << tile << " does not press in";
    }
    // Gives the other tile of a pair, whichever side it is listed on, and 0 for a decoy. No tile
    // is numbered 0, so a decoy can equal no partner and must differ from all the rest.
    const auto partner = [](int tile) {
        for (const auto& pair : level3::beastPairs)
            if (pair.first == tile || pair.second == tile)
                return pair.first == tile ? pair.second : pair.first;
        return 0;
    };
    for (int tile = 1; tile <= 16; ++tile)
        for (int other = tile + 1; other <= 16; ++other) {
            // Both frames are compared, so two tiles that match at rest but differ when pressed in
            // do not count as alike.
            const bool alike = faces[size_t(tile)] == faces[size_t(other)];
            EXPECT_EQ(alike, partner(tile) == other) << "a" << tile << " and a" << other;
        }
}

// ---- The block lock, measured from the art

bool overlap(const Rect& a, const Rect& b) {
    // The margin absorbs rounding from repeated small shifts. A block whose right side comes out
    // at 100.0000001 against a wall at 100 still only touches it; without the margin it would be
    // stuck there.
    constexpr double within = 1e-6; // sides that only touch do not collide
    return a.x < b.right() - within && b.x < a.right() - within && a.y < b.bottom() - within &&
           b.y < a.bottom() - within;
}

Rect moved(Rect r, double dx, double dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

bool near(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < .01 && std::abs(a.y - b.y) < .01 && std::abs(a.width - b.width) < .01 &&
           std::abs(a.height - b.height) < .01;
}

/// The board as the art has it: walls, each block's whole box and collision parts, and the studs.
struct MeasuredBoard {
    // The order matters to the tests: h1 to h4 are the top, right, bottom and left walls at
    // indices 0 to 3, and the pillars follow from index 4.
    std::vector<Rect> walls;
    std::array<Rect, 3> whole;
    std::array<std::vector<Rect>, 3> parts;
    std::array<std::vector<Rect>, 3> studs;

    explicit MeasuredBoard(const kit::Symbol& zoom) {
        for (int k = 1; k <= 8; ++k)
            walls.push_back(zoom.boundsOf("puz41.h" + std::to_string(k)));
        const char* studNames[] = {"t", "p", "s"};
        for (int block = 0; block < 3; ++block) {
            const std::string q = "puz41.q" + std::to_string(block + 1);
            whole[size_t(block)] = zoom.boundsOf(q);
            // The small block is a plain rectangle, so its whole box is its one collision part.
            // The other two are made of two rectangles each, because their whole box may take in
            // room that they do not fill.
            parts[size_t(block)] =
                block == 0 ? std::vector<Rect>{whole[0]}
                           : std::vector<Rect>{zoom.boundsOf(q + ".h1"), zoom.boundsOf(q + ".h2")};
            // Skipping t3 leaves the first block with three studs, so t4 sits at index 2 of its
            // list, not 3.
            for (int k = 1; k <= 4; ++k)
                if (block != 0 || k != 3)
                    studs[size_t(block)].push_back(
                        zoom.boundsOf("puz41." + std::string(studNames[block]) + std::to_string(k)));
        }
    }

    // Tests parts, not whole boxes, against the walls and the other blocks' parts. Studs are no
    // obstacle. A block is never tested against itself, since its own parts may meet.
    bool collides(int block) const {
        for (const Rect& part : parts[size_t(block)]) {
            for (const Rect& wall : walls)
                if (overlap(part, wall))
                    return true;
            for (int other = 0; other < 3; ++other)
                for (const Rect& theirs : parts[size_t(other)])
                    if (other != block && overlap(part, theirs))
                        return true;
        }
        return false;
    }

    // The whole box and the parts must move together: collides() reads the parts and solved()
    // reads the whole box. The studs stay where they are.
    void shift(int block, double dx, double dy) {
        whole[size_t(block)] = moved(whole[size_t(block)], dx, dy);
        for (Rect& part : parts[size_t(block)])
            part = moved(part, dx, dy);
    }

    /// Steps of 5 stage units until the next would collide.
    void slide(int block, int ring) {
        const double step = 5 / kit::stageUnitsPerUnit;
        // Rings run clockwise from the top: 1 up, 2 right, 3 down, 4 left, with y growing
        // downwards. Any other number gives no movement at all.
        const double dx = ring == 2   ? step
                          : ring == 4 ? -step
                                      : 0,
                     dy = ring == 3   ? step
                          : ring == 1 ? -step
                                      : 0;
        // Each step is tried first and taken back if it collides, so a block that is already
        // against something stays put. The limit keeps a gap in the walls from looping for ever.
        for (int guard = 0; guard < 1000; ++guard) {
            shift(block, dx, dy);
            if (collides(block)) {
                shift(block, -dx, -dy);
                return;
            }
        }
        // FAIL returns from this method alone, so the caller has to check for the failure itself.
        FAIL() << "block " << block + 1 << " slid off the board";
    }

    // Touching the whole box by any overlap is enough for a stud; it need not be covered in full.
    bool solved() const {
        for (int block = 0; block < 3; ++block)
            for (const Rect& stud : studs[size_t(block)])
                if (!overlap(whole[size_t(block)], stud))
                    return false;
        return true;
    }
};

TEST(SealedGatePuzzles, TheBlockLockStandsWhereTheAnswersSay) {
    const kit::Symbol zoom = exported("VRN_3", "zoom52");
    const MeasuredBoard board(zoom);
    // The board's inner corner lies where the left and top walls meet.
    const kit::Point origin{board.walls[3].right(), board.walls[0].bottom()};
    const double cell = level3::blockCell, side = cell * level3::blockBoardCells;
    const auto cellRect = [&](level3::Cell c) {
        return Rect{origin.x + c.x * cell, origin.y + c.y * cell, cell, cell};
    };
    EXPECT_NEAR(board.walls[1].x - origin.x, side, .01);
    EXPECT_NEAR(board.walls[2].y - origin.y, side, .01);
    for (size_t k = 0; k < level3::blockPillars.size(); ++k)
        EXPECT_TRUE(near(board.walls[k + 4], cellRect(level3::blockPillars[k]))) << "h" << k + 5;

    for (int block = 0; block < 3; ++block) {
        const level3::BlockGoal& answer = level3::blocks[size_t(block)];
        // Every cell of the block is covered by one of its parts, and the parts cover nothing else.
        double area = 0;
        for (const Rect& part : board.parts[size_t(block)])
            area += part.width * part.height;
        // Together with the cell check below, the equal area proves the shape: parts that
        // overlapped or stuck out would add up to more than the cells.
        EXPECT_NEAR(area, answer.cells * cell * cell, .1) << "q" << block + 1;
        for (int k = 0; k < answer.cells; ++k) {
            const Rect c = cellRect(answer.start[size_t(k)]);
            EXPECT_TRUE(std::ranges::any_of(board.parts[size_t(block)],
                                            [&](const Rect& part) {
                                                return part.x <= c.x + .01 && part.y <= c.y + .01 &&
                                                       part.right() >= c.right() - .01 &&
                                                       part.bottom() >= c.bottom() - .01;
                                            }))
                << "q" << block + 1 << " cell " << k;
        }
        // Each stud is ten units square and lies in its own corner of the goal's bounds.
        Rect goal{1e9, 1e9, 0, 0};
        // Kept apart from the rectangle, whose width and height stay 0, because the far edges are
        // gathered as plain maximums.
        double right = -1e9, bottom = -1e9;
        for (int k = 0; k < answer.cells; ++k) {
            const Rect c = cellRect(answer.goal[size_t(k)]);
            goal.x = std::min(goal.x, c.x);
            goal.y = std::min(goal.y, c.y);
            right = std::max(right, c.right());
            bottom = std::max(bottom, c.bottom());
        }
        const kit::Point corners[] = {{goal.x, goal.y}, {right, goal.y}, {right, bottom}, {goal.x, bottom}};
        const auto& studs = board.studs[size_t(block)];
        // The corners go clockwise from the top left, and the corner runs ahead of the stud once
        // one is skipped. For the small block, studs 0, 1 and 2 meet corners 0, 1 and 3.
        for (size_t k = 0, corner = 0; k < studs.size(); ++k, ++corner) {
            if (block == 0 && corner == 2)
                ++corner; // the small block's goal has no stud at its bottom right
            const Rect& stud = studs[k];
            EXPECT_NEAR(stud.width, 10, .01);
            EXPECT_NEAR(stud.height, 10, .01);
            EXPECT_TRUE(stud.x >= goal.x && stud.y >= goal.y && stud.right() <= right &&
                        stud.bottom() <= bottom)
                << "stud " << k + 1 << " of q" << block + 1;
            const kit::Point middle = stud.centre();
            // A ten-unit stud set snugly in its corner has its middle about 7.1 away. The limit of
            // 16 leaves room for an inset: 11 units along both axes gives about 15.6.
            EXPECT_LT(std::hypot(middle.x - corners[corner].x, middle.y - corners[corner].y), 16)
                << "stud " << k + 1 << " of q" << block + 1;
        }
    }
    EXPECT_FALSE(board.collides(0) || board.collides(1) || board.collides(2));
}

TEST(SealedGatePuzzles, TheAnswersTenMovesSolveTheBoardAsDrawnAndOnlyTheLastSolvesIt) {
    // One board is carried through all the moves, so each slide starts from where the last one
    // left the blocks.
    MeasuredBoard board(exported("VRN_3", "zoom52"));
    EXPECT_FALSE(board.solved());
    for (size_t k = 0; k < level3::blockSolution.size(); ++k) {
        const auto& move = level3::blockSolution[k];
        // Moves number the blocks from 1, the board from 0. The wrapper ends the test if a slide
        // runs away, since later moves would then mean nothing.
        ASSERT_NO_FATAL_FAILURE(board.slide(move.block - 1, move.ring));
        // Checked after each move, so a board that is solved early fails just as one that is never
        // solved.
        EXPECT_EQ(board.solved(), k + 1 == level3::blockSolution.size()) << "after move " << k + 1;
    }
}

} // namespace
