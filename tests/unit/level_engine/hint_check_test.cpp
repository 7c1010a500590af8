// A hint row that names a frame of the wrong view, or none, stops the level from loading.
#include "level_engine/hints/hint_check.h"
#include "tests/support/test_data.h"

namespace level_engine {
namespace {

using support::says;

// Glow frames may be listed in any order, but the numbers from 1 up must each occur once.
constexpr GlowTarget glows[] = {{2, "main1", "mov2"}, {1, "main1", "mov1"}};
// A bare frame number means step 1, as the text "frame 7.1" for hand(7) shows. The target closeBtn
// names no view, so it passes under a7.
constexpr HintTarget pointers[] = {
    {1, "a1.obj1"}, {{2, 1}, "a2.mc2@a1"}, {{2, 2}, "a2.mc2@a2.obj2"}, {90, "closeBtn"}, {80, "main1.main2"}};
constexpr HintTarget paths[] = {{11, "a2.mc2@a1.spark"}, {12, "main1.box@a1.spark"}};

HintData withRule(std::string_view view, Hint hint) {
    return {.rules = {{view, otherwise(hint)}}, .glows = glows, .pointers = pointers, .paths = paths};
}

TEST(HintCheck, PassesRowsThatPointIntoTheirOwnView) {
    // The view is read from the front of the target. The third argument of dragItem stands in for
    // the rule's own view, so path 12, which starts in main1, passes under a9. For hotspot(2) it
    // is enough that glow 2 exists, although that glow lies in main1 and the rule is for iner1.
    const struct {
        std::string_view view;
        Hint hint;
    } cases[] = {
        {"a1", hand(1)},     {"a2", hand({2, 2})},    {"main1", hand(80)},
        {"a7", hand(90)},    {"a2", dragItem(3, 11)}, {"a9", dragItem(3, 12, "main1")},
        {"a9", openItem(3)}, {"iner1", hotspot(2)},   {"a1", backArrow},
    };
    for (const auto& [view, hint] : cases)
        EXPECT_NO_THROW(checkHints(withRule(view, hint))) << view;
}

TEST(HintCheck, NamesTheViewAndTheTargetThatDoNotAgree) {
    const struct {
        std::string_view view;
        Hint hint;
        std::string_view told;
    } cases[] = {
        {"a3", hand(1), "a1.obj1"},
        {"a2", hand({2, 3}), "frame 2.3"},
        {"a1", hand(7), "frame 7.1"},
        {"a9", dragItem(3, 11), "a2.mc2@a1.spark"},
        {"a2", dragItem(3, 11, "main1"), "a2.mc2@a1.spark"},
        {"main1", hotspot(3), "glow 3"},
    };
    for (const auto& [view, hint, told] : cases)
        try {
            checkHints(withRule(view, hint));
            ADD_FAILURE() << view << " passed";
        } catch (const std::logic_error& error) {
            EXPECT_TRUE(says(error.what(), told));
            EXPECT_TRUE(says(error.what(), view));
        }
}

TEST(HintCheck, EachFrameIsTakenOnce) {
    // Alone, frames 1 and 3 are refused because 2 is open; a room's frame 2 completes them.
    constexpr GlowTarget gap[] = {{1, "main1", "mov1"}, {3, "main1", "mov3"}};
    constexpr GlowTarget twice[] = {{1, "main1", "mov1"}, {1, "main1", "mov2"}};
    constexpr HintTarget sameStep[] = {{{2, 1}, "a2.mc2@a1"}, {{2, 1}, "a2.mc2@a2"}};
    static_assert(eachFrameOnce(glows) && !eachFrameOnce(gap) && !eachFrameOnce(twice));
    // A room's special hint may take the frame in the gap, but not one that a glow has.
    constexpr int roomFrame[] = {2}, takenFrame[] = {1};
    static_assert(eachFrameOnce(gap, roomFrame) && !eachFrameOnce(glows, takenFrame));
    EXPECT_NO_THROW(checkHints({.glows = gap, .roomGlows = roomFrame}));
    EXPECT_THROW(checkHints({.glows = gap}), std::logic_error);
    // Pointers may leave gaps, here from 2 to 80, but the same frame and step may not come twice.
    static_assert(eachFrameOnce(pointers) && !eachFrameOnce(sameStep));
    EXPECT_THROW(checkHints({.glows = twice}), std::logic_error);
    EXPECT_THROW(checkHints({.pointers = sameStep}), std::logic_error);
}

} // namespace
} // namespace level_engine
