// Level 4's items as the level's code will look for them: a picture for every item the player can hold
// and none for those never given, and the two that stack showing more than one copy in their cell.
#include "art/kit/document.h"
#include "art/level4/items/items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace items = level4::art::items;

bool drawn(const kit::Node& node) {
    const std::string markup = kit::Document::markup(node);
    return markup.find("<path") != std::string::npos || markup.find("<ellipse") != std::string::npos ||
           markup.find("<rect") != std::string::npos || markup.find("<circle") != std::string::npos;
}

TEST(Level4Items, EveryGivenItemHasItsOwnPictureAndTheOthersNone) {
    std::set<std::string> seen;
    for (int number = 1; number <= items::itemCount; ++number) {
        EXPECT_EQ(drawn(items::icon(number)), items::isGiven(number)) << "item " << number;
        if (items::isGiven(number)) {
            EXPECT_TRUE(seen.insert(kit::Document::markup(items::icon(number))).second)
                << "item " << number << " looks like another";
        }
    }
    for (int never : {6, 7, 8, 16, 25})
        EXPECT_FALSE(items::isGiven(never)) << never;
    EXPECT_EQ(seen.size(), 42u);
    EXPECT_EQ(items::emptyFrame, 48);
    EXPECT_THROW(items::item(0), std::out_of_range);
    EXPECT_THROW(items::item(items::itemCount + 1), std::out_of_range);
}

TEST(Level4Items, OnlyTheGemsAndTheCounterweightsShowHowManyAreHeld) {
    for (int number = 1; number <= items::itemCount; ++number) {
        const std::string one = kit::Document::markup(items::icon(number, 1));
        EXPECT_EQ(one, kit::Document::markup(items::icon(number))) << "item " << number;
        const bool grows = kit::Document::markup(items::icon(number, 3)) != one;
        EXPECT_EQ(grows, number == 17 || number == 42) << "item " << number;
    }
    EXPECT_NE(kit::Document::markup(items::icon(17, 2)), kit::Document::markup(items::icon(17, 3)));
    // More than three lie no deeper than three.
    EXPECT_EQ(kit::Document::markup(items::icon(42, 4)), kit::Document::markup(items::icon(42, 3)));
}

} // namespace
