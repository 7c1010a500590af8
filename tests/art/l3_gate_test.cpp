// The gate garden and its close-ups as the level's code will look for them: every name at its stage, each
// spot big enough for a finger, sound cues between the stages they belong to, the key tiles in one row, and
// the weapon wall's shutters, columns and weapons where the answers put them.
#include "art/kit/symbol_data.h"
#include "levels/level3/answers.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

std::string numbered(const std::string& stem, int number) {
    return stem + std::to_string(number);
}

std::vector<std::string> roomPaths() {
    std::vector<std::string> paths{"main1", "mc17@a3", "mc18@a3", "mc19@a2"};
    for (int n = 15; n <= 19; ++n) {
        paths.push_back(numbered("mov", n));
        paths.push_back(numbered("mc", n));
    }
    return paths;
}

std::vector<std::string> earthPaths() {
    std::vector<std::string> paths{"mc17@a1.hit", "mc17@a1.spark", "mc17@a3.q1",   "mc17@a3.q2",
                                   "mc17@a3.hit", "mc17@a3.spark", "mc17@a5.obj17"};
    for (int tile = 1; tile <= 4; ++tile)
        paths.push_back(numbered("mc17@a4.XXX.q", tile));
    return paths;
}

std::vector<std::string> armouryPaths() {
    std::vector<std::string> paths{"mc18@a1.hit", "mc18@a1.spark",   "mc18@a2.hit",         "mc18@a2.spark",
                                   "mc18@a4.hit", "mc18@a4.skipbtn", "mc18@a4.skipbtn.txt", "cle2"};
    for (int tile = 1; tile <= 12; ++tile)
        paths.push_back(numbered("mc18@a4.pic.q", tile));
    for (int column = 1; column <= level3::weaponCount; ++column) {
        const int item = level3::weaponBehindColumn[size_t(column - 1)];
        paths.push_back(numbered("mc18@a4.pic.a", column) + "@2." + numbered("obj", item));
        paths.push_back(numbered("mc18@a5.obj", item));
    }
    return paths;
}

/// The room's state clips only show things; its hotspots and its way out are pressed.
bool pressedInRoom(const std::string& path) {
    return !path.starts_with("mc");
}

/// Sparks, the clue, captions and the marks of the placed beasts only show things.
bool pressedInPanel(const std::string& path) {
    return !path.ends_with("spark") && !path.starts_with("cle") && !path.ends_with(".txt") &&
           path != "mc17@a3.q1" && path != "mc17@a3.q2";
}

TEST(GateGarden, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    const Expected room[] = {{"main3", roomPaths()}};
    expectContract("VRN_3", room, pressedInRoom);
    const Expected panels[] = {
        {"a15", {"obj15"}},
        {"a16", {"obj16"}},
        {"a17", earthPaths()},
        {"a18", armouryPaths()},
        {"a19", {"mc19@a1.hit", "mc19@a1.spark", "mc19@a2.zoom52"}},
    };
    expectContract("VRN_3", panels, pressedInPanel);
    // What belongs to one stage only.
    const kit::Symbol earth = exported("VRN_3", "a17"), armoury = exported("VRN_3", "a18");
    EXPECT_FALSE(earth.has("mc17@a4.obj17"));
    EXPECT_FALSE(earth.has("mc17@a5.XXX"));
    EXPECT_FALSE(armoury.has("mc18@a5.pic"));
    EXPECT_FALSE(armoury.has("mc18@a4.pic.a1@1.obj22"));
    EXPECT_FALSE(exported("VRN_3", "a19").has("mc19@a1.zoom52"));
}

TEST(GateGarden, StagesRunInOrderWithEachSoundBetweenItsStages) {
    struct Cue {
        const char* label;
        int after; ///< The stage label it follows.
    };
    struct Stages {
        const char* symbol;
        const char* clip;
        int count;
        std::vector<Cue> cues;
    };
    const Stages stages[] = {
        {"main3", "mc17", 3, {}},
        {"main3", "mc18", 3, {}},
        {"main3", "mc19", 2, {}},
        {"a17", "mc17", 5, {{"p1", 1}, {"p2", 1}, {"p3", 1}}},
        {"a18", "mc18", 5, {{"p1", 2}, {"p2", 2}}},
        {"a19", "mc19", 3, {{"p1", 1}}},
    };
    for (const Stages& each : stages) {
        const std::string where = std::string(each.symbol) + ": " + each.clip;
        const kit::SymbolData* clip = clipAt(exported("VRN_3", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << where;
        const auto frameOf = [&](const std::string& label) { return clip->symbol.frameOf(label); };
        for (int stage = 1; stage < each.count; ++stage)
            EXPECT_LT(frameOf(numbered("a", stage)), frameOf(numbered("a", stage + 1)))
                << where << " a" << stage;
        int previous = 0;
        for (const Cue& cue : each.cues) {
            const int frame = frameOf(cue.label);
            EXPECT_GT(frame, std::max(previous, frameOf(numbered("a", cue.after))))
                << where << " " << cue.label;
            EXPECT_LT(frame, frameOf(numbered("a", cue.after + 1))) << where << " " << cue.label;
            previous = frame;
        }
    }
    // The gate swings through frames of its own before it stands open.
    const kit::SymbolData* gate = clipAt(exported("VRN_3", "main3").data().get(), "mc19");
    ASSERT_TRUE(gate);
    EXPECT_GT(gate->symbol.frameOf("a2"), gate->symbol.frameOf("a1") + 4);
}

TEST(GateGarden, KeyTilesStandInOneRowEachShowingEveryQuarter) {
    const kit::Symbol earth = exported("VRN_3", "a17");
    const kit::SymbolData* tiles = clipAt(earth.data().get(), "mc17.XXX");
    ASSERT_TRUE(tiles);
    const kit::Rect cover = earth.boundsOf("mc17@a3.hit");
    for (int tile = 1; tile <= 4; ++tile) {
        const std::string name = numbered("q", tile);
        const kit::SymbolData* clip = clipAt(tiles, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->symbol.frames, int(level3::keyTilesOrder.size())) << name;
        const kit::Rect here = earth.boundsOf("mc17@a4.XXX." + name);
        // The tiles rise out of the lid's field, which the locked spot covers before them.
        EXPECT_GE(here.x, cover.x) << name;
        EXPECT_LE(here.right(), cover.right()) << name;
        if (tile > 1) {
            const kit::Rect left = earth.boundsOf("mc17@a4.XXX." + numbered("q", tile - 1));
            EXPECT_DOUBLE_EQ(left.y, here.y) << name;
            EXPECT_LE(left.right(), here.x) << name;
        }
    }
}

TEST(GateGarden, WeaponWallHasTwoRowsOfShuttersOverSixColumnsEachWithItsOwnWeapon) {
    const kit::Symbol armoury = exported("VRN_3", "a18");
    const kit::SymbolData* picture = clipAt(armoury.data().get(), "mc18.pic");
    ASSERT_TRUE(picture);
    const kit::Rect cover = armoury.boundsOf("mc18@a4.hit");
    const auto tile = [&](int number) { return armoury.boundsOf(numbered("mc18@a4.pic.q", number)); };
    for (int column = 1; column <= level3::weaponCount; ++column) {
        const std::string where = numbered("column ", column);
        const kit::Rect top = tile(column), bottom = tile(column + level3::weaponCount);
        for (int number : {column, column + level3::weaponCount}) {
            const kit::SymbolData* shutter = clipAt(picture, numbered("q", number));
            ASSERT_TRUE(shutter) << where;
            EXPECT_EQ(shutter->symbol.frames, level3::weaponCount) << where;
        }
        // Column n is tile n over tile n + 6, and the rows run left to right without overlapping.
        EXPECT_DOUBLE_EQ(top.x, bottom.x) << where;
        EXPECT_LE(top.bottom(), bottom.y) << where;
        if (column > 1) {
            EXPECT_DOUBLE_EQ(tile(column - 1).y, top.y) << where;
            EXPECT_LE(tile(column - 1).right(), top.x) << where;
        }
        for (const kit::Rect& shutter : {top, bottom}) {
            EXPECT_GE(shutter.x, cover.x) << where;
            EXPECT_LE(shutter.right(), cover.right()) << where;
            EXPECT_GE(shutter.y, cover.y) << where;
            EXPECT_LE(shutter.bottom(), cover.bottom()) << where;
        }
        // Behind the shutters, the release clip opens on the column's own weapon.
        const kit::SymbolData* release = clipAt(picture, numbered("a", column));
        ASSERT_TRUE(release) << where;
        EXPECT_EQ(release->symbol.frames, 2) << where;
        const std::string weapon = numbered("obj", level3::weaponBehindColumn[size_t(column - 1)]);
        const kit::Rect hung = armoury.boundsOf(numbered("mc18@a4.pic.a", column) + "@2." + weapon);
        EXPECT_NEAR(hung.x + hung.width / 2, top.x + top.width / 2, 1) << where;
        const kit::Rect offered = armoury.boundsOf("mc18@a5." + weapon);
        EXPECT_NEAR(offered.x + offered.width / 2, top.x + top.width / 2, 1) << where;
    }
}

} // namespace
