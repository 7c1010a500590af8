// Level 3's intro as its code will play it: the labels that cue the magic, its end and her line, in the order
// the story tells them; the caption that the line fills; and a film long enough to hold both sounds.
#include "art/kit/sound/export.h"
#include "art/kit/sound/speech.h"
#include "art/kit/symbol_data.h"
#include "tests/art/contract.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace art_tests;

const kit::SymbolData* film() {
    static const kit::Symbol intro = kit::exported("VRN_3", "zoom2");
    return clipAt(intro.data().get(), "zm1");
}

double secondsBetween(const std::string& from, const std::string& to) {
    const platform::Symbol& clip = film()->symbol;
    return double(clip.frameOf(to) - clip.frameOf(from)) / clip.framesPerSecond;
}

/// The English of one of level 3's strings, as the voice speaks it.
std::string english(const std::string& id) {
    const auto file = std::filesystem::path(__FILE__).parent_path() / "../../text/VRN_3/english.toml";
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(id + " = \""))
            return line.substr(id.size() + 4, line.size() - id.size() - 5);
    ADD_FAILURE() << file << " has no " << id;
    return "";
}

TEST(Level3Intro, ItsLabelsRunInTheStorysOrderFromTheFirstFrameToTheLast) {
    ASSERT_TRUE(film()) << "zoom2: zm1";
    const platform::Symbol& clip = film()->symbol;
    EXPECT_EQ(clip.frameOf("a1"), 1);
    EXPECT_EQ(clip.frameOf("a2"), clip.frames);
    // The rays light (p1), she wakes and the magic stops (s1), then she speaks (l1).
    int previous = 1;
    for (const char* label : {"p1", "s1", "l1", "a2"}) {
        EXPECT_GT(clip.frameOf(label), previous) << label;
        previous = clip.frameOf(label);
    }
}

TEST(Level3Intro, HerLineIsCaptionedUntilSheHasSaidIt) {
    ASSERT_TRUE(film());
    const platform::Symbol& clip = film()->symbol;
    const auto caption = std::ranges::find(film()->layers, std::string("text1"),
                                           [](const auto& layer) { return layer->layer.name; });
    ASSERT_NE(caption, film()->layers.end()) << "zm1 has no caption text1";
    const platform::Layer& layer = (*caption)->layer;
    ASSERT_TRUE(layer.text) << "text1 is not a caption";
    EXPECT_EQ(layer.text->stringId, "text1");
    EXPECT_LE(layer.first, clip.frameOf("l1"));
    EXPECT_GE(layer.last, clip.frames - 1);
    // The film moves on to the court at a2, taking the caption with it.
    const double spoken = kit::sound::speak(english("text1")).seconds();
    EXPECT_GT(spoken, 1);
    EXPECT_GE(secondsBetween("l1", "a2"), spoken + .2);
}

TEST(Level3Intro, TheMagicSoundsUntilItIsStopped) {
    ASSERT_TRUE(film());
    const auto& magic = std::get<kit::sound::Effect>(kit::sound::exportsOf("VRN_3").at("magic_3"));
    EXPECT_GE(magic.make().seconds(), secondsBetween("p1", "s1"));
}

} // namespace
