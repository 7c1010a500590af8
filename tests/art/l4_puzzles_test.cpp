// The alchemist's house's three full-screen boards as their code will look for them: every name and frame,
// a finger's room on everything pressed, and the layouts the moves rely on.
#include "art/kit/symbol_data.h"
#include "art/level_kit/layout.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using kit::Rect;
using namespace art_tests;

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool pressedSpot(const std::string& path) {
    const std::string name = path.substr(path.rfind('.') + 1);
    return path == "zm53.obj13" ||
           (name.size() <= 3 && name[0] == 'h' && path.find(".z1") == std::string::npos &&
            path.find(".j1") == std::string::npos) ||
           (path.starts_with("puz1.a") && name != "mc");
}

bool touching(Rect a, Rect b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

int framesOf(const kit::Symbol& symbol, const std::string& path) {
    return clipAt(symbol.data().get(), path)->symbol.frames;
}

/// The frames of its parent on which the named child stands.
std::pair<int, int> spanOf(const kit::Symbol& symbol, const std::string& parent, const std::string& name) {
    for (const auto& layer : clipAt(symbol.data().get(), parent)->layers)
        if (layer->layer.name == name)
            return {layer->layer.first, layer->layer.last};
    return {0, 0};
}

TEST(AlchemistBoards, HaveEveryNameAndFrameTheCodeLooksForWithAFingersRoomWithinTheBoard) {
    std::vector<std::string> lures = {"zm53", "zm53.j1", "zm53.obj13"};
    for (int k = 1; k <= 12; ++k)
        lures.insert(lures.end(), {"zm53.j1.hit" + std::to_string(k), "zm53.h" + std::to_string(k),
                                   "zm53.h" + std::to_string(k) + ".z1"});
    lures = joined({lures, numbered("zm53.v", 1, 4)});
    std::vector<std::string> door = joined({numbered("puz1.a", 1, 12), numbered("puz1.s", 1, 24)});
    for (int k = 1; k <= 12; ++k)
        door.push_back("puz1.a" + std::to_string(k) + ".mc");
    const Expected contract[] = {{"zoom51", lures},
                                 {"zoom52", door},
                                 {"zoom53", joined({numbered("puz41.h", 1, 14), numbered("puz41.v", 1, 4)})}};
    expectContract("VRN_4", contract, pressedSpot);
    expectPressedWithin("VRN_4", contract, pressedSpot, level_kit::puzzleArea);

    const kit::Symbol lureBoard = exported("VRN_4", "zoom51"), glass = exported("VRN_4", "zoom52"),
                      mosaic = exported("VRN_4", "zoom53");
    EXPECT_EQ(framesOf(lureBoard, "zm53"), 2);
    EXPECT_EQ(framesOf(lureBoard, "zm53.j1"), 3);
    // The pieces and pages belong to the puzzle, the reel to the solved board.
    EXPECT_EQ(spanOf(lureBoard, "zm53", "j1"), std::pair(1, 1));
    EXPECT_EQ(spanOf(lureBoard, "zm53", "obj13"), std::pair(2, 2));
    for (int k = 1; k <= 12; ++k) {
        const int page = (k + 3) / 4;
        EXPECT_EQ(spanOf(lureBoard, "zm53.j1", "hit" + std::to_string(k)), std::pair(page, page)) << k;
        EXPECT_EQ(spanOf(lureBoard, "zm53", "h" + std::to_string(k)), std::pair(1, 1)) << k;
    }
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(framesOf(glass, "puz1.a" + std::to_string(k)), 12) << k;
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(framesOf(mosaic, "puz41.h" + std::to_string(k)), 5) << k;
}

TEST(AlchemistBoards, PiecesRestClearOfTargetsAndStopsAndMosaicTilesLieApart) {
    const kit::Symbol lureBoard = exported("VRN_4", "zoom51"), mosaic = exported("VRN_4", "zoom53");
    for (int k = 1; k <= 12; ++k) {
        const Rect piece = lureBoard.boundsOf("zm53.h" + std::to_string(k));
        EXPECT_FALSE(touching(piece, lureBoard.boundsOf("zm53.j1.hit" + std::to_string(k)))) << k;
        for (int v = 1; v <= 4; ++v)
            EXPECT_FALSE(touching(piece, lureBoard.boundsOf("zm53.v" + std::to_string(v)))) << k << " v" << v;
    }
    // A tile dropped squarely on another must touch that one alone, and none may start in a clasp.
    for (int i = 1; i <= 14; ++i) {
        const Rect tile = mosaic.boundsOf("puz41.h" + std::to_string(i));
        for (int j = i + 1; j <= 14; ++j)
            EXPECT_FALSE(touching(tile, mosaic.boundsOf("puz41.h" + std::to_string(j)))) << i << " " << j;
        for (int v = 1; v <= 4; ++v)
            EXPECT_FALSE(touching(tile, mosaic.boundsOf("puz41.v" + std::to_string(v)))) << i << " v" << v;
    }
}

TEST(AlchemistBoards, EveryTwoTouchingPanesShareTwoSolderPointsForTheirCurvedPaths) {
    const kit::Symbol glass = exported("VRN_4", "zoom52");
    const auto pane = [&](int k) { return glass.boundsOf("puz1.a" + std::to_string(k)); };
    int pairs = 0;
    for (int i = 1; i <= 12; ++i)
        for (int j = i + 1; j <= 12; ++j) {
            if (!touching(pane(i), pane(j)))
                continue;
            ++pairs;
            int shared = 0;
            for (int s = 1; s <= 24; ++s) {
                const Rect point = glass.boundsOf("puz1.s" + std::to_string(s));
                shared += touching(point, pane(i)) && touching(point, pane(j));
            }
            EXPECT_GE(shared, 2) << i << " " << j;
        }
    // Side by side, one above the other and corner to corner, in four columns of three.
    EXPECT_EQ(pairs, 9 + 8 + 12);
    // Boxes that only meet at an edge do not overlap: each pane reaches over the next, which it may swap
    // with.
    for (int k = 1; k < 12; ++k) {
        const Rect a = pane(k), b = pane(k + 1);
        EXPECT_TRUE(a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom()) << k;
    }
}

} // namespace
