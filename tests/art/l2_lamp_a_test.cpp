// The lamp room's crowbar, crate, cupboard and beam-head close-ups as their future code will look for them:
// every name at its stage, each spot big enough for a finger, tiles that a press tells apart and that the
// covered spot hides, and no label on a frame that carries a sound.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

std::vector<std::string> beamHeadPaths() {
    std::vector<std::string> paths{"mc31@a2.hit",     "mc31@a2.spark",       "mc31@a3.hit",
                                   "mc31@a3.skipbtn", "mc31@a3.skipbtn.txt", "cle5"};
    for (int slot = 1; slot <= 4; ++slot)
        paths.push_back("mc31@a2.s" + std::to_string(slot));
    for (int tile = 1; tile <= 9; ++tile)
        paths.push_back("mc31@a3.puz.n" + std::to_string(tile));
    return paths;
}

/// Marks, sparks and captions show things; they are not pressed.
bool pressable(const std::string& path) {
    return !path.ends_with("spark") && !path.starts_with("cle") && !path.ends_with(".txt") &&
           path.find(".s") == std::string::npos;
}

TEST(LampRoomCloseUps, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const Expected contract[] = {
        {"a28", {"obj28"}},
        {"a29", {"mc29@a1.hit", "mc29@a1.spark", "mc29@a3.obj29"}},
        {"a30", {"mc30@a2.obj30", "mc30@a2.obj30a"}},
        {"a31", beamHeadPaths()},
    };
    expectContract("VRN_2", contract, pressable);
    // The lens and the slot marks belong to their own stage only.
    const kit::Symbol crate = exported("VRN_2", "a29");
    EXPECT_FALSE(crate.has("mc29@a1.obj29"));
    EXPECT_FALSE(crate.has("mc29@a2.obj29"));
    EXPECT_FALSE(exported("VRN_2", "a31").has("mc31@a3.s1"));
}

TEST(LampRoomCloseUps, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {
        {"a29", "mc29", 3, {30, 62, 113, 165}}, {"a30", "mc30", 2, {}}, {"a31", "mc31", 4, {}}};
    expectStages("VRN_2", stages);
}

TEST(LampRoomCloseUps, BeamTilesShowEveryFragmentStandApartAndLieUnderTheCover) {
    const kit::Symbol head = exported("VRN_2", "a31");
    const kit::SymbolData* tiles = clipAt(head.data().get(), "mc31.puz");
    ASSERT_TRUE(tiles);
    const kit::Rect cover = head.boundsOf("mc31@a3.hit");
    for (int tile = 1; tile <= 9; ++tile) {
        const std::string name = "n" + std::to_string(tile);
        const kit::SymbolData* clip = clipAt(tiles, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->symbol.frames, 9) << name;
        const kit::Rect area = head.boundsOf("mc31@a3.puz." + name);
        EXPECT_LE(cover.x, area.x) << name;
        EXPECT_LE(cover.y, area.y) << name;
        EXPECT_GE(cover.right(), area.right()) << name;
        EXPECT_GE(cover.bottom(), area.bottom()) << name;
        // A press must land on one tile only: each ends before its right and lower neighbours begin.
        if (tile % 3 != 0) {
            EXPECT_LE(area.right(), head.boundsOf("mc31@a3.puz.n" + std::to_string(tile + 1)).x) << name;
        }
        if (tile <= 6) {
            EXPECT_LE(area.bottom(), head.boundsOf("mc31@a3.puz.n" + std::to_string(tile + 3)).y) << name;
        }
    }
}

} // namespace
