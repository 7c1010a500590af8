// Settings: the layers, and the messages for what is wrong in them.
#include "platform/settings.h"

#include "platform/net/url.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_data.h"

namespace platform {
namespace {

using namespace support;

// The tests expect {data} to be read back as the file address of the folder in which these
// defaults are written.
constexpr const char* defaults = R"(
coins = 50
speed = 1.5
fullScreen = false
srcUrl = "{data}/assets/"
stores = ["a"]
[links]
news = "https://example.com/news"
shop = "https://example.com/shop"
)";

struct SettingsTest : testing::Test {
    // Returns the path of the folder, not of the file; callers add the file name themselves.
    std::string written(const char* name, const char* text) {
        folder.storage().replace(name, text);
        return folder.path();
    }
    /// What was ignored, one line each.
    std::string overrideWith(const char* text) {
        std::string ignored;
        // Problems in a file come back as a list of messages instead of an exception. Each call
        // rewrites user.toml but keeps the same settings, so values taken from an earlier call
        // remain.
        for (const std::string& message :
             settings.overrideFromFile(written("user.toml", text) + "/user.toml"))
            ignored += message + '\n';
        return ignored;
    }

    // The try block is the whole function body. An attempt that throws nothing gives an empty
    // text.
    static std::string errorOf(const std::function<void()>& attempt) try {
        attempt();
        return {};
    } catch (const SettingsError& error) {
        return error.what();
    }

    // Must stay above settings: members are initialised in the order of declaration, and the
    // defaults are written into this folder.
    TemporaryFolder folder;
    Settings settings{written("defaults.toml", defaults)};
};

TEST_F(SettingsTest, LaterLayersOverrideEarlierOnes) {
    // A file that does not exist is no error and yields no messages.
    EXPECT_TRUE(settings.overrideFromFile(folder.path() + "/absent.toml").empty());
    EXPECT_EQ(overrideWith("coins = 7\nspeed = 2\nfullScreen = true\n[links]\nshop = 'mine'"), "");
    // This comes after the file set coins to 7, so the 0 shows that the later layer wins and that
    // 0 itself is allowed.
    settings.set("coins=0");
    settings.set(R"(stores=["b", "c"])");
    EXPECT_EQ(settings.integer("coins"), 0);
    // A whole number in the file is accepted for a setting whose default has a fraction.
    EXPECT_EQ(settings.number("speed"), 2);
    EXPECT_TRUE(settings.flag("fullScreen"));
    EXPECT_EQ(settings.text("srcUrl"), fileUrl(folder.path()) + "/assets/");
    EXPECT_EQ(settings.list("stores"), (std::vector<std::string>{"b", "c"}));
    // The file has a [links] table without news, and the default stays: tables are merged key by
    // key, not replaced.
    EXPECT_EQ(settings.text("links.news"), "https://example.com/news");
    EXPECT_EQ(settings.text("links.shop"), "mine");
}

TEST_F(SettingsTest, ATextOnTheCommandLineNeedsNoQuotes) {
    // The setting is a text, so 1234 and true are not turned into a number or a flag, and # starts
    // no comment.
    for (const std::string text : {"http://127.0.0.1:80/?a=b#c", "", "1234", "true"}) {
        settings.set("links.news=" + text);
        EXPECT_EQ(settings.text("links.news"), text);
    }
    settings.set(R"(links.news="quoted")");
    EXPECT_EQ(settings.text("links.news"), "quoted");
}

TEST_F(SettingsTest, AnErrorInAFileNamesItsLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"\ncoinz = 1", "user.toml:2: there is no setting called coinz"},
        {"[links]\n\nshop = 3", "user.toml:3: links.shop must be a text"},
        {"coins = 1.5", "user.toml:1: coins must be a whole number"},
        {"coins = -1", "coins must be a whole number, 0 or more"},
        {"coins = 99999999999", "coins must be"},
        {"speed = nan", "speed must be a number"},
        {"fullScreen = 1", "fullScreen must be true or false"},
        {"stores = ['a', 1]", "stores must be a list of texts"},
        {"coins = 1\nsrcUrl = http://x", "user.toml:2: srcUrl"},
    };
    for (const auto& entry : cases)
        EXPECT_TRUE(says(overrideWith(entry.first), entry.second));
}

TEST_F(SettingsTest, WhatAFileGetsWrongKeepsItsDefaultAndTheRestIsTaken) {
    const std::string ignored = overrideWith(R"(coins = 7
speed = [fast
fullScreen = yes
[links]
shop = 3
news = "mine")");
    EXPECT_TRUE(says(ignored, "user.toml:2: speed = [fast: ")) << ignored;
    EXPECT_TRUE(says(ignored, "user.toml:3: fullScreen = yes: ")) << ignored;
    EXPECT_TRUE(says(ignored, "user.toml:5: links.shop must be a text")) << ignored;
    EXPECT_EQ(settings.integer("coins"), 7);
    EXPECT_EQ(settings.number("speed"), 1.5);
    EXPECT_FALSE(settings.flag("fullScreen"));
    EXPECT_EQ(settings.text("links.shop"), "https://example.com/shop");
    EXPECT_EQ(settings.text("links.news"), "mine");

    // A byte that is not UTF-8, followed by an unclosed quote, must still lead to a message with
    // its line number.
    EXPECT_TRUE(says(overrideWith("\xff = \"\n"), "user.toml:1: "));
}

TEST_F(SettingsTest, AnErrorOnTheCommandLineNamesItsArgument) {
    // The message repeats the argument in full. An empty value is refused for a number, although
    // an empty text is accepted for links.news.
    for (const std::string assignment : {"coins", "coinz=1", "coins=many", "coins=", "fullScreen=yes"})
        EXPECT_TRUE(says(errorOf([&] { settings.set(assignment); }), "--set " + assignment + ": "));
    // None of the refused assignments has touched the default.
    EXPECT_EQ(settings.integer("coins"), 50);
}

} // namespace
} // namespace platform
