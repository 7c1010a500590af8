// The diary, the wallet and the ledger lie turned, shut or open: whatever moves with them must stay under
// the area that takes the player's press, or a tap on the item or on the wallet's card falls beside it.
#include "art/kit/symbol_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::exported;

struct Moving {
    const char* symbol;
    const char* label;
    /// Moving clips instead of moving pictures: the wallet's card.
    bool clips;
};

/// Where the middle of each keyed layer at `frame` stands, in drawing units.
std::vector<platform::Point> movingMiddles(const kit::SymbolData& data, int frame, bool clips) {
    std::vector<platform::Point> middles;
    for (const auto& layer : data.layers) {
        if (layer->keys.empty() || !layer->layer.spans(frame) || (clips ? !layer->symbol : !layer->picture))
            continue;
        const platform::Point middle =
            platform::Transform::of(layer->keyed().poseAt(frame))(platform::Point{});
        middles.push_back(middle * (1 / kit::stageUnitsPerUnit));
    }
    return middles;
}

TEST(OpenedItems, WhatMovesWithTheItemLiesUnderItsPress) {
    const Moving cases[] = {
        {"iner3", "a1", false}, {"iner6", "a1", false}, {"iner7", "a1", false}, {"iner6", "a2", true}};
    for (const Moving& each : cases) {
        const kit::Symbol view = exported("VRN_1", each.symbol);
        const int frame = view.frameOf(each.label);
        const kit::Rect pressed = view.boundsOf(std::string("@") + each.label);
        const auto middles = movingMiddles(*view.data(), frame, each.clips);
        ASSERT_FALSE(middles.empty()) << each.symbol << "@" << each.label;
        // Centred across on what it takes presses for; the wallet's card shows only its top, so the press
        // sits higher than the card's middle.
        constexpr double offCentre = 6;
        for (const platform::Point middle : middles) {
            EXPECT_NEAR(middle.x, pressed.centre().x, offCentre) << each.symbol << "@" << each.label;
            EXPECT_GT(middle.y, pressed.y) << each.symbol << "@" << each.label;
            EXPECT_LT(middle.y, pressed.y + pressed.height) << each.symbol << "@" << each.label;
        }
    }
}

} // namespace
