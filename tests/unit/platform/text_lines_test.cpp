// Where a line may break: between Korean words only, and never inside a button's label.
#include "platform/text/text_block.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;

struct Breaking {
    const char *what, *text, *language;
    Rect box;
    double size;
    bool staysWhole; ///< Shrinks to keep each word, or the whole label, on one line.
};

/// How many lines the text took, from its height at the size it was given.
int linesOf(const TextFit& fit, const char* language) {
    const double pitch = fit.size * (std::string_view(language) == "thailand" ? 1.4 : 1.25);
    return 1 + int(std::lround((fit.height - fit.size * 1.1) / pitch));
}

TEST(TextLines, BreakWhereAReaderExpects) {
    const Breaking cases[] = {
        {"a Korean word is never split", "실마리", "korean", {0, 0, 80, 300}, 36, true},
        {"Korean breaks at its spaces", "실마리 찾기", "korean", {0, 0, 140, 300}, 36, false},
        {"a Japanese button keeps its label whole", "スキップ", "japanese", {0, 0, 100, 70}, 30, true},
        {"a Latin button shrinks rather than wraps", "Next level", "english", {0, 0, 120, 70}, 30, true},
        {"a tall box still wraps", "Next level", "english", {0, 0, 120, 200}, 36, false},
    };
    for (const Breaking& breaking : cases) {
        const TextFit fit =
            TextBlock(breaking.text, breaking.box, {.size = breaking.size}, breaking.language).fit();
        EXPECT_FALSE(fit.overflows) << breaking.what;
        if (breaking.staysWhole) {
            EXPECT_LT(fit.size, breaking.size) << breaking.what;
            EXPECT_EQ(linesOf(fit, breaking.language), 1) << breaking.what;
        } else {
            EXPECT_EQ(fit.size, breaking.size) << breaking.what;
            EXPECT_EQ(linesOf(fit, breaking.language), 2) << breaking.what;
        }
    }
}

} // namespace
