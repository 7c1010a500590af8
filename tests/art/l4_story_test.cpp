// Level 4's story pictures: one a page, on the frame that the card's page of the same label shows.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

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

/// The clip of that name on one frame of its parent; null if there is none.
const kit::LayerData* childOnFrame(const kit::SymbolData& parent, const std::string& name, int frame) {
    for (const auto& layer : parent.layers)
        if (layer->layer.name == name && layer->layer.first <= frame && frame <= layer->layer.last)
            return layer.get();
    return nullptr;
}

// Every page holds all four buttons, but draws only those that do something there: the opening and the ending
// each close on their last page, and neither pages back out of its first.
TEST(Level4Story, EachPageDrawsTheButtonsThatItsRunAllows) {
    const kit::Symbol root = kit::exported("VRN_4", "LevelRoot");
    const kit::SymbolData* stxt = art_tests::clipAt(root.data().get(), "gamecontainer.gameMc.stxt");
    ASSERT_TRUE(stxt);
    for (int page = 1; page <= 12; ++page) {
        const bool first = page == 1 || page == 4, last = page == 3 || page == 12;
        const std::pair<const char*, bool> drawn[] = {
            {"prevbtn", !first}, {"nextbtn", !last}, {"closetextbtn", last}, {"skipbtn", true}};
        for (const auto& [button, shows] : drawn) {
            const kit::LayerData* layer = childOnFrame(*stxt, button, page);
            ASSERT_TRUE(layer && layer->symbol) << button << " on page " << page;
            EXPECT_EQ(!layer->symbol->layers.empty(), shows) << button << " on page " << page;
        }
    }
}

// The ending's view holds the clip that its code keeps.
TEST(Level4Story, TheEndingIsAViewOfTheLevelTimeline) {
    const kit::Symbol root = kit::exported("VRN_4", "LevelRoot");
    const kit::SymbolData* gameMc = art_tests::clipAt(root.data().get(), "gamecontainer.gameMc");
    ASSERT_TRUE(gameMc);
    EXPECT_GT(gameMc->symbol.frameOf("zoom1"), 0);
    EXPECT_TRUE(art_tests::clipAt(kit::exported("VRN_4", "zoom1").data().get(), "ending"));
}

} // namespace
