// Level 3's timeline as its code moves through it: every label it enters, the clips it shows and hides, and
// no clip of the level named after the shell's congratulation.
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kit::exported;
using namespace art_tests;

/// The names of every clip in a symbol and below, each symbol looked into once.
void collectNames(const kit::SymbolData* symbol, std::set<const kit::SymbolData*>& seen,
                  std::set<std::string>& names) {
    if (!symbol || !seen.insert(symbol).second)
        return;
    for (const auto& layer : symbol->layers) {
        if (!layer->layer.name.empty())
            names.insert(layer->layer.name);
        collectNames(layer->symbol.get(), seen, names);
    }
}

TEST(Level3Root, HasEveryLabelAndClipThatTheCodeEnters) {
    const kit::Symbol root = exported("VRN_3", "LevelRoot");
    const kit::SymbolData* gameMc = clipAt(root.data().get(), "gamecontainer.gameMc");
    ASSERT_TRUE(gameMc);
    for (const char* label :
         {"empty", "start", "game", "main1", "main2", "main3", "zoom2", "zoom51", "zoom52", "reset", "cong"})
        EXPECT_GT(gameMc->symbol.frameOf(label), 0) << label;
    for (const char* clip : {"panell", "Mtxt", "mcHintContainer", "taskcompl", "tp", "BGHintpath_mc",
                             "InvenHintpath_mc", "FreeZoomHintpath_mc"})
        EXPECT_TRUE(clipAt(gameMc, clip)) << clip;
    const kit::SymbolData* panell = clipAt(gameMc, "panell");
    ASSERT_TRUE(panell);
    for (int panel = 1; panel <= 19; ++panel)
        EXPECT_EQ(panell->symbol.frameOf("a" + std::to_string(panel)), panel);
    for (int view = 1; view <= 4; ++view)
        EXPECT_GT(panell->symbol.frameOf("iner" + std::to_string(view)), 19) << view;
}

// The shell's congratulation panel goes by that name; a clip of the level so named would be taken for it.
TEST(Level3Root, NoClipOfTheLevelIsNamedCong) {
    std::set<const kit::SymbolData*> seen;
    std::set<std::string> names;
    for (const std::string& symbol : kit::exportsOf("VRN_3"))
        collectNames(exported("VRN_3", symbol).data().get(), seen, names);
    EXPECT_FALSE(names.contains("cong"));
    EXPECT_TRUE(names.contains("mc19"));
}

} // namespace
