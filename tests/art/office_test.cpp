// The keeper's office as its future code will look for it: every clip, label and spot by name, each spot big
// enough for a finger, dials with a face for each sign, and no label on a frame that carries a sound.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;

const Expected contract[] = {
    {"main2",
     {"mov9", "mov10", "mov11", "mov12", "mov13", "mov14", "mov15", "obj9", "mc10.hit", "mc10.spark",
      "mc11.spark", "mc13@a3.obj13", "mc15@a2.obj15", "main1"}},
    {"a9", {"obj9"}},
    {"a10", {"mc10@a1.hit", "mc10@a1.spark"}},
    {"a11", {"mc11@a1.hit", "mc11@a1.spark", "mc11@a2.obj11", "mc11@a2.obj11a"}},
    {"a13",
     {"mc13@a2.n1", "mc13@a2.n2", "mc13@a2.n3", "mc13@a2.n4", "mc13@a2.n5", "mc13@a2.lock1", "mc13@a2.hit",
      "mc13@a3.obj13", "cle2"}},
    {"a14", {"mc14@a2.hit", "mc14@a2.spark", "mc14@a3.t1"}},
    {"a15",
     {"mc15@a1.hit", "mc15@a3.puz.n1", "mc15@a3.puz.n2", "mc15@a3.puz.n3", "mc15@a3.puz.n4", "mc15@a3.hit",
      "cle3"}},
};

// "mc10.spark" and "cle2" give false, "mc10.hit" true. The "cle" test reads the start of the whole
// path, so it would not match such a clip nested inside another.
bool pressable(const std::string& path) {
    return !path.ends_with("spark") && !path.starts_with("cle");
}

TEST(Office, HasEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_2", contract, pressable);
}

// The clip path carries no stage label, because the frame count belongs to the clip itself,
// whichever stage shows it.
struct Faces {
    const char* symbol;
    const char* clip;
    int frames;
};

// The ends of each row stand for the dials between them: n1 and n5 in a13, n1 and n4 in a15.
TEST(Office, DialsAndTilesHaveAFaceForEachAnswer) {
    const Faces faces[] = {{"a13", "mc13.n1", 6},     {"a13", "mc13.n5", 6},     {"a13", "mc13.lock1", 2},
                           {"a15", "mc15.puz.n1", 4}, {"a15", "mc15.puz.n4", 4}, {"main2", "light", 12}};
    for (const Faces& each : faces) {
        const kit::SymbolData* clip = clipAt(exported("VRN_2", each.symbol).data().get(), each.clip);
        ASSERT_TRUE(clip) << each.symbol << ": " << each.clip;
        // The count must match exactly, so an extra face fails as well as a missing one.
        EXPECT_EQ(clip->symbol.frames, each.frames) << each.symbol << ": " << each.clip;
    }
}

// A clip name may recur with its own stages in each symbol: mc15 has two in main2 and four in a15,
// where no label may stand on 4, 7, 10 or 13.
TEST(Office, StagesRunInOrderAndLeaveSoundFramesFree) {
    const Stages stages[] = {
        {"main2", "mc13", 3, {}},  {"main2", "mc14", 4, {}},
        {"main2", "mc15a", 4, {}}, {"main2", "light", 2, {}},
        {"main2", "mc15", 2, {}},  {"a10", "mc10", 2, {}},
        {"a11", "mc11", 2, {3}},   {"a13", "mc13", 3, {4}},
        {"a14", "mc14", 4, {10}},  {"a15", "mc15", 4, {4, 7, 10, 13}},
    };
    expectStages("VRN_2", stages);
}

} // namespace
