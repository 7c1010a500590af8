// Level 3's items and their close-ups as the level's code will look for them: a picture for every item the
// player can hold and none for those never given; each close-up's stages and cues in order with a movement
// between them; what is pressed or taken there by name and big enough for a finger, and nothing to take
// before the stage that shows it.
#include "art/kit/document.h"
#include "art/kit/symbol_data.h"
#include "art/level3/items/items.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using kit::exported;
using namespace art_tests;
namespace items = level3::art::items;

const Expected contract[] = {
    {"iner1", {"@a1.hit", "@a1.spark", "@a2.hit", "@a2.spark", "@a3.obj26"}},
    {"iner2", {"@a1"}},
    {"iner3", {"@a1.hit", "@a1.spark", "@a2.hit", "@a2.spark", "@a3.obj18"}},
    {"iner4", {"@a1", "@a2.obj25"}},
};

/// The tablet's close-up is only looked at; the casket's whole clip is checked on its own.
bool pressable(const std::string& path) {
    return !path.ends_with("spark") && path != "@a1";
}

TEST(Level3Items, EveryGivenItemHasItsOwnPictureAndTheOthersNone) {
    std::set<std::string> seen;
    for (int number = 1; number <= items::itemCount; ++number) {
        const std::string markup = kit::Document::markup(items::icon(number));
        const bool drawn = markup.find("<path") != std::string::npos ||
                           markup.find("<ellipse") != std::string::npos ||
                           markup.find("<rect") != std::string::npos;
        EXPECT_EQ(drawn, items::isGiven(number)) << "item " << number;
        if (drawn) {
            EXPECT_TRUE(seen.insert(markup).second) << "item " << number << " looks like another";
        }
    }
    EXPECT_FALSE(items::isGiven(5));
    EXPECT_FALSE(items::isGiven(8));
    EXPECT_GT(items::emptyFrame, items::itemCount);
    EXPECT_THROW(items::item(items::itemCount + 1), std::out_of_range);
}

TEST(Level3ItemCloseUps, HaveEveryNameTheCodeLooksForAndEachTakesAFinger) {
    expectContract("VRN_3", contract, pressable);
    // The stage clip itself takes the press that opens the casket.
    ASSERT_NO_FATAL_FAILURE(expectSpot(exported("VRN_3", "iner4"), "@a1", "iner4"));
    // The close button stands beside the stage clip, so nothing in it may take that name.
    for (const Expected& view : contract)
        EXPECT_FALSE(exported("VRN_3", view.symbol).has("closeBtn")) << view.symbol;
}

TEST(Level3ItemCloseUps, StagesAndCuesRunInOrderWithAMovementBetween) {
    struct Order {
        const char* symbol;
        std::vector<std::string> labels;
    };
    const Order orders[] = {
        {"iner1", {"a1", "p1", "a2", "p2", "a3"}},
        {"iner3", {"a1", "p1", "a2", "p2", "a3"}},
        {"iner4", {"a1", "p1", "a2"}},
    };
    for (const Order& order : orders) {
        const auto& clip = exported("VRN_3", order.symbol).data()->symbol;
        int previous = 0, lastStage = 0;
        for (const std::string& label : order.labels) {
            const int frame = clip.frameOf(label);
            EXPECT_GT(frame, previous) << order.symbol << " " << label;
            // A stage is reached by a movement, never by a swap of pictures.
            if (label.starts_with("a") && lastStage) {
                EXPECT_GE(frame - lastStage, 6) << order.symbol << " " << label;
            }
            if (label.starts_with("a"))
                lastStage = frame;
            previous = frame;
        }
        EXPECT_EQ(clip.labels.size(), order.labels.size()) << order.symbol;
    }
    EXPECT_EQ(exported("VRN_3", "iner2").data()->symbol.frames, 1);
}

TEST(Level3ItemCloseUps, NothingIsTakenBeforeItsStageNorLockedAfterIt) {
    struct Taken {
        const char* symbol;
        const char* object;
        int lastStage;
    };
    for (const Taken& view :
         {Taken{"iner1", "obj26", 3}, Taken{"iner3", "obj18", 3}, Taken{"iner4", "obj25", 2}}) {
        const kit::Symbol symbol = exported("VRN_3", view.symbol);
        for (int stage = 1; stage < view.lastStage; ++stage)
            EXPECT_FALSE(symbol.has("@a" + std::to_string(stage) + "." + view.object))
                << view.symbol << " a" << stage;
        const std::string last = "@a" + std::to_string(view.lastStage);
        EXPECT_FALSE(symbol.has(last + ".hit")) << view.symbol;
        EXPECT_FALSE(symbol.has(last + ".spark")) << view.symbol;
    }
    EXPECT_FALSE(exported("VRN_3", "iner4").has("@a1.spark"));
}

} // namespace
