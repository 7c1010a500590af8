// The hint layers of the alchemist's house as its code moves them: a page of the hint box for every hint
// and goal, the lure pictures that the board's hint shows and hides, and nine holders on each room's
// special-hint frame.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::exported;
using namespace art_tests;

const kit::SymbolData* gameMc() {
    static const kit::Symbol root = exported("VRN_4", "LevelRoot");
    return clipAt(root.data().get(), "gamecontainer.gameMc");
}

/// The frames of its parent on which the named child stands, or {0, 0}.
std::pair<int, int> spanOf(const kit::SymbolData* parent, const std::string& name) {
    for (const auto& layer : parent->layers)
        if (layer->layer.name == name)
            return {layer->layer.first, layer->layer.last};
    return {0, 0};
}

/// How many children of that name stand on that frame.
int onFrame(const kit::SymbolData* parent, const std::string& name, int frame) {
    int found = 0;
    for (const auto& layer : parent->layers)
        found += layer->layer.name == name && layer->layer.spans(frame);
    return found;
}

TEST(AlchemistHints, TheHintBoxHasEveryPageAndTheLureBoardsPictures) {
    const kit::SymbolData* box = clipAt(gameMc(), "mcHintContainer");
    ASSERT_TRUE(box);
    EXPECT_GE(box->symbol.frames, 14);
    EXPECT_TRUE(childNamed(box, "but"));
    // The missing lures and the leaf's mark stand only on the lure board's hint.
    const kit::SymbolData* leaf = childNamed(box, "s1");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->symbol.frames, 3);
    EXPECT_EQ(spanOf(box, "s1"), std::make_pair(10, 10));
    for (int lure = 1; lure <= 12; ++lure)
        EXPECT_EQ(spanOf(box, "i" + std::to_string(lure)), std::make_pair(10, 10)) << lure;
}

TEST(AlchemistHints, EachRoomsSpecialHintHasNineHolders) {
    const kit::SymbolData* glows = clipAt(gameMc(), "BGHintpath_mc");
    ASSERT_TRUE(glows);
    for (int frame = 33; frame <= 36; ++frame) {
        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_EQ(onFrame(glows, "mcHintVis" + std::to_string(slot), frame), 1) << frame << " " << slot;
        EXPECT_EQ(onFrame(glows, "mcHintVis", frame), 0) << frame;
    }
    // The lure board's glow is a single one, after the rooms'.
    EXPECT_EQ(onFrame(glows, "mcHintVis", 37), 1);
    EXPECT_EQ(onFrame(glows, "mcHintVis1", 37), 0);
}

} // namespace
