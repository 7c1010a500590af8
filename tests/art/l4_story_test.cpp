// Level 4's story pictures: one a page, on the frame that the card's page of the same label shows.
#include "art/kit/symbol_data.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(Level4Story, EachOfTheTwelvePagesHasItsOwnPictureOnItsLabelledFrame) {
    const kit::Symbol pictures = kit::exported("VRN_4", "storyPictures");
    const kit::SymbolData& clip = *pictures.data();
    ASSERT_EQ(clip.symbol.frames, 12);
    std::set<const kit::LayerData*> seen;
    for (int page = 1; page <= 12; ++page) {
        EXPECT_EQ(clip.symbol.frameOf(std::to_string(page)), page);
        int showing = 0;
        for (const auto& layer : clip.layers)
            if (layer->layer.first <= page && page <= layer->layer.last) {
                ++showing;
                EXPECT_TRUE(seen.insert(layer.get()).second) << "page " << page << " repeats a picture";
            }
        EXPECT_EQ(showing, 1) << "page " << page;
        EXPECT_TRUE(kit::isExported("VRN_4", "story" + std::to_string(page))) << page;
    }
}

} // namespace
